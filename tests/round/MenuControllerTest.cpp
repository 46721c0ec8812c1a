// The menu around a round: the continue offer's timer, skip and retry, late video results, the
// labels read from the store, the back key, the store view, the rate link and the messages.
#include "round/MenuController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RoundSceneFixture.h"
#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "data/SoundCatalog.h"

namespace to {
namespace {

using Result = VideoAdService::ShowResult;
using Status = MenuController::MenuStatus;

// Each test drives the scene through the fixture's Load, StartAndLose and Step, and reads results
// from the controller's menuSts, the scene's load count and the stored statistics.
class MenuControllerTest : public RoundSceneFixture {
  protected:
    // The scene must hold a Slider at this path, because the lookup's result is dereferenced
    // without a check.
    Slider& TimerBar() const { return *Child("/Menu/RetryBtn").GetComponent<Slider>(); }
};

TEST_F(MenuControllerTest, AnUnansweredOfferDrainsItsBarAndEndsTheRoundAfterThreeSeconds) {
    Load();
    StartAndLose();
    ASSERT_EQ(Menu().menuSts, Status::retry);
    EXPECT_TRUE(Child("/Menu/RetryBtn").ActiveSelf());
    EXPECT_EQ(TimerBar().MaxValue(), 3.0f);
    EXPECT_EQ(Menu().currentRetry, 3.0f);

    // The steps bracket the 3.0 s limit: 1.5 s leaves half the bar, 1.5 + 1.4 = 2.9 s still leaves
    // the offer up, and the last 0.2 s brings it to 3.1 s, past the end.
    StepSeconds(1.5f);
    EXPECT_NEAR(TimerBar().Value(), 1.5f, 0.03f);
    StepSeconds(1.4f);
    EXPECT_EQ(Menu().menuSts, Status::retry);
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), 0);
    // Taken just before the timer runs out, so the check below measures one further load and not
    // the scene's total.
    const int loads = scene.LoadCount();
    StepSeconds(0.2f);
    EXPECT_EQ(scene.LoadCount(), loads + 1);
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), 1);
    EXPECT_EQ(Menu().menuSts, Status::menu);
    EXPECT_FALSE(Child("/Menu/RetryBtn").ActiveSelf());
}

TEST_F(MenuControllerTest, NoOfferWithoutAVideoTheRoundEndsAtOnce) {
    Load();
    // This must come before the loss, since readiness decides there whether an offer is made; a
    // video that goes away later leaves the offer standing, as the Retry test below shows.
    ads.SetReady(false);
    StartAndLose();
    EXPECT_EQ(Menu().menuSts, Status::menu);
    EXPECT_TRUE(scene.ReloadPending());
    EXPECT_TRUE(Child("/Menu/Buttons").ActiveSelf());
    EXPECT_FALSE(Child("/Menu/RetryBtn").ActiveSelf());
}

TEST_F(MenuControllerTest, SkipEndsTheRoundOnceEvenWhenPressedTwice) {
    Load();
    StartAndLose();
    const int loads = scene.LoadCount();
    Menu().Skip();
    // No frame runs between the two presses, so the reload has not happened yet and the controller
    // itself has to ignore the second one.
    Menu().Skip();
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), 1);
    Step();
    EXPECT_EQ(scene.LoadCount(), loads + 1);
    // Four seconds outlast the offer's three, so a timer that survived the skip would show up as a
    // second load and a second round played.
    StepSeconds(4.0f);
    EXPECT_EQ(scene.LoadCount(), loads + 1);
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), 1);
}

TEST_F(MenuControllerTest, RetryWithoutAVideoLeavesTheOfferCountingDown) {
    Load();
    StartAndLose();
    ads.SetReady(false);
    ads.ClearCalls();
    Menu().Retry();
    EXPECT_EQ(Menu().menuSts, Status::retry);
    EXPECT_TRUE(Child("/Menu/RetryBtn").ActiveSelf());
    EXPECT_TRUE(ads.OpenShows().empty());
    // The refused press does not stop the timer: 3.1 s is just past the 3.0 s limit, and the round
    // is counted.
    StepSeconds(3.1f);
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), 1);
}

TEST_F(MenuControllerTest, RetryPressedTwiceShowsOneVideoAndContinuesOnce) {
    Load();
    StartAndLose();
    Menu().Retry();
    Menu().Retry();
    EXPECT_EQ(ads.OpenShows(), std::vector<std::string>{"rewardedVideo"});
    EXPECT_EQ(Menu().menuSts, Status::rewardAd);
    EXPECT_FALSE(Child("/Menu/RetryBtn").ActiveSelf());
    // The hidden bar runs on but no longer ends the round.
    StepSeconds(4.0f);
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), 0);
    // Even a failed video counts as watched and continues the round.
    ads.Answer(Result::Failed);
    Step();
    EXPECT_EQ(GameData::Statistics().TimesWatchedAd(), 1);
    EXPECT_EQ(TheGame().CurrentGameState(), Game::GameState::game);
    // menuSts keeps rewardAd after play has resumed, so it is the Game's state, not this one, that
    // tells whether a round is running.
    EXPECT_EQ(Menu().menuSts, Status::rewardAd);
}

TEST_F(MenuControllerTest, AVideoAnsweredAfterAReloadIsCountedAndResumesNothing) {
    Load();
    StartAndLose();
    Menu().Retry();
    ASSERT_EQ(ads.OpenShows().size(), 1u);
    // The scene is replaced while the video is still open, so its answer arrives when the offer it
    // belonged to is gone.
    scene.RequestReload();
    Step();
    ads.Answer(Result::Finished);
    Step();
    EXPECT_EQ(GameData::Statistics().TimesWatchedAd(), 1);
    EXPECT_EQ(TheGame().CurrentGameState(), Game::GameState::menu);
    EXPECT_EQ(Menu().menuSts, Status::menu);
    EXPECT_FALSE(Child("/GameCanvas").ActiveSelf());
    // Long enough for a continue wrongly started by the late answer to get through its countdown
    // and switch the spawner on.
    StepSeconds(2.0f);
    EXPECT_FALSE(TheSpawner().spwn);
}

TEST_F(MenuControllerTest, ForceAdShowsTheRewardedPlacementOnlyWhenAVideoIsReady) {
    Load();
    ads.SetReady(false);
    Menu().ForceAd();
    EXPECT_EQ(Menu().menuSts, Status::menu);
    ads.SetReady(true);
    Menu().ForceAd();
    EXPECT_EQ(Menu().menuSts, Status::forceAd);
    EXPECT_EQ(ads.OpenShows(), std::vector<std::string>{"rewardedVideo"});
    // A skipped video is counted like a finished one.
    ads.Answer(Result::Skipped);
    Step();
    EXPECT_EQ(GameData::Statistics().TimesWatchedAd(), 1);
}

struct LabelCase {
    // An empty optional leaves the key unwritten, which tests the default rather than a stored
    // value.
    std::optional<int> music, sound;
    const char* musicText;
    const char* soundText;
};

class MenuLabelTest : public RoundSceneFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MenuLabelTest, TheTogglesShowTheStoredSwitches) {
    const LabelCase& c = GetParam();
    // The switches go into the store before Load, as the labels are checked straight after it with
    // no frame in between.
    if (c.music) store.SetInt(SettingsKeys::MusicEnabled, *c.music);
    if (c.sound) store.SetInt(SettingsKeys::SoundEnabled, *c.sound);
    Load();
    EXPECT_EQ(Menu().audioText->GetText(), c.musicText);
    EXPECT_EQ(Menu().soundText->GetText(), c.soundText);
}

// The first two rows give the switches opposite values, so a label reading the other's key would
// fail; the third shows that both default to on.
INSTANTIATE_TEST_SUITE_P(Stored, MenuLabelTest,
                         ::testing::Values(LabelCase{0, 1, "MUSIC OFF", "SOUND ON"},
                                           LabelCase{1, 0, "MUSIC ON", "SOUND OFF"},
                                           LabelCase{std::nullopt, std::nullopt, "MUSIC ON",
                                                     "SOUND ON"},
                                           // A hand-edited 2 plays music, and the label says so.
                                           LabelCase{2, 2, "MUSIC ON", "SOUND ON"}));

TEST_F(MenuControllerTest, TheBackKeySendsTheGameToTheBackgroundWithoutEndingTheRound) {
    Load();
    Menu().StartGame();
    Step();
    // The release is recorded after BeginFrame so that it belongs to the frame run next.
    // PauseTest, on the shipped scene, expects the same key to pause a round instead.
    input.BeginFrame();
    input.ReleaseBack();
    scene.Frame(kDt);
    EXPECT_EQ(android.Calls(), std::vector<std::string>{"MoveTaskToBack"});
    EXPECT_EQ(Menu().menuSts, Status::game);
    EXPECT_EQ(TheGame().CurrentGameState(), Game::GameState::game);
    EXPECT_FALSE(scene.ReloadPending());
}

TEST_F(MenuControllerTest, ButtonsReachTheirOperationsByMessage) {
    Load();
    // Messages are matched by name at run time, so renaming a handler without its string here
    // still compiles and shows only when the test runs.
    SceneObject& menu = *scene.FindWithTag("MenuController");
    SceneObject& storeView = Child("/Menu/Store");
    menu.SendMessage("ToggleStore");
    EXPECT_FALSE(storeView.ActiveSelf()) << "the scene shows it; the first toggle hides it";
    menu.SendMessage("ToggleStore");
    EXPECT_TRUE(storeView.ActiveSelf());
    menu.SendMessage("HideStore");
    EXPECT_FALSE(storeView.ActiveSelf());

    // Hidden first, so that the next message has to be what shows it.
    menu.SendMessage("HideNewAchievement");
    EXPECT_FALSE(Child("/Menu/NewAchievement").ActiveSelf());
    // The spelling is part of the message's name and must stay the same as the handler's.
    menu.SendMessage("NewAchievementAquired");
    EXPECT_TRUE(Child("/Menu/NewAchievement").ActiveSelf());

    menu.SendMessage("RateUs");
    ASSERT_EQ(android.Calls().size(), 1u);
    // Searching from position 0 only makes this a test of the prefix; the id after it is left
    // open.
    EXPECT_EQ(android.LastLink().rfind("market://details?id=", 0), 0u);

    menu.SendMessage("ToggleMusic");
    EXPECT_EQ(Menu().audioText->GetText(), "MUSIC OFF");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt(SettingsKeys::MusicEnabled, -1), 0);
    menu.SendMessage("ToggleSound");
    EXPECT_EQ(Menu().soundText->GetText(), "SOUND OFF");
    EXPECT_EQ(store.GetInt(SettingsKeys::SoundEnabled, -1), 0);

    menu.SendMessage("StartGame");
    EXPECT_EQ(Menu().menuSts, Status::game);
}

TEST_F(MenuControllerTest, APurchasePlaysItsSoundOnlyWithSoundEffectsOn) {
    Load();
    SceneObject& menu = *scene.FindWithTag("MenuController");
    menu.SendMessage("NewPurchase");
    Step();
    // Sound is on by default, so this switches it off between the two purchases: a count of 2
    // would mean the switch was ignored, 0 that the first sound was lost.
    Menu().ToggleSound();
    menu.SendMessage("NewPurchase");
    Step();
    int purchases = 0;
    for (const NullAudioDevice::PlayRecord& p : audio.Plays())
        purchases += p.path == PathOf(SoundEffect::Purchase);
    EXPECT_EQ(purchases, 1);
}

}  // namespace
}  // namespace to
