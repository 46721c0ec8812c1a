/*
 * Sends a coin on a one-way flight once Collect has been called. Collect picks the target and the
 * start values for a collected or a lost coin, and OnFrame then blends from start to target along
 * the curve until the flight time is over. An empty target means no flight, so OnFrame does
 * nothing before Collect. A lost coin leaves its shrinking to CoinScaler, while a collected one is
 * scaled here.
 */
#include "play/CoinCollect.h"

#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "play/CoinRotate.h"
#include "play/CoinScaler.h"

namespace to {

void CoinCollect::Fields(FieldVisitor& f) {
    f("moveCurve2", moveCurve2);
}

void CoinCollect::OnCreate() {
    sounds.Bind(Object(), {SoundEffect::CoinSuccess, SoundEffect::CoinFailure});
}

void CoinCollect::Collect(bool collide, SceneObject& _characterTransform) {
    Transform& self = GetTransform();
    if (collide) {
        sounds.Play(SoundEffect::CoinSuccess);
        collectStartScale = self.LocalScale();
        characterTransform = &_characterTransform;
        useScaler = true;
        self.SetParent(nullptr, true);
        target = GetScene().Find("MenuCoin");
        if (!target) {
            // The character counts the credit; with no counter to fly to, the coin just goes.
            LogError("CoinCollect: the scene has no object named \"MenuCoin\"");
            GetScene().Destroy(Object());
        }
        return;
    }
    sounds.Play(SoundEffect::CoinFailure);
    self.SetParent(nullptr, true);
    // The drift target rides on the coin, so each frame's end point is 3 units up the coin's
    // axis from wherever the coin is now.
    SceneObject& drift = GetScene().CreateObject("CoinTarget", &Object());
    Transform& dt = drift.GetTransform();
    dt.SetLocalPosition(glm::vec3(0.0f));
    dt.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    dt.SetLocalScale(glm::vec3(1.0f));
    dt.SetPosition(dt.Position() + dt.Rotation() * glm::vec3(0.0f, kLostDrift, 0.0f));
    target = &drift;
    collectStartScale = self.LocalScale();
    // characterTransform stays empty on this path, so OnFrame keeps this fixed start for the whole
    // drift.
    collectStartPosition = self.Position();
    if (ParticleEffect* fx = Object().GetComponentInParent<ParticleEffect>()) fx->Play();
    if (CoinRotate* spin = Object().GetComponentInParent<CoinRotate>()) spin->stopRotate();
    if (CoinScaler* scaler = Object().GetComponentInChildren<CoinScaler>()) scaler->hide();
}

void CoinCollect::OnFrame() {
    SceneObject* goal = target.Get();
    if (!goal) return;
    t += GetScene().Clock().DeltaTime();
    // Clamped so that a curve running outside 0 to 1 cannot carry the coin past either end; 0.25
    // puts it a quarter of the way.
    const float b = Clamp01(moveCurve2.Evaluate(t));
    // Read again each frame, so a collected coin's path keeps starting above the character while
    // it moves.
    if (SceneObject* character = characterTransform.Get())
        collectStartPosition =
            character->GetTransform().Position() + glm::vec3(0.0f, kAboveHead, 0.0f);
    Transform& self = GetTransform();
    self.SetPosition(Lerp(collectStartPosition, goal->GetTransform().Position(), b));
    if (useScaler) self.SetLocalScale(Lerp(collectStartScale, glm::vec3(kCollectedScale), b));
    if (t > kFlightTime) GetScene().Destroy(Object());
}

}  // namespace to
