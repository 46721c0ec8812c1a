// A coin's life after a landing: the flight of a collected coin from above the character to the
// counter, the drift and shrink of a lost one, the spin, and the end after one second.
#include "play/CoinCollect.h"

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "audio/SoundFxHandler.h"
#include "data/SoundCatalog.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/MathUtil.h"
#include "platform/render/ParticleEffect.h"
#include "play/CoinRotate.h"
#include "play/CoinScaler.h"

namespace to {
namespace {

// Follows single coins from the call to Collect until they are destroyed. MakeCoin hangs a coin on
// a box, Collect detaches it and picks a target, and the frames after that move it by its curve,
// which each test chooses to make positions easy to work out. A collected coin goes to the menu
// coin and a lost one up its own axis; both end after one second. The last test leaves Collect out
// and checks the idle spin.
class CoinTest : public PlayFixture {
  protected:
    // It hides the fixture's 1/60, but Step's default argument still means the fixture's own
    // value, so the calls here pass this one explicitly.
    static constexpr float kDt = 0.125f;  // exact in binary: t reaches 1 exactly at frame 8

    void SetUp() override {
        PlayFixture::SetUp();
        menuCoin = &Place("MenuCoin", {-4.0f, 40.0f, 2.0f});
        character = &Place("Player", {0.0f, 6.0f, 0.0f});
        box = &Place("box", {0.0f, 5.0f, 0.0f});
    }
    SceneObject& MakeCoin(Curve move) {
        SceneObject& c = scene.CreateObject("Coin", box);
        c.GetTransform().SetLocalPosition({0.5f, 1.85f, 0.0f});
        c.GetTransform().SetLocalScale(glm::vec3(2.0f));
        // Kept from starting by itself, so that an effect seen running must have been started by
        // Collect.
        c.AddComponent<ParticleEffect>().playOnAwake = false;
        c.AddComponent<AudioPlayer>();
        c.AddComponent<SoundFxHandler>();
        c.AddComponent<CoinRotate>();
        c.AddComponent<CoinCollect>().moveCurve2 = std::move(move);
        return c;
    }
    // One key with flat tangents gives the same value at any time, which holds a coin at a fixed
    // share of its way.
    static Curve Constant(float v) {
        Curve c;
        c.AddKey(0.0f, v, 0.0f, 0.0f);
        return c;
    }

    SceneObject* menuCoin = nullptr;
    SceneObject* character = nullptr;
    SceneObject* box = nullptr;
};

TEST_F(CoinTest, ACollectedCoinFliesFromAboveTheCharacterToTheCounterShrinking) {
    SceneObject& coin = MakeCoin(Linear());
    // The reference becomes empty once the object is destroyed, so it can be tested after the coin
    // is gone.
    Ref<SceneObject> alive(&coin);
    coin.GetComponent<CoinCollect>()->Collect(true, *character);
    EXPECT_EQ(Played(NameOf(SoundEffect::CoinSuccess)), 1);
    EXPECT_EQ(Played(NameOf(SoundEffect::CoinFailure)), 0);
    EXPECT_EQ(coin.Parent(), nullptr);
    EXPECT_EQ(coin.GetTransform().LossyScale(), glm::vec3(2.0f)) << "detached keeping its scale";

    const glm::vec3 goal = menuCoin->GetTransform().Position();
    Step(4, kDt);  // t = 0.5
    // The flight starts 1.85 above the character, at (0, 7.85, 0), so half way to (-4, 40, 2) is
    // (-2, 23.925, 1).
    glm::vec3 from = character->GetTransform().Position() + glm::vec3(0.0f, 1.85f, 0.0f);
    EXPECT_NEAR(glm::length(coin.GetTransform().Position() - (from + goal) * 0.5f), 0.0f, 1e-4f);
    // The scale goes from 2 to 0.5 along the same curve: 2 - 1.5 * 0.5 = 1.25.
    EXPECT_NEAR(coin.GetTransform().LocalScale().x, 1.25f, 1e-5f);

    // The start point rides with the character.
    character->GetTransform().SetPosition({3.0f, 9.0f, 0.0f});
    Step(2, kDt);  // t = 0.75
    from = glm::vec3(3.0f, 9.0f + 1.85f, 0.0f);
    EXPECT_NEAR(glm::length(coin.GetTransform().Position() - Lerp(from, goal, 0.75f)), 0.0f, 1e-4f);
    Step(2, kDt);  // t = 1: at the counter, half size, still there
    ASSERT_TRUE(alive);
    EXPECT_NEAR(glm::length(coin.GetTransform().Position() - goal), 0.0f, 1e-4f);
    EXPECT_EQ(coin.GetTransform().LocalScale(), glm::vec3(0.5f));
    // The ninth frame brings the time to 1.125. At exactly 1 the coin still exists, so the end
    // needs more than one second.
    Step(1, kDt);
    EXPECT_FALSE(alive) << "gone in the first frame past one second";
}

TEST_F(CoinTest, TheEndComesAfterOneSecondWhateverTheCurve) {
    // A curve fixed at 0 never brings the coin to the counter, so arriving cannot be what ends it.
    SceneObject& coin = MakeCoin(Constant(0.0f));
    Ref<SceneObject> alive(&coin);
    coin.GetComponent<CoinCollect>()->Collect(true, *character);
    Step(8, kDt);
    EXPECT_TRUE(alive);
    Step(1, kDt);
    EXPECT_FALSE(alive);
}

TEST_F(CoinTest, ALostCoinStopsSpinningStartsItsEffectAndDriftsUpItsOwnAxis) {
    // Tilted a quarter turn about z: its own up axis points along -x.
    box->GetTransform().SetRotation(glm::angleAxis(Radians(90.0f), glm::vec3(0, 0, 1)));
    SceneObject& coin = MakeCoin(Constant(0.5f));
    SceneObject& shrinker = scene.CreateObject("Shrink", &coin);
    CoinScaler& scaler = shrinker.AddComponent<CoinScaler>();
    scaler.curve = Linear();
    Ref<SceneObject> alive(&coin);
    // Taken before Collect, as world values: the offset (0.5, 1.85) turns to (-1.85, 0.5), which
    // puts the coin at (-1.85, 5.5, 0).
    const glm::vec3 start = coin.GetTransform().Position();
    const glm::quat turned = coin.GetTransform().Rotation();

    coin.GetComponent<CoinCollect>()->Collect(false, *character);
    EXPECT_EQ(Played(NameOf(SoundEffect::CoinFailure)), 1);
    EXPECT_EQ(Played(NameOf(SoundEffect::CoinSuccess)), 0);
    CoinCollect& cc = *coin.GetComponent<CoinCollect>();
    EXPECT_FALSE(cc.characterTransform);
    EXPECT_FALSE(cc.useScaler);
    EXPECT_FALSE(coin.GetComponent<CoinRotate>()->rotate);
    EXPECT_TRUE(scaler.m_hide);
    EXPECT_TRUE(coin.GetComponent<ParticleEffect>()->IsEmitting());
    ASSERT_TRUE(cc.target);
    const glm::vec3 up = turned * glm::vec3(0.0f, 1.0f, 0.0f);
    // The drift target: three units up the coin's own axis, whatever the coin's scale.
    EXPECT_NEAR(glm::length(cc.target->GetTransform().Position() - (start + up * 3.0f)), 0.0f,
                1e-4f);

    Step(1, kDt);
    // The curve stands at 0.5, so one frame already puts the coin half of the three units along,
    // at (-3.35, 5.5, 0).
    EXPECT_NEAR(glm::length(coin.GetTransform().Position() - (start + up * 1.5f)), 0.0f, 1e-4f);
    EXPECT_EQ(coin.GetTransform().Rotation(), turned) << "no spin";
    EXPECT_NEAR(shrinker.GetTransform().LocalScale().x, kDt, 1e-6f) << "the scaler's curve";
    // Nine frames in all, the same end as for a collected coin.
    Step(8, kDt);
    EXPECT_FALSE(alive);
}

TEST_F(CoinTest, NoCoinSoundWithSoundEffectsOff) {
    SceneObject& coin = MakeCoin(Linear());
    coin.GetComponent<SoundFxHandler>()->SetSoundFXEnabled(false);
    coin.GetComponent<CoinCollect>()->Collect(true, *character);
    EXPECT_TRUE(audio.Plays().empty());
    // Only the sound is left out; the coin still gets its target.
    EXPECT_TRUE(coin.GetComponent<CoinCollect>()->target);
}

TEST_F(CoinTest, TheIdleSpinIsHalfATurnASecondAboutTheCoinsOwnUp) {
    SceneObject& coin = MakeCoin(Linear());
    // Tilting the coin first sets its own up axis apart from its parent's, so a spin about the
    // wrong one would show.
    coin.GetTransform().SetLocalRotation(glm::angleAxis(Radians(90.0f), glm::vec3(1, 0, 0)));
    const glm::quat before = coin.GetTransform().LocalRotation();
    Step(4, kDt);
    // Half a second at half a turn per second is 90 degrees. Multiplying on the right turns about
    // the coin's own axis.
    const glm::quat expected = before * glm::angleAxis(Radians(90.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(coin.GetTransform().LocalRotation(), expected)), 1.0f, 1e-5f);
    coin.GetComponent<CoinRotate>()->stopRotate();
    Step(4, kDt);
    EXPECT_NEAR(std::abs(glm::dot(coin.GetTransform().LocalRotation(), expected)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace to
