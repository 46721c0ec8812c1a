// Interruptions in the shipped scene: a loss of focus, the back key and the pause button stop
// a round and its continue offer where they stand, and play goes on only after 3-2-1-GO. The
// back key takes one step back wherever the player is.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "menu/MenuPageSwitch.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/Box.h"
#include "play/Character.h"
#include "round/BackCloses.h"
#include "round/Game.h"
#include "round/MenuController.h"
#include "round/RetryCountdown.h"
#include "round/RoundPause.h"
#include "support/TestWorld.h"

namespace to {
namespace {

using State = RoundPause::State;
using Status = MenuController::MenuStatus;
using Pages = MenuPageSwitch::Pages;

// Public: the back-key table's cases reach it from outside.
class PauseTest : public ::testing::Test {
  public:
    void SetUp() override { Fresh(); }
    // A new game on a new store; the old one goes first, as the registry is one per process.
    void Fresh() {
        own.reset();
        own = std::make_unique<TestWorld>(3);
        std::string error;
        ASSERT_TRUE(world().Load(&error)) << error;
        world().beforeFrame = [this](Scene&, Input& input) {
            if (backPending) input.ReleaseBack();
            backPending = false;
            if (focusFlickerPending) {
                input.SetFocused(false);
                input.SetFocused(true);
            }
            focusFlickerPending = false;
        };
        world().Step();
    }
    TestWorld& world() { return *own; }

    Scene& S() { return world().GetScene(); }
    RoundPause& Pause() { return *S().FindComponent<RoundPause>(); }
    MenuController& Menu() { return *S().FindComponent<MenuController>(); }
    MenuPageSwitch& Pages() { return *S().FindComponent<MenuPageSwitch>(true); }
    Character& Player() { return *S().FindWithTag("Player")->GetComponent<Character>(); }
    RetryCountdown& Countdown() { return *S().FindComponent<RetryCountdown>(true); }
    bool Shown(const char* name) {
        SceneObject* o = S().Find(name);
        return o && o->ActiveInHierarchy();
    }
    void Back() {
        backPending = true;
        world().Step();
    }
    // Where the moving boxes stand.
    std::vector<glm::vec3> Boxes() {
        std::vector<Box*> boxes;
        S().FindComponents(boxes);
        std::vector<glm::vec3> at;
        for (Box* b : boxes) at.push_back(b->GetTransform().Position());
        return at;
    }
    // A round with its first box on the way, as it was when the player was interrupted.
    void StartRound() {
        ASSERT_TRUE(world().Click("StartGame"));
        world().StepSeconds(1.2f);
        ASSERT_FALSE(Boxes().empty());
    }
    // A round lost without a tap, on its continue offer.
    void ReachOffer() {
        ASSERT_TRUE(world().Click("StartGame"));
        ASSERT_TRUE(world().StepUntil([&] { return Menu().menuSts == Status::retry; }, 60 * 8));
    }

    std::unique_ptr<TestWorld> own;
    bool backPending = false;
    // Focus goes and comes back among the next frame's events.
    bool focusFlickerPending = false;
};

TEST_F(PauseTest, AFocusLossPausesAndNoBoxMovesUntilGoEvenWithoutATap) {
    StartRound();
    const std::vector<glm::vec3> before = Boxes();
    world().input.SetFocused(false);
    world().Step();
    EXPECT_EQ(Pause().CurrentState(), State::Paused);
    EXPECT_TRUE(Shown("Paused"));
    EXPECT_FALSE(Shown("PauseButton"));
    EXPECT_FALSE(Shown("Combo")) << "no frozen feedback label under PAUSED and the count-in";
    EXPECT_FALSE(world().audio.IsMusicPlaying());

    // Ten seconds away, then back: still paused, nothing moved.
    world().StepSeconds(10.0f);
    world().input.SetFocused(true);
    world().StepSeconds(1.0f);
    EXPECT_EQ(Pause().CurrentState(), State::Paused);
    EXPECT_FALSE(world().audio.IsMusicPlaying()) << "the music waits for the player too";
    world().Tap();
    EXPECT_FALSE(Player().isJumping) << "a tap on the pause is not a jump";
    ASSERT_EQ(Boxes().size(), before.size());

    ASSERT_TRUE(world().Click("Resume"));
    EXPECT_EQ(Pause().CurrentState(), State::CountingIn);
    // The coming box may have been put where a tap soon after "GO" lands it; from here on it
    // stands where it was put.
    const std::vector<glm::vec3> held = Boxes();
    EXPECT_FALSE(Shown("Paused"));
    // No tap from here on: the character stands until "GO", and the boxes with it.
    int frames = 0;
    while (Pause().CurrentState() == State::CountingIn && frames < 200) {
        ASSERT_FALSE(Player().dead) << "knocked off during the countdown, frame " << frames;
        ASSERT_EQ(Boxes(), held) << "a box moved during the countdown, frame " << frames;
        world().Step();
        ++frames;
    }
    EXPECT_EQ(Countdown().countdown->GetText(), "GO");
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 1.35f, 0.05f) << "the whole 3-2-1 was shown";
    EXPECT_FALSE(Player().dead);
    EXPECT_TRUE(world().audio.IsMusicPlaying());
    EXPECT_TRUE(Shown("PauseButton"));
    EXPECT_TRUE(Shown("Combo"));
    // Play goes on from where it stood: the untapped box still knocks the character off.
    EXPECT_TRUE(world().StepUntil([&] { return Player().dead; }, 60 * 2));
}

TEST_F(PauseTest, AFocusLossDuringTheOfferHoldsItsTimerBarBehindThePause) {
    ReachOffer();
    world().StepSeconds(1.0f);
    const Slider& bar = *Menu().retryTimerSlider;
    const float before = bar.Value();
    ASSERT_GT(before, 1.5f);
    world().input.SetFocused(false);
    world().Step();
    world().input.SetFocused(true);
    EXPECT_EQ(Pause().CurrentState(), State::Paused);
    EXPECT_TRUE(Shown("Paused"));
    EXPECT_FALSE(Shown("RetryBtn")) << "never PAUSED over CONTINUE?";
    // The pressing frame's own physics step still counted.
    const float left = bar.Value();
    EXPECT_NEAR(left, before, 1.5f * FrameClock::kFixedStep);
    world().StepSeconds(5.0f);
    EXPECT_EQ(Menu().menuSts, Status::retry) << "the offer did not run out";
    EXPECT_FLOAT_EQ(bar.Value(), left);
    EXPECT_FLOAT_EQ(Menu().currentRetry, left);

    // The knocked-off character has nothing to count in for: the offer runs on at once.
    ASSERT_TRUE(world().Click("Resume"));
    EXPECT_EQ(Pause().CurrentState(), State::Running);
    EXPECT_TRUE(Shown("RetryBtn"));
    world().StepSeconds(left - 0.2f);
    EXPECT_EQ(Menu().menuSts, Status::retry);
    world().StepSeconds(0.4f);
    EXPECT_EQ(Menu().menuSts, Status::menu);
}

TEST_F(PauseTest, APauseDuringTheContinueCountdownStillStartsTheBoxesAtGo) {
    world().ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
    ReachOffer();
    world().StepSeconds(0.5f);
    ASSERT_TRUE(world().Click("Retry"));
    world().StepSeconds(0.5f);
    ASSERT_TRUE(Countdown().Counting());
    Back();
    EXPECT_EQ(Pause().CurrentState(), State::Paused);
    EXPECT_FALSE(Countdown().Counting()) << "its label is gone while paused";
    world().StepSeconds(3.0f);
    EXPECT_TRUE(Boxes().empty());

    Back();  // the PAUSED panel closes on the back key: play is counted in
    EXPECT_EQ(Pause().CurrentState(), State::CountingIn);
    world().StepSeconds(1.3f);
    EXPECT_TRUE(Boxes().empty());
    world().StepSeconds(0.1f);
    EXPECT_EQ(Pause().CurrentState(), State::Running);
    EXPECT_EQ(Boxes().size(), 1u) << "the pending box comes at once at GO, as after a continue";
}

TEST_F(PauseTest, ThePauseButtonPausesWithoutAJump) {
    StartRound();
    ASSERT_FALSE(Player().isJumping);
    ASSERT_TRUE(world().Click("Pause"));
    EXPECT_EQ(Pause().CurrentState(), State::Paused);
    EXPECT_FALSE(Player().isJumping);
}

TEST_F(PauseTest, OutsideARoundAFocusLossOnlyHoldsTheMusic) {
    world().StepSeconds(0.5f);
    ASSERT_TRUE(world().audio.IsMusicPlaying());
    world().input.SetFocused(false);
    world().StepSeconds(1.0f);
    EXPECT_FALSE(world().audio.IsMusicPlaying());
    EXPECT_EQ(Pause().CurrentState(), State::Running);
    EXPECT_FALSE(Shown("Paused"));
    world().input.SetFocused(true);
    world().Step();
    EXPECT_TRUE(world().audio.IsMusicPlaying());
    EXPECT_TRUE(world().Click("StartGame")) << "the menu works as before";
}

// The panel leaves the character in sight, switches the sound without leaving the pause, and
// leads home, closing the round as a declined continue would.
TEST_F(PauseTest, ThePausePanelShowsTheCharacterSwitchesSoundAndLeadsHome) {
    StartRound();
    world().StepSeconds(0.3f);
    ASSERT_TRUE(world().Click("Pause"));
    const auto centre = [&](const char* name) {
        const UiRect r = S().Find(name)->GetComponent<RectTransform>()->ScreenRect();
        return glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    };
    // The character from its feet to the top of its head, as the camera shows it.
    std::vector<glm::vec2> hero;
    for (const float up : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f})
        hero.emplace_back(Camera::Main(S())->WorldToScreenPoint(
            Player().GetTransform().Position() + glm::vec3(0.0f, up, 0.0f), TestWorld::kScreen));
    for (const char* control :
         {"PlayButton", "Title", "MusicSwitch", "HomeButton", "SoundSwitch"}) {
        SCOPED_TRACE(control);
        const UiRect r = S().FindPath(std::string("MainCamera/MenuCanvas/Paused/") + control)
                             ->GetComponent<RectTransform>()
                             ->ScreenRect();
        for (const glm::vec2 p : hero) EXPECT_FALSE(r.Contains(p)) << "covers the character";
    }

    world().ClickAt(centre("MusicSwitch"));
    EXPECT_EQ(world().store.GetInt(SettingsKeys::MusicEnabled, 1), 0);
    world().ClickAt(centre("SoundSwitch"));
    EXPECT_EQ(world().store.GetInt(SettingsKeys::SoundEnabled, 1), 0);
    world().ClickAt(centre("MusicSwitch"));
    EXPECT_EQ(world().store.GetInt(SettingsKeys::MusicEnabled, 1), 1);
    EXPECT_FALSE(world().audio.IsMusicPlaying()) << "switched on, it still waits for the pause";
    EXPECT_EQ(Pause().CurrentState(), State::Paused);

    const int score = S().FindComponent<Game>()->RoundScore();
    world().ClickAt(centre("HomeButton"));
    world().Step();
    EXPECT_EQ(Menu().menuSts, Status::menu);
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), 1) << "the round counts";
    EXPECT_TRUE(Shown("LastRound"));
    EXPECT_EQ(S().Find("LastRound")->GetComponentInChildren<Text>()->GetText(),
              "SCORE " + std::to_string(score));
    EXPECT_FLOAT_EQ(S().Clock().TimeScale(), 1.0f);
    world().StepSeconds(0.5f);
    EXPECT_TRUE(world().audio.IsMusicPlaying());
    EXPECT_TRUE(world().Click("StartGame")) << "the menu works as before";
}

TEST_F(PauseTest, FocusLostAndBackWithinAFrameInTheMenuLeavesTheNextRoundsMusicOn) {
    world().StepSeconds(0.5f);
    // In the frame the finger goes down on PLAY; the round starts on its release.
    focusFlickerPending = true;
    ASSERT_TRUE(world().Click("StartGame"));
    world().StepSeconds(1.0f);
    EXPECT_TRUE(world().audio.IsMusicPlaying()) << "the round plays to its music";
}

// Where one press of the back key leads, from each page and window, in and out of a round, and
// how many presses the game says it answers before and after it (a browser keeps that many
// history entries): one fewer after each press, but a round never runs out.
struct BackCase {
    const char* from;
    int steps;
    int stepsAfter;
    std::function<void(PauseTest&)> setUp;
    std::function<void(PauseTest&)> expect;
};

TEST_F(PauseTest, TheBackKeyTakesOneStepBack) {
    const auto noBackground = [](PauseTest& t) {
        EXPECT_TRUE(t.world().android.Calls().empty() ||
                    t.world().android.Calls().back() != "MoveTaskToBack");
    };
    const std::vector<BackCase> cases = {
        {"MAIN", 0, 0, [](PauseTest&) {},
         [](PauseTest& t) {
             EXPECT_EQ(t.world().android.Calls().back(), "MoveTaskToBack");
             EXPECT_EQ(t.Pages().Page(), Pages::MAIN);
         }},
        {"OPTIONS", 1, 0, [](PauseTest& t) { t.Pages().pageNum = 0; },
         [&](PauseTest& t) {
             EXPECT_EQ(t.Pages().Page(), Pages::MAIN);
             noBackground(t);
         }},
        {"CHARACTER", 1, 0, [](PauseTest& t) { t.Pages().pageNum = 2; },
         [&](PauseTest& t) {
             EXPECT_EQ(t.Pages().Page(), Pages::MAIN);
             noBackground(t);
         }},
        {"store view", 1, 0, [](PauseTest& t) { ASSERT_TRUE(t.world().Click("ToggleStore")); },
         [&](PauseTest& t) {
             EXPECT_FALSE(t.Shown("StoreView"));
             EXPECT_EQ(t.Pages().Page(), Pages::MAIN);
             noBackground(t);
         }},
        {"a window on CHARACTER", 2, 1,
         [](PauseTest& t) {
             t.Pages().pageNum = 2;
             SceneObject& window =
                 t.S().CreateObject("Window", t.S().FindPath("/MainCamera/MenuCanvas/Menu"));
             window.AddComponent<BackCloses>();
         },
         [&](PauseTest& t) {
             EXPECT_FALSE(t.Shown("Window"));
             EXPECT_EQ(t.Pages().Page(), Pages::CHARACTER) << "the page waits for the next press";
             noBackground(t);
         }},
        {"a round", 2, 2, [](PauseTest& t) { t.StartRound(); },
         [&](PauseTest& t) {
             EXPECT_EQ(t.Pause().CurrentState(), State::Paused);
             EXPECT_TRUE(t.Shown("Paused"));
             noBackground(t);
         }},
        {"PAUSED", 2, 2,
         [](PauseTest& t) {
             t.StartRound();
             t.Back();
         },
         [&](PauseTest& t) {
             EXPECT_EQ(t.Pause().CurrentState(), State::CountingIn);
             noBackground(t);
         }},
        {"the count-in", 2, 2,
         [](PauseTest& t) {
             t.StartRound();
             t.Back();
             t.Back();
             t.world().StepSeconds(0.5f);
         },
         [&](PauseTest& t) {
             EXPECT_EQ(t.Pause().CurrentState(), State::Paused);
             noBackground(t);
         }},
        {"the continue offer", 1, 0, [](PauseTest& t) { t.ReachOffer(); },
         [&](PauseTest& t) {
             // NO THANKS: the round closes and the menu comes back, nothing paused.
             EXPECT_EQ(t.Pause().CurrentState(), State::Running);
             EXPECT_FALSE(t.Shown("Paused"));
             EXPECT_EQ(t.Menu().menuSts, Status::menu);
             EXPECT_EQ(GameData::Statistics().TimesPlayed(), 1);
             noBackground(t);
         }},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.from);
        Fresh();
        c.setUp(*this);
        world().Step();
        EXPECT_EQ(world().android.BackSteps(), c.steps);
        Back();
        c.expect(*this);
        world().Step();  // a round closed by the press reloads the scene at the frame's end
        EXPECT_EQ(world().android.BackSteps(), c.stepsAfter);
    }
}

}  // namespace
}  // namespace to
