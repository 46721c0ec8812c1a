// Everything around a round that is not the stacking: the main menu, the start of a round, the
// continue offer and its timer, forced videos, the high-score display, the music and sound
// toggles, the store view and the rate link. Talks to the round controller through three events.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/EffectPlayer.h"
#include "audio/MusicHandler.h"
#include "fx/BriefNote.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "round/AdHandler.h"

namespace to {

class BackCloses;
class MenuPageSwitch;
class RoundPause;

class MenuController final : public Component {
    TO_COMPONENT(MenuController)
  public:
    enum class MenuStatus : int32_t { game = 0, menu = 1, retry = 2, forceAd = 3, rewardAd = 4 };
    using StartGameHandler = Event<bool()>;
    using ResetGameHandler = Event<void()>;
    using ResumeGameHandler = Event<void()>;

    StartGameHandler StartGameEvent;
    ResetGameHandler ResetGameEvent;
    ResumeGameHandler ResumeGameEvent;
    MenuStatus menuSts = MenuStatus::menu;
    Ref<SceneObject> menuButtons;
    Ref<SceneObject> highScore;
    Ref<Text> highScoreText;
    // Frame-clock time the high-score animation began; -1 while none runs.
    float hsStart = -1.0f;
    Ref<MusicHandler> music;
    Ref<Text> audioText;
    Ref<Text> soundText;
    Ref<Text> vibrationText;
    Ref<SceneObject> newAchievement;
    // Shows the continue offer at creation (hidden, so it simply runs out): for trying the
    // offer's timing without losing a round.
    bool debugRetry = false;
    Ref<SceneObject> retryBtn;
    Ref<Slider> retryTimerSlider;
    // Length of the continue offer in seconds of game time.
    float retryTimer = 3.0f;
    // Seconds left of the continue offer; -1 when there is none.
    float currentRetry = -1.0f;
    std::unique_ptr<AdHandler> adHandler;
    bool newHighScore = false;
    Ref<SceneObject> storeView;
    // Thanks the player for a rating tap where no store app opens the link.
    Ref<BriefNote> rateNote;
    EffectPlayer sounds;  // the purchase's

    void Fields(FieldVisitor& f) override {
        f("menuButtons", menuButtons);
        f("highScore", highScore);
        f("highScoreText", highScoreText);
        f("audioText", audioText);
        f("soundText", soundText);
        f("vibrationText", vibrationText);
        f("newAchievement", newAchievement);
        f("debugRetry", debugRetry);
        f("retryBtn", retryBtn);
        f("retryTimerSlider", retryTimerSlider);
        f("retryTimer", retryTimer);
        f("storeView", storeView);
        f("rateNote", rateNote);
    }

    // The buttons of the menu scene reach the operations they are bound to by message name.
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void StartGame();
    void GameRoundEnded(bool allowRetry);
    void Retry();
    void Skip();
    void ForceAd();
    void UpdateHighScore(int32_t hs);
    bool IsInMainMenu() const { return menuSts == MenuStatus::menu; }
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    // One press, one step back: closes the top-most shown window, declines the continue offer,
    // pauses a round, returns to the main page, and only from there sends the game to the
    // background.
    void Back();
    // How many presses Back answers from here before one would send the game away: one for each
    // shown window, one for a page other than MAIN, one for the continue offer. A round never
    // runs out of them (a press pauses it, the next plays on): it counts two, so that a second
    // press made before the first is answered still stays in the game.
    int BackSteps();
    static constexpr int kRoundBackSteps = 2;
    void ToggleStore();
    void HideStore();
    // Kept for the buttons bound to them; achievements have no panel of their own.
    void ToggleAchievement() {}
    void HideAchievements() {}
    void RateUs();
    void NewAchievementAquired();
    void HideNewAchievement();
    void NewPurchase();
    void ShowRetry();
    void HideRetry();
    void ShowMenu();
    void EndRound();

    void RetryAdWatched(bool finished);
    // Needs no controller: the forced video usually reports after the scene was reloaded.
    static void ForcedAdWatched(bool finished);

  private:
    void AnimateHighScore();
    bool PausableRound() const;
    bool OffMainPage() const;
    static void CountWatchedVideo();

    Ref<RoundPause> pause;
    Ref<MenuPageSwitch> pages;
    std::vector<BackCloses*> shownWindows;  // kept between frames for its room
};

}  // namespace to
