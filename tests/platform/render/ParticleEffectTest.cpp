/*
 * Checks a particle effect's emission, ageing and looks with fixed numbers. Make builds an effect
 * with no random spread and one fixed speed, so positions can be worked out by hand; tests then
 * change single fields and advance time either through the scene with Frames or directly with
 * Simulate.
 */
#include "platform/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace to {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class ParticleEffectTest : public ::testing::Test {
  protected:
    // Places the object at (1, 2, 3) with room for 16 particles, a burst of 10 and half a second
    // of life. Equal speed limits and zero spread send them all straight up at 2 units a second.
    ParticleEffect& Make(bool playOnAwake = false) {
        SceneObject& o = scene.CreateObject("Burst");
        o.GetTransform().SetLocalPosition({1, 2, 3});
        // Fields are set before creation, as the scene loader does.
        auto effect = std::make_unique<ParticleEffect>();
        effect->playOnAwake = playOnAwake;
        effect->maxParticles = 16;
        effect->burstCount = 10;
        effect->lifetime = 0.5f;
        effect->startSpeedMin = 2.0f;
        effect->startSpeedMax = 2.0f;
        effect->spread = 0.0f;
        effect->direction = {0, 1, 0};
        ParticleEffect& ref = *effect;
        o.Attach(std::move(effect), false);
        scene.Create(ref);
        return ref;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(kDt);
    }
    Scene scene;
};

TEST_F(ParticleEffectTest, PlayOnAwakeBurstsOnTheFirstFrameFromTheObjectsPlace) {
    ParticleEffect& fx = Make(true);
    EXPECT_TRUE(fx.IsEmitting());
    EXPECT_EQ(fx.AliveCount(), 0) << "the burst waits for the frame, so a move before it counts";
    fx.GetTransform().SetLocalPosition({0, 5, 0});
    Frames(1);
    ASSERT_EQ(fx.AliveCount(), 10);
    // Straight up at 2 units a second for one frame.
    EXPECT_NEAR(fx.Particles()[0].position.y, 5.0f + 2.0f * kDt, 1e-4f);
    EXPECT_NEAR(fx.Particles()[0].position.x, 0.0f, 1e-4f);
}

TEST_F(ParticleEffectTest, ParticlesDieAfterTheirLifetimeAndThenTheEffectStopsPlaying) {
    ParticleEffect& fx = Make();
    EXPECT_FALSE(fx.IsPlaying());
    // No frame runs between Play and Stop, so the burst is still pending and no particle exists to
    // keep the effect playing.
    fx.Play();
    fx.Stop();
    EXPECT_FALSE(fx.IsPlaying()) << "stopped before its burst went out";
    fx.Play();
    Frames(1);
    fx.Stop();
    EXPECT_TRUE(fx.IsPlaying()) << "live particles keep it playing after Stop";
    // With the frame above this makes 30 frames of 1/60 s, exactly the lifetime.
    Frames(29);  // 0.5 s of life
    EXPECT_EQ(fx.AliveCount(), 0);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleEffectTest, CapacityBoundsEmissionAndRateAndDurationMeter) {
    ParticleEffect& fx = Make();
    fx.Emit(100);
    EXPECT_EQ(fx.AliveCount(), 16) << "never more than maxParticles";
    fx.Clear();
    // Without a burst only the rate adds particles, and the 10 s lifetime outlasts the 60 frames,
    // so the count at the end is the number emitted: 30 * 0.25 = 7.5, hence 7 with a tolerance of
    // 1.
    fx.burstCount = 0;
    fx.emissionRate = 30.0f;
    fx.lifetime = 10.0f;
    fx.duration = 0.25f;
    fx.Play();
    Frames(60);
    // 30 a second for a quarter of a second, whatever the frame length.
    EXPECT_NEAR(fx.AliveCount(), 7, 1);
    EXPECT_FALSE(fx.IsEmitting());
}

TEST_F(ParticleEffectTest, GravitySizeAndColourOverLife) {
    ParticleEffect& fx = Make();
    fx.gravity = 10.0f;
    fx.startSpeedMin = fx.startSpeedMax = 0.0f;
    fx.startColor = {1, 0, 0, 1};
    fx.endColor = {0, 0, 1, 0};
    // Both keys have flat tangents, so the curve runs from 1 to 0 and passes 0.5 at half life.
    fx.sizeOverLife.AddKey(0.0f, 1.0f, 0.0f, 0.0f);
    fx.sizeOverLife.AddKey(1.0f, 0.0f, 0.0f, 0.0f);
    fx.Emit(1);
    // A quarter second is half of the 0.5 s lifetime, so colour and size are halfway. Gravity
    // gives a velocity of -10 * 0.25 = -2.5, and the particle falls from its start at y = 2.
    fx.Simulate(0.25f);
    const ParticleEffect::Particle& p = fx.Particles()[0];
    EXPECT_LT(p.velocity.y, -2.4f);
    EXPECT_LT(p.position.y, 2.0f);
    EXPECT_NEAR(fx.ColorOf(p).r, 0.5f, 1e-4f);
    EXPECT_NEAR(fx.ColorOf(p).a, 0.5f, 1e-4f);
    EXPECT_NEAR(fx.SizeOf(p), fx.startSize * 0.5f, 1e-3f);
}

TEST_F(ParticleEffectTest, SameSeedAndPlaceGiveTheSameParticles) {
    ParticleEffect& a = Make();
    ParticleEffect& b = Make();
    // Spread and a speed range from 2 to 5 bring randomness in; without them the velocities would
    // match whatever the seed.
    a.spread = b.spread = 90.0f;
    a.startSpeedMax = b.startSpeedMax = 5.0f;
    a.Emit(5);
    b.Emit(5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.Particles()[size_t(i)].velocity, b.Particles()[size_t(i)].velocity);
        // Within the cone of 90 degrees round the axis: never downwards.
        EXPECT_GE(a.Particles()[size_t(i)].velocity.y, -1e-4f);
    }
}

}  // namespace
}  // namespace to
