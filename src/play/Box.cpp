/*
 * Keeps a sliding box's place as seconds travelled plus the scene instant they were counted to, so
 * its position can be worked out for any instant and not just the drawn frame. Frames, late
 * launches and stops all go through that pair, and place, progress and instant must change
 * together.
 */
#include "play/Box.h"

#include <string>

#include "data/GameData.h"
#include "fx/ColorHelper.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "play/JumpSweep.h"
#include "play/Stack.h"

namespace to {

void Box::Fields(FieldVisitor& f) {
    f("endMarker", endMarker);
    f("startMarker", startMarker);
    f("movement", movement);
    f("canvas", canvas);
    f("stackTextLeft", stackTextLeft);
    f("stackTextRight", stackTextRight);
}

void Box::OnCreate() {
    startMarker = GetTransform().Position();
    endMarker = {0.0f, startMarker.y, 0.0f};
    stack = GetScene().FindComponent<to::Stack>();
    movedAt = GetScene().ScaledTime();
}

// The result is not capped: 0.30 s done at instant 10.00 gives 0.35 at 10.05, and an instant
// before movedAt gives less than 0.30.
float Box::ProgressAt(double t) const {
    if (!inMove) return journeyProgress;
    return journeyProgress + static_cast<float>(t - movedAt);
}

glm::vec3 Box::PositionAt(double t) const {
    if (!inMove) return GetTransform().Position();
    return JumpSweep::Mover::Along(startMarker, endMarker, journeyTime, movement, ProgressAt(t));
}

void Box::OnFrame() {
    if (!inMove) return;
    const double now = GetScene().ScaledTime();
    GetTransform().SetPosition(PositionAt(now));
    journeyProgress = ProgressAt(now);
    movedAt = now;
}

void Box::LaunchedAt(double instant) {
    if (!inMove || !(instant < movedAt)) return;
    journeyProgress += static_cast<float>(movedAt - instant);
    GetTransform().SetPosition(
        JumpSweep::Mover::Along(startMarker, endMarker, journeyTime, movement, journeyProgress));
}

void Box::StopAt(double instant) {
    if (!inMove) return;
    // The position comes first, because it is derived from the old progress, movedAt and inMove
    // that the next lines overwrite.
    GetTransform().SetPosition(PositionAt(instant));
    journeyProgress = ProgressAt(instant);
    movedAt = instant;
    inMove = false;
}

void Box::Stop() {
    StopAt(GetScene().Now());
}

void Box::MoveBox(float speed, int stackNumber) {
    journeyTime = speed;
    // The journey time is set for every box, but 0 needs the first test, as 0 % 5 is 0 too.
    if (stackNumber < 1 || stackNumber % 5 != 0) return;
    // The rounds count goes in as it is, not as a hue: the labels keep one colour while the
    // boxes shift theirs.
    const ColorHelper::ColorScheme scheme =
        ColorHelper::GetColorScheme(static_cast<float>(GameData::Statistics().TimesPlayed()));
    if (canvas) canvas->SetActive(true);
    const std::string label = std::to_string(stackNumber);
    for (const Ref<Text>& t : {stackTextLeft, stackTextRight}) {
        if (!t) continue;
        t->SetColor(scheme.color5);
        t->SetText(label);
    }
}

void Box::Stack() {
    StopAt(GetScene().Now());
    if (stack) stack->StackBox(Object());
}

}  // namespace to
