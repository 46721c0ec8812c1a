// The burst object of a landing: spawns a ring of four small bursts, plus a medium one for a
// perfect landing and a big square one in a long combo, rises a little and removes itself with
// everything attached two seconds after it was made.
#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/TemplateRef.h"

namespace to {

class ParticleFx final : public Component {
    TO_COMPONENT(ParticleFx)
  public:
    // Size of the burst: Small for any landing, Medium for a perfect one, Big for a perfect one
    // in a combo of five or more.
    enum class WinType : int32_t { Small = 0, Medium = 1, Big = 2 };
    static constexpr std::array<const char*, 3> kWinTypeNames{"Small", "Medium", "Big"};

    static constexpr float kRingRadius = 1.0f;
    static constexpr float kBigSquareScale = 0.035f;
    static constexpr float kRise = 0.75f;     // along the object's own up axis, after spawning
    static constexpr float kLifetime = 2.0f;  // seconds

    TemplateRef particlePrefabSmall;
    TemplateRef particlePrefabMedium;
    TemplateRef particleBigSquare;
    float time = 0.0f;  // seconds since creation

    void Fields(FieldVisitor& f) override;
    void OnFrame() override;

    void addParticles(WinType winType);

  private:
    SceneObject* Attach(const TemplateRef& prefab, const glm::vec3& localPosition,
                        const glm::quat& localRotation);
};

}  // namespace to
