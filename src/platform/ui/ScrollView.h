// A viewport that scrolls its content by dragging, coasts after release and keeps the content's
// ends at the viewport's edges, either clamped or with an elastic overshoot.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Ref.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/RectTransform.h"

namespace to {

// The viewport is the RectTransform on the scroll view's own object; `content` is a descendant
// moved by its anchored position. Velocities are in canvas units per second.
class ScrollView final : public Component, public DragHandler {
    TO_COMPONENT(ScrollView)
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static constexpr std::array<const char*, 3> kMovementTypeNames{"Unrestricted", "Elastic",
                                                                   "Clamped"};

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds an overshoot takes, roughly, to spring back (elastic ends).
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity kept after one second of coasting: velocity *= rate ^ dt.
    float decelerationRate = 0.135f;
    // Hit tests below the scroll view only count inside its viewport.
    bool clip = true;

    void Fields(FieldVisitor& f) override {
        f("content", content);
        f("horizontal", horizontal);
        f("vertical", vertical);
        f.Enum("movementType", movementType, kMovementTypeNames);
        f("elasticity", elasticity);
        f("inertia", inertia);
        f("decelerationRate", decelerationRate);
        f("clip", clip);
        f("velocity", velocity);
    }

    glm::vec2 Velocity() const { return velocity; }
    void SetVelocity(glm::vec2 v) { velocity = v; }
    bool Dragging() const { return dragging; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end; 0 on an axis where the
    // content is not larger than the viewport.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 n);

    RectTransform* Viewport() const;

    void OnFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

  private:
    // How far the content must move to bring its ends back inside the viewport, if it were moved
    // by `move` first.
    glm::vec2 Overshoot(glm::vec2 move) const;
    void SetContentPosition(glm::vec2 position);

    glm::vec2 velocity{0.0f};
    bool dragging = false;
    glm::vec2 dragPointerStart{0.0f};  // canvas units
    glm::vec2 dragContentStart{0.0f};
    glm::vec2 dragPointer{0.0f};
    glm::vec2 previousPosition{0.0f};
    bool hasPrevious = false;
};

}  // namespace to
