#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace to {

namespace {

// Speeds below this (canvas units per second) count as stopped, so coasting ends.
constexpr float kRestSpeed = 1.0f;

// Critically damped spring towards `target`; `speed` carries over between frames.
float SpringTo(float current, float target, float& speed, float smoothTime, float dt) {
    if (smoothTime <= 0.0f || dt <= 0.0f) {
        speed = 0.0f;
        return dt > 0.0f ? target : current;
    }
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the rest position, and settle on it once close: the spring only brings
    // the end back, and would otherwise creep towards it for ever.
    if ((target - current > 0.0f) == (result > target) || std::fabs(result - target) < 0.05f) {
        result = target;
        speed = 0.0f;
    }
    return result;
}

// How far the content is drawn when pulled `over` units past its end: less and less the further
// it goes, never more than the viewport's size.
float RubberBand(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    float pulled = (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize;
    return over < 0.0f ? -pulled : pulled;
}

}  // namespace

RectTransform* ScrollView::Viewport() const {
    return Object().GetComponent<RectTransform>();
}

glm::vec2 ScrollView::Overshoot(glm::vec2 move) const {
    glm::vec2 result{0.0f};
    const RectTransform* view = Viewport();
    const RectTransform* c = content.Get();
    if (!view || !c || movementType == MovementType::Unrestricted) return result;
    const UiRect& v = view->Rect();
    const UiRect& r = c->Rect();
    glm::vec2 low = r.Min() + move;
    glm::vec2 high = r.Max() + move;
    glm::vec2 pivot = c->Pivot();
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float viewLow = v.Min()[a];
        float viewHigh = v.Max()[a];
        // Content smaller than the viewport rests where its pivot says, as if it were as large.
        float excess = (viewHigh - viewLow) - (high[a] - low[a]);
        if (excess > 0.0f) {
            low[a] -= excess * pivot[a];
            high[a] += excess * (1.0f - pivot[a]);
        }
        if (low[a] > viewLow)
            result[a] = viewLow - low[a];
        else if (high[a] < viewHigh)
            result[a] = viewHigh - high[a];
    }
    return result;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    glm::vec2 now = c->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    c->SetAnchoredPosition(position);
}

void ScrollView::OnFrame() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = GetScene().Clock().UnscaledDeltaTime();
    glm::vec2 start = c->AnchoredPosition();
    if (dt <= 0.0f) return;
    if (!horizontal) velocity.x = 0.0f;
    if (!vertical) velocity.y = 0.0f;

    if (!dragging) {
        glm::vec2 over = Overshoot(glm::vec2(0.0f));
        if (over != glm::vec2(0.0f) || velocity != glm::vec2(0.0f)) {
            glm::vec2 position = start;
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && over[a] != 0.0f) {
                    float speed = velocity[a];
                    position[a] =
                        SpringTo(position[a], position[a] + over[a], speed, elasticity, dt);
                    // The spring's own speed is kept however small, or it would stall near the
                    // end; it comes to rest by settling on it.
                    velocity[a] = speed;
                } else if (inertia) {
                    // A rate outside [0, 1] from a scene file would speed up or turn NaN.
                    velocity[a] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                    if (std::fabs(velocity[a]) < kRestSpeed) velocity[a] = 0.0f;
                    position[a] += velocity[a] * dt;
                } else {
                    velocity[a] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) {
                glm::vec2 back = Overshoot(position - start);
                position += back;
                // A clamped end stops the coasting instead of pressing against it.
                for (int a = 0; a < 2; ++a)
                    if (back[a] != 0.0f) velocity[a] = 0.0f;
            }
            SetContentPosition(position);
        }
    } else if (inertia && hasPrevious) {
        // While dragging, the velocity follows the content's recent speed, so a release keeps it.
        glm::vec2 moved = (start - previousPosition) / dt;
        velocity += (moved - velocity) * std::fmin(dt * 10.0f, 1.0f);
    }
    previousPosition = c->AnchoredPosition();
    hasPrevious = true;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = glm::vec2(0.0f);
    hasPrevious = false;
}

void ScrollView::OnBeginDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    const Canvas* canvas = c ? c->GetCanvas() : nullptr;
    if (!c || !canvas || !IsActiveAndEnabled()) return;
    dragging = true;
    velocity = glm::vec2(0.0f);
    // Measured from the press, so the content stays under the finger from its first touch.
    dragPointerStart = canvas->PixelToCanvas(e.pressPosition);
    dragContentStart = c->AnchoredPosition();
    dragPointer = dragPointerStart;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    const Canvas* canvas = c ? c->GetCanvas() : nullptr;
    if (!dragging || !c || !canvas) return;
    dragPointer = canvas->PixelToCanvas(e.position);
    glm::vec2 target = dragContentStart + (dragPointer - dragPointerStart);
    glm::vec2 now = c->AnchoredPosition();
    if (!horizontal) target.x = now.x;
    if (!vertical) target.y = now.y;
    glm::vec2 over = Overshoot(target - now);
    if (movementType == MovementType::Clamped) {
        target += over;
    } else if (movementType == MovementType::Elastic) {
        const UiRect& v = Viewport()->Rect();
        for (int a = 0; a < 2; ++a)
            if (over[a] != 0.0f) target[a] += over[a] - RubberBand(over[a], v.Size()[a]);
    }
    SetContentPosition(target);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging = false;
}

glm::vec2 ScrollView::NormalizedPosition() const {
    glm::vec2 result{0.0f};
    const RectTransform* view = Viewport();
    const RectTransform* c = content.Get();
    if (!view || !c) return result;
    const UiRect& v = view->Rect();
    const UiRect& r = c->Rect();
    for (int a = 0; a < 2; ++a) {
        float range = r.Size()[a] - v.Size()[a];
        if (range > 0.0f) result[a] = (v.Min()[a] - r.Min()[a]) / range;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(glm::vec2 n) {
    const RectTransform* view = Viewport();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    const UiRect v = view->Rect();
    const UiRect r = c->Rect();
    glm::vec2 position = c->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float range = r.Size()[a] - v.Size()[a];
        if (range <= 0.0f) continue;
        float low = v.Min()[a] - n[a] * range;
        position[a] += low - r.Min()[a];
    }
    SetContentPosition(position);
    velocity = glm::vec2(0.0f);
}

}  // namespace to
