/*
 * Counts its own time and sets the sprite's size and alpha from it each frame, so the result
 * doesn't depend on what was set before.
 */
#include "fx/SquareSizer.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void SquareSizer::Fields(FieldVisitor& f) {
    f("alphaCurve", alphaCurve);
}

void SquareSizer::OnStart() {
    sprite = Object().GetComponent<SpriteRenderer>();
}

void SquareSizer::OnFrame() {
    time += GetScene().Clock().DeltaTime();
    if (SpriteRenderer* s = sprite.Get()) {
        // After half a second the side is 50 + 300 * 0.5 = 200.
        const float side = kStartSize + kGrowth * time;
        s->SetSize({side, side});
        s->SetColor(Color{1.0f, 1.0f, 1.0f, alphaCurve.Evaluate(time)});
    }
}

}  // namespace to
