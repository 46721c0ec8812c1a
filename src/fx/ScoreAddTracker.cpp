/*
 * One clock, t, drives the label's visibility, height and alpha each frame, so Show only has to
 * reset it and store the points.
 */
#include "fx/ScoreAddTracker.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/Character.h"

namespace to {

void ScoreAddTracker::Fields(FieldVisitor& f) {
    f("zoom", zoom);
    f("opacity", opacity);
    f("hero", hero);
}

void ScoreAddTracker::OnStart() {
    label = Object().GetComponent<Text>();
    rect = Object().GetComponent<RectTransform>();
    if (rect) origin = rect->AnchoredPosition();
}

void ScoreAddTracker::OnFrame() {
    t += GetScene().Clock().DeltaTime();
    // A dead hero pushes t to at least 1, which disables the text in this same frame even if a
    // landing has just reset it.
    if (const Character* c = hero ? hero->GetComponent<Character>() : nullptr; c && c->dead)
        t = std::max(t, 1.0f);
    Text* text = label.Get();
    if (text) text->SetEnabled(t < 1.0f);
    if (rect) rect->SetAnchoredPosition(origin + glm::vec2(0.0f, zoom.Evaluate(t)));
    if (text) {
        text->SetColor(Color{1.0f, 1.0f, 1.0f, opacity.Evaluate(t)});
        // Room for any int: "+-2147483648" takes 12 characters and the terminator.
        char shown[16];
        std::snprintf(shown, sizeof shown, "+%d", points);
        text->SetText(shown);
    }
}

}  // namespace to
