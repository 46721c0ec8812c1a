/*
 * Sets a preview's scale and height each frame from values captured at start, so pulses and sway
 * never build up. OnFrame applies scale first, then the sway in y and the refusal shake in x, and
 * a running reveal overwrites the position last. Select, Refuse and Reveal only prepare the state
 * that OnFrame then animates.
 */
#include "menu/CharacterPreview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fx/CharacterLook.h"
#include "platform/core/Perlin.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void CharacterPreview::Fields(FieldVisitor& f) {
    f("revealParticles", revealParticles);
}

float CharacterPreview::SwayPhase(int skin) {
    constexpr float step = std::numbers::pi_v<float> / 5.0f;
    // Skin 4 gives 1 + 1 = 2 steps, about 1.26 radians; skin 3 gives 0 + 1 = 1 step.
    return static_cast<float>(skin % 3) * step + static_cast<float>(skin / 3) * step;
}

void CharacterPreview::OnStart() {
    Transform& t = GetTransform();
    originalScale = t.LocalScale();
    originalRotation = t.LocalRotation();
    outline = Ref<SceneObject>(Object().FindChild(kOutlineChild));
    if (outline) outline->SetActive(false);
    originalY = t.LocalPosition().y;
    const CharacterLook* look = Object().GetComponent<CharacterLook>();
    swayPhase = SwayPhase(look ? look->skin : 0);
}

void CharacterPreview::OnFrame() {
    Scene& scene = GetScene();
    const float dt = scene.Clock().DeltaTime();
    Transform& t = GetTransform();
    float a = 1.0f;
    if (selected) {
        // The turn accumulates, 3.6 degrees for a 0.02 second frame, until UnSelect puts the
        // original rotation back.
        t.SetLocalRotation(t.LocalRotation() *
                           glm::angleAxis(glm::radians(kSpinSpeed * dt), glm::vec3(0, 1, 0)));
        // Goes from 1 to 1.2 in a tenth of a second, then holds.
        outlineScale = std::clamp(outlineScale + kOutlineGrowth * dt, 1.0f, kOutlineMax);
        a = kSelectedScale;
    }
    // Both factors can apply at once: 1.2 * 0.95 = 1.14 times the original scale.
    t.SetLocalScale(originalScale * (touched ? a * kTouchedScale : a));
    if (outline) outline->GetTransform().SetLocalScale(glm::vec3(outlineScale));
    // OnPointerUp does nothing, so this is what ends the touch when the press is released.
    if (!scene.Service<Input>().PrimaryHeld()) touched = false;

    glm::vec3 p = t.LocalPosition();
    const float now = static_cast<float>(scene.Clock().RealTimeSinceStart());
    p.y = originalY + kSwayAmplitude * std::sin(swayPhase + kSwaySpeed * now);
    if (Refusing()) {
        // Swings about where the refusal found it, dying out, and ends there exactly.
        refuseTimer = std::min(refuseTimer + dt, kRefuseSeconds);
        const float u = refuseTimer / kRefuseSeconds;
        p.x = refuseX + kRefuseAmplitude * (1.0f - u) *
                            std::sin(2.0f * std::numbers::pi_v<float> * kRefuseSwings * u);
    }
    t.SetLocalPosition(p);

    if (!revealing) return;
    revealTimer += kRevealRate * dt;
    // Clamping leaves one last frame at exactly 1, where the amplitude is 0, so the reveal ends on
    // revealPosition.
    if (revealTimer > 1.0f) {
        revealTimer = 1.0f;
        revealing = false;
    }
    const float u = revealTimer;
    // A raised cosine: 0 at the start, 60 halfway, 0 again at the end.
    const float amplitude =
        kRevealAmplitude * (0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * (1.0f - u)));
    // Each axis walks the noise along a different coordinate with its own random phase, so x and y
    // shake independently.
    const float nx = Perlin::Noise(kRevealFrequency * u, revealYPhase);
    const float ny = Perlin::Noise(revealXPhase, kRevealFrequency * u);
    t.SetLocalPosition(glm::vec3(revealPosition.x + amplitude * (2.0f * nx - 1.0f),
                                 revealPosition.y + amplitude * (2.0f * ny - 1.0f),
                                 revealPosition.z));
}

void CharacterPreview::Select() {
    selected = true;
    if (outline) outline->SetActive(true);
}

void CharacterPreview::UnSelect() {
    selected = false;
    Transform& t = GetTransform();
    t.SetLocalScale(originalScale);
    t.SetLocalRotation(originalRotation);
    if (outline) outline->SetActive(false);
    outlineScale = 1.0f;
}

void CharacterPreview::Refuse() {
    // A repeated tap restarts the timer but keeps the first centre; reading x in mid-swing would
    // shift the preview for good.
    if (!Refusing()) refuseX = GetTransform().LocalPosition().x;
    refuseTimer = 0.0f;
}

void CharacterPreview::Reveal() {
    revealTimer = 0.0f;
    revealing = true;
    revealPosition = GetTransform().LocalPosition();
    Random& random = GetScene().Service<Random>();
    revealXPhase = random.Range(0.0f, 1.0f);
    revealYPhase = random.Range(0.0f, 1.0f);
    if (revealParticles) revealParticles->Play();
}

}  // namespace to
