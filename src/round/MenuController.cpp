#include "round/MenuController.h"

#include <string>

#include "data/GameData.h"
#include "data/GameTags.h"
#include "data/SettingsStore.h"
#include "menu/MenuPageSwitch.h"
#include "platform/android/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "round/BackCloses.h"
#include "round/RoundPause.h"

namespace to {

namespace {

// An unset reference is skipped, so a scene may leave out any object shown or hidden through here.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabel(const Ref<Text>& label, const char* text) {
    if (label) label->SetText(text);
}

}  // namespace

void MenuController::OnCreate() {
    adHandler = std::make_unique<AdHandler>(GetScene().Service<VideoAdService>());
    if (retryTimerSlider) retryTimerSlider->SetMaxValue(retryTimer);
    if (debugRetry) ShowRetry();
    HideRetry();

    const SettingsStore& settings = GameData::Settings();
    SetLabel(audioText, settings.IsOn(Setting::MusicEnabled) ? "MUSIC ON" : "MUSIC OFF");
    SetLabel(soundText, settings.IsOn(Setting::SoundEnabled) ? "SOUND ON" : "SOUND OFF");
    SetLabel(vibrationText,
             settings.IsOn(Setting::VibrationEnabled) ? "VIBRATION ON" : "VIBRATION OFF");

    music = MusicHandler::Find(GetScene());
    sounds.Bind(Object(), {SoundEffect::Purchase});

    On("NewAchievementAquired", [this] { NewAchievementAquired(); });
    On("HideNewAchievement", [this] { HideNewAchievement(); });
    On("NewPurchase", [this] { NewPurchase(); });
    On("StartGame", [this] { StartGame(); });
    On("Retry", [this] { Retry(); });
    On("Skip", [this] { Skip(); });
    On("ToggleMusic", [this] { ToggleMusic(); });
    On("ToggleSound", [this] { ToggleSound(); });
    On("ToggleVibration", [this] { ToggleVibration(); });
    On("ToggleStore", [this] { ToggleStore(); });
    On("HideStore", [this] { HideStore(); });
    On("ToggleAchievement", [this] { ToggleAchievement(); });
    On("HideAchievements", [this] { HideAchievements(); });
    On("RateUs", [this] { RateUs(); });
}

void MenuController::OnStart() {
    // Both are made with the scene and live as long as this controller.
    pause = GetScene().FindComponent<RoundPause>(true);
    pages = GetScene().FindComponent<MenuPageSwitch>(true);
}

void MenuController::StartGame() {
    // Only hiding the buttons depends on the handlers' answer; the status, the message to the
    // player and the music follow whatever it was.
    if (StartGameEvent.Invoke()) SetShown(menuButtons, false);
    menuSts = MenuStatus::game;
    HideStore();
    hsStart = GetScene().Clock().Time();
    if (SceneObject* player = GetScene().FindWithTag(GameTags::Player))
        player->SendMessage("StartGame", true);
    else
        LogError("StartGame: no scene object tagged \"Player\"");
    if (music)
        music->PlayTrack(music->gameMusic);
    else
        LogError("StartGame: no music handler in the scene");
    SetShown(newAchievement, false);
}

void MenuController::GameRoundEnded(bool allowRetry) {
    if (allowRetry && adHandler->CanShowAd())
        ShowRetry();
    else
        EndRound();
}

void MenuController::ShowRetry() {
    SetShown(retryBtn, true);
    menuSts = MenuStatus::retry;
    currentRetry = retryTimer;
}

void MenuController::HideRetry() {
    SetShown(retryBtn, false);
}

void MenuController::ShowMenu() {
    SetShown(menuButtons, true);
}

// The timer runs on behind a video, but by then the status is rewardAd, so reaching zero no longer
// ends the round. Only an offer still standing in retry is closed here.
void MenuController::OnPhysicsStep() {
    if (currentRetry > 0.0f) {
        currentRetry -= FrameClock::kFixedStep;
        if (retryTimerSlider) retryTimerSlider->SetValue(currentRetry);
    } else if (menuSts == MenuStatus::retry) {
        EndRound();
    }
}

void MenuController::Retry() {
    // Only the offer on screen can be taken: a second press before the video answers would
    // show a second video and continue the round twice.
    if (menuSts != MenuStatus::retry || !adHandler->CanShowAd()) return;
    HideRetry();
    // The service may answer after this controller is gone (a reload in between): the callback
    // then only counts the video.
    Ref<MenuController> self(this);
    // The scene stands while the video plays: the round goes on from the instant it was asked
    // for, whichever frame the answer reaches.
    const double askedAt = GetScene().Now();
    adHandler->ShowRewardedAd([self, askedAt](bool finished) {
        if (self) {
            Scene::InstantScope at(self->GetScene(), askedAt);
            self->RetryAdWatched(finished);
        } else {
            CountWatchedVideo();
        }
    });
    menuSts = MenuStatus::rewardAd;
}

// The status stays rewardAd for the rest of the continued round, until EndRound, so
// RoundPause::InRound has to count that status as a round under way.
void MenuController::RetryAdWatched(bool /*finished*/) {
    // A skipped or failed video still buys the continue.
    CountWatchedVideo();
    ResumeGameEvent.Invoke();
    HideRetry();
}

void MenuController::Skip() {
    // Only while the offer stands: a second skip in the same frame would close the round twice.
    if (menuSts != MenuStatus::retry) return;
    EndRound();
}

// Shared end of a round whose continue was skipped, ran out or was not offered. Handlers of the
// reset event run while menuSts still has its old value; setting it to menu afterwards keeps
// OnPhysicsStep from ending the round again on its next step.
void MenuController::EndRound() {
    HideRetry();
    ShowMenu();
    ResetGameEvent.Invoke();
    currentRetry = -1.0f;
    menuSts = MenuStatus::menu;
}

void MenuController::ForceAd() {
    if (!adHandler->CanShowAd()) return;
    adHandler->ShowRewardedAd(&MenuController::ForcedAdWatched);
    menuSts = MenuStatus::forceAd;
}

void MenuController::ForcedAdWatched(bool /*finished*/) {
    CountWatchedVideo();
}

void MenuController::CountWatchedVideo() {
    GameStatistics& stats = GameData::Statistics();
    stats.SetTimesWatchedAd(stats.TimesWatchedAd() + 1);
}

// The number follows each call, but the flag lets only the first one restart the animation;
// otherwise each further point would throw the display back to its small size.
void MenuController::UpdateHighScore(int32_t hs) {
    if (highScoreText) highScoreText->SetText(std::to_string(hs));
    if (!newHighScore) {
        newHighScore = true;
        hsStart = GetScene().Clock().Time();
    }
}

void MenuController::OnFrame() {
    AnimateHighScore();
    Scene& scene = GetScene();
    if (scene.Service<Input>().BackReleased()) Back();
    // A scene about to be made again says nothing of where the player will be.
    if (!scene.ReloadPending()) scene.Service<AndroidBridge>().SetBackSteps(BackSteps());
}

bool MenuController::PausableRound() const {
    return pause && pause->Object().ActiveInHierarchy() && pause->InRound();
}

bool MenuController::OffMainPage() const {
    return pages && pages->Object().ActiveInHierarchy() &&
           pages->Page() != MenuPageSwitch::Pages::MAIN;
}

void MenuController::Back() {
    Scene& scene = GetScene();
    if (BackCloses* window = BackCloses::Topmost(scene)) {
        window->Close();
        return;
    }
    // Back from a question declines it: the offer is not paused under "PAUSED".
    if (menuSts == MenuStatus::retry) {
        Skip();
        return;
    }
    if (PausableRound()) {
        pause->Pause();
        return;
    }
    if (OffMainPage()) {
        pages->pageNum = 1;  // positional: 0 OPTIONS, 1 MAIN, 2 CHARACTER
        return;
    }
    scene.Service<AndroidBridge>().MoveTaskToBack();
}

int MenuController::BackSteps() {
    // In Back's order: a window over the offer closes before the offer is declined, and a
    // round counts the same whatever is shown over it (its PAUSED panel among them).
    shownWindows.clear();
    GetScene().FindComponents(shownWindows);
    int windows = 0;
    for (const BackCloses* window : shownWindows)
        if (window->Enabled()) ++windows;
    if (menuSts == MenuStatus::retry) return windows + 1;
    if (PausableRound()) return kRoundBackSteps;
    return windows + (OffMainPage() ? 1 : 0);
}

// k grows by 4 a second, so a change takes 0.25 s. At 0.125 s k is 0.5 and the display is halfway:
// 0.875 when shrinking, 1.0 when growing. The check against 0.75 ends the writes once the shrink
// has arrived.
void MenuController::AnimateHighScore() {
    if (hsStart == -1.0f || !highScore) return;
    const float k = (GetScene().Clock().Time() - hsStart) * 4.0f;
    Transform& display = highScore->GetTransform();
    if (!newHighScore && display.LocalScale().x != 0.75f)
        display.SetLocalScale(glm::vec3(SmoothStep(1.0f, 0.75f, k)));
    else if (newHighScore)
        display.SetLocalScale(glm::vec3(SmoothStep(0.75f, 1.25f, k)));
}

void MenuController::ToggleMusic() {
    // Without a music handler nothing is toggled and the label reads OFF.
    SetLabel(audioText, music && music->ToggleMusic() ? "MUSIC ON" : "MUSIC OFF");
}

void MenuController::ToggleSound() {
    SetLabel(soundText, music && music->ToggleSoundFx() ? "SOUND ON" : "SOUND OFF");
}

void MenuController::ToggleVibration() {
    SettingsStore& settings = GameData::Settings();
    const bool on = !settings.IsOn(Setting::VibrationEnabled);
    settings.Switch(Setting::VibrationEnabled, on);
    SetLabel(vibrationText, on ? "VIBRATION ON" : "VIBRATION OFF");
}

void MenuController::ToggleStore() {
    if (storeView) storeView->SetActive(!storeView->ActiveSelf());
}

void MenuController::HideStore() {
    SetShown(storeView, false);
}

void MenuController::RateUs() {
    // The bridge builds the "market://details?id=" link from the package the build was made for.
    AndroidBridge& bridge = GetScene().Service<AndroidBridge>();
    bridge.OpenStorePage();
    if (!bridge.HasStoreApp() && rateNote) rateNote->Show();
}

void MenuController::NewAchievementAquired() {
    SetShown(newAchievement, true);
}

void MenuController::HideNewAchievement() {
    SetShown(newAchievement, false);
}

void MenuController::NewPurchase() {
    if (!sounds.On()) return;
    // The sound was once drawn from a list; the draw stays so that a seeded run deals the
    // boxes it always dealt after a purchase.
    GetScene().Service<Random>().Range(0, 1);
    sounds.Play(SoundEffect::Purchase);
}

}  // namespace to
