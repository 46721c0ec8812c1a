#include "round/RoundPause.h"

#include <utility>

#include "audio/MusicHandler.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "play/Character.h"
#include "round/Game.h"
#include "round/MenuController.h"
#include "round/ResumeTiming.h"
#include "round/RetryCountdown.h"

namespace to {

void RoundPause::Fields(FieldVisitor& f) {
    f("game", game);
    f("menu", menu);
    f("countdown", countdown);
    f("panel", panel);
    f("pauseButton", pauseButton);
    f("hideWhileHeld", hideWhileHeld);
}

void RoundPause::OnCreate() {
    On("Pause", [this] { Pause(); });
    On("Resume", [this] { Resume(); });
    On("Home", [this] { Home(); });
    Show(panel, false);
}

void RoundPause::OnDestroy() {
    // A round closed while paused (the scene reloads): the next scene must not inherit a
    // stopped clock or silent music.
    if (Holding()) GetScene().Clock().SetTimeScale(1.0f);
    if (MusicHandler* music = Music(); music && (Holding() || musicHeldForFocus))
        music->SetHeld(false);
}

bool RoundPause::InRound() const {
    if (!menu || GetScene().ReloadPending()) return false;
    using Status = MenuController::MenuStatus;
    const Status s = menu->menuSts;
    return s == Status::game || s == Status::retry || s == Status::rewardAd;
}

bool RoundPause::CharacterInPlay() const {
    if (!game || game->CurrentGameState() != Game::GameState::game || !game->player) return false;
    const Character* character = game->player->GetComponent<Character>();
    return character && !character->dead;
}

MusicHandler* RoundPause::Music() const {
    return MusicHandler::Find(GetScene());
}

void RoundPause::Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void RoundPause::OnFrame() {
    const Input& input = GetScene().Service<Input>();
    const bool away = input.FocusLost() || !input.Focused();
    if (away && InRound()) {
        Pause();
    } else if (!InRound() && !Holding() && !input.Focused() && !musicHeldForFocus) {
        // Only while the player is really away: a focus that came back within the frame has
        // nothing to hold, and a hold taken here must not outlive the menu.
        if (MusicHandler* music = Music()) {
            music->SetHeld(true);
            musicHeldForFocus = true;
        }
    }
    // Released whatever the round does meanwhile: a round started in the frame focus came back
    // would otherwise play in silence to its end.
    if (input.Focused() && musicHeldForFocus) {
        if (MusicHandler* music = Music()) music->SetHeld(false);
        musicHeldForFocus = false;
    }
    ShowPauseButton();
}

void RoundPause::ShowPauseButton() {
    Show(pauseButton, state == State::Running && InRound() && game &&
                          game->CurrentGameState() == Game::GameState::game);
}

void RoundPause::Pause() {
    if (state == State::Paused || !InRound()) return;
    if (countdown) {
        // Counting in or counting a continue in: whatever its "GO" would have done waits for
        // the next one.
        if (std::function<void()> go = countdown->Cancel()) interrupted = std::move(go);
    }
    state = State::Paused;
    GetScene().Clock().SetTimeScale(0.0f);
    if (MusicHandler* music = Music()) music->SetHeld(true);
    musicHeldForFocus = false;
    Show(panel, true);
    Show(pauseButton, false);
    ShowHeldLabels(false);
    // One question at a time: the offer waits, timer and all, behind the pause.
    if (OnOffer()) Show(menu->retryBtn, false);
}

bool RoundPause::OnOffer() const {
    return menu && menu->menuSts == MenuController::MenuStatus::retry;
}

void RoundPause::ShowHeldLabels(bool shown) {
    for (const Ref<SceneObject>& label : hideWhileHeld) Show(label, shown);
}

void RoundPause::Home() {
    if (state != State::Paused || !menu) return;
    // Closed as a declined continue closes it: the round counts, no offer. The reload this asks
    // for gives the clock and the music back (OnDestroy).
    interrupted = {};
    if (countdown) countdown->Cancel();
    menu->EndRound();
}

void RoundPause::Resume() {
    if (state != State::Paused) return;
    Show(panel, false);
    // A continue granted while paused started its countdown on the stopped clock.
    std::function<void()> later = countdown ? countdown->Cancel() : nullptr;
    std::function<void()> earlier = std::exchange(interrupted, {});
    if (!countdown || (!CharacterInPlay() && !earlier && !later)) {
        Go();
        if (earlier) earlier();
        if (later) later();
        return;
    }
    // The box that was coming is put where a tap within a reaction time after "GO" lands it;
    // it stands there through the count, so the player sees what is coming.
    const float frame = GetScene().Clock().UnscaledDeltaTime();
    ResumeTiming::Apply(GetScene(),
                        ResumeTiming::ShiftFor(GetScene(), frame > 0.0f ? frame : 1.0f / 60.0f));
    state = State::CountingIn;
    Ref<RoundPause> self(this);
    countdown->StartCountdown(
        [self, earlier = std::move(earlier), later = std::move(later)] {
            if (self) self->Go();
            if (earlier) earlier();
            if (later) later();
        },
        RetryCountdown::Timebase::Real);
}

void RoundPause::Go() {
    state = State::Running;
    if (OnOffer()) Show(menu->retryBtn, true);
    GetScene().Clock().SetTimeScale(1.0f);
    if (MusicHandler* music = Music()) music->SetHeld(false);
    ShowHeldLabels(true);
    ShowPauseButton();
}

}  // namespace to
