// One skin in the skin list: a small character wearing the skin that sways gently, shrinks a
// little under the finger, spins with a growing outline while selected, and shakes with a burst
// of particles when its skin has just been unlocked, or side to side when it cannot be had yet.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerReceiver.h"

namespace to {

class ParticleEffect;

class CharacterPreview final : public Component, public PointerReceiver {
    TO_COMPONENT(CharacterPreview)
  public:
    // The outline is the direct child of this name.
    static constexpr const char* kOutlineChild = "outline";
    static constexpr float kSwayAmplitude = 7.0f;
    static constexpr float kSwaySpeed = 4.0f;      // radians a second of real time
    static constexpr float kSpinSpeed = 180.0f;    // degrees a second while selected
    static constexpr float kOutlineGrowth = 2.0f;  // outline scale a second while selected
    static constexpr float kOutlineMax = 1.2f;
    static constexpr float kSelectedScale = 1.2f;
    static constexpr float kTouchedScale = 0.95f;
    static constexpr float kRevealRate = 2.0f;  // a reveal lasts half a second
    static constexpr float kRevealAmplitude = 60.0f;
    static constexpr float kRevealFrequency = 2.5f;
    // A refused tap: a side-to-side shake, a few swings in a third of a second.
    static constexpr float kRefuseSeconds = 0.35f;
    static constexpr float kRefuseAmplitude = 24.0f;
    static constexpr float kRefuseSwings = 4.0f;

    glm::vec3 originalScale{1.0f};
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool selected = false;
    Ref<SceneObject> outline;
    float outlineScale = 1.0f;
    bool touched = false;  // a press began on the preview and is still held over it
    float originalY = 0.0f;
    float swayPhase = 0.0f;
    bool revealing = false;
    float revealTimer = 0.0f;
    float revealXPhase = 0.0f;
    float revealYPhase = 0.0f;
    glm::vec3 revealPosition{0.0f};
    Ref<ParticleEffect> revealParticles;
    float refuseTimer = kRefuseSeconds;  // seconds into the refusal shake; done at kRefuseSeconds
    float refuseX = 0.0f;                // local x the shake swings about

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

    void Select();
    void UnSelect();
    void Reveal();
    // Shakes "no" for a skin that cannot be had yet.
    void Refuse();
    bool Refusing() const { return refuseTimer < kRefuseSeconds; }

    // The press is only followed on the preview it began on.
    void OnPointerEnter() override {}
    void OnPointerExit() override { touched = false; }
    void OnPointerDown() override { touched = true; }
    void OnPointerUp() override {}
    void OnPointerUpAsButton() override {}

    // (k mod 3 + k div 3) steps of a fifth of pi: neighbours in the list sway out of step.
    static float SwayPhase(int skin);
};

}  // namespace to
