#include "play/Box.h"

#include <string>

#include "data/GameData.h"
#include "fx/ColorHelper.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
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
}

void Box::OnFrame() {
    if (!inMove) return;
    journeyProgress += GetScene().Clock().DeltaTime();
    const float f = journeyTime > 0.0f ? movement.Evaluate(journeyProgress / journeyTime) : 1.0f;
    // Clamped: the box never passes the axis and never backs away behind its start.
    GetTransform().SetPosition(startMarker + (endMarker - startMarker) * Clamp01(f));
}

void Box::MoveBox(float speed, int stackNumber) {
    journeyTime = speed;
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
    inMove = false;
    if (stack) stack->StackBox(Object());
}

}  // namespace to
