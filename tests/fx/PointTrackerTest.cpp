// The running score label and the high-score celebration.
#include "fx/PointTracker.h"

#include <gtest/gtest.h>

#include <memory>

#include "FxFixture.h"
#include "audio/SoundFxHandler.h"
#include "data/SettingsKeys.h"
#include "data/SoundCatalog.h"
#include "platform/audio/AudioPlayer.h"

namespace to {
namespace {

class PointTrackerTest : public FxFixture {
  protected:
    // The celebration's holder with one effect on it and one below, then the score display.
    PointTracker& MakeTracker() {
        SceneObject& holder = scene.CreateObject("Celebration");
        effects[0] = &holder.AddComponent<ParticleEffect>();
        effects[1] = &scene.CreateObject("Sparks", &holder).AddComponent<ParticleEffect>();
        SceneObject& score = scene.CreateObject("Score");
        score.AddComponent<Text>();
        score.AddComponent<AudioPlayer>();
        score.AddComponent<SoundFxHandler>();
        auto tracker = std::make_unique<PointTracker>();
        tracker->highScoreParticle = holder;
        tracker->game = RoundValues();
        return static_cast<PointTracker&>(score.Attach(std::move(tracker), true));
    }
    int Celebrations() const {
        int n = 0;
        for (const auto& play : audio.Plays()) n += play.path == PathOf(SoundEffect::HighScore);
        return n;
    }
    bool Sparkling() const { return effects[0]->IsEmitting() && effects[1]->IsEmitting(); }
    bool Still() const { return !effects[0]->IsEmitting() && !effects[1]->IsEmitting(); }
    const std::string& Label(const PointTracker& t) const {
        return t.Object().GetComponent<Text>()->GetText();
    }

    ParticleEffect* effects[2] = {};
};

TEST_F(PointTrackerTest, CelebratesOnceWhenTheScorePassesTheEarlierBest) {
    const struct {
        int highScore;
        bool soundOn;
    } cases[] = {{0, true}, {5, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.highScore << " sound " << c.soundOn);
        store.SetInt(SettingsKeys::HighScore, c.highScore);
        store.SetInt(SettingsKeys::SoundEnabled, c.soundOn ? 1 : 0);
        Restart();
        audio.ClearPlays();
        PointTracker& tracker = MakeTracker();
        EXPECT_TRUE(Still());  // the effects play on awake; the tracker holds them back

        // Up to and including the earlier best the label shows the score.
        for (int score : {0, c.highScore}) {
            RoundValues().SetRoundScore(score);
            Step(1, 0.1f);
            EXPECT_EQ(Label(tracker), std::to_string(score));
            EXPECT_FALSE(tracker.highScoreAchieved);
        }
        EXPECT_EQ(Celebrations(), 0);
        EXPECT_TRUE(Still());

        // One point more: the celebration, and the label gives way to the menu's display.
        for (int more : {1, 2, 10}) {
            RoundValues().SetRoundScore(c.highScore + more);
            Step(1, 0.1f);
            EXPECT_TRUE(tracker.highScoreAchieved);
            EXPECT_EQ(Label(tracker), "");
            EXPECT_TRUE(Sparkling());
            EXPECT_EQ(Celebrations(), c.soundOn ? 1 : 0);
        }
        scene.Destroy(*scene.Find("Celebration"));
        scene.Destroy(tracker.Object());
        Step(1, 0.1f);
    }
}

TEST_F(PointTrackerTest, HidingTheScoreStopsTheParticlesAndShowingItResumesThem) {
    PointTracker& tracker = MakeTracker();
    Step(1, 0.1f);
    // Before a celebration, showing the display starts nothing.
    tracker.Object().SetActive(false);
    tracker.Object().SetActive(true);
    EXPECT_TRUE(Still());

    RoundValues().SetRoundScore(1);
    Step(1, 0.1f);
    ASSERT_TRUE(Sparkling());
    tracker.Object().SetActive(false);
    EXPECT_TRUE(Still());
    tracker.Object().SetActive(true);
    EXPECT_TRUE(Sparkling());

    // At shutdown the link is dropped first, so the closing disable leaves the effects be.
    scene.Quit();
    EXPECT_FALSE(tracker.highScoreParticle);
    tracker.Object().SetActive(false);
    EXPECT_TRUE(Sparkling());
}

TEST_F(PointTrackerTest, WithoutTheParticleObjectItCelebratesWithTheSoundAlone) {
    SceneObject& score = scene.CreateObject("Score");
    score.AddComponent<Text>();
    score.AddComponent<AudioPlayer>();
    score.AddComponent<SoundFxHandler>();
    PointTracker& tracker = score.AddComponent<PointTracker>();
    tracker.game = RoundValues();
    RoundValues().SetRoundScore(1);
    Step(1, 0.1f);
    EXPECT_TRUE(tracker.highScoreAchieved);
    EXPECT_EQ(Celebrations(), 1);
}

}  // namespace
}  // namespace to
