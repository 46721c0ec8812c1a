#include "fx/BriefNote.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace to {

void BriefNote::Fields(FieldVisitor& f) {
    f("seconds", seconds);
}

void BriefNote::OnStart() {
    label = Object().GetComponent<Text>();
    if (!label) LogError("BriefNote on '%s' needs a Text", Object().Name().c_str());
    // Shown before its first frame, it keeps showing; otherwise it waits hidden.
    SetShown(left > 0.0f);
}

void BriefNote::OnFrame() {
    if (left <= 0.0f) return;
    // Real time: a note answers the player, whatever the game's clock is doing.
    left -= GetScene().Clock().UnscaledDeltaTime();
    if (left <= 0.0f) SetShown(false);
}

void BriefNote::Show() {
    left = seconds;
    SetShown(true);
}

void BriefNote::SetShown(bool on) {
    if (Text* text = label.Get()) text->SetEnabled(on);
}

}  // namespace to
