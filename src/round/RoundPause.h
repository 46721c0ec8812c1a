// Pausing a round: losing focus, the back key or the pause button stop the game's time, the
// spawner and the music and show "PAUSED" with a play control, a way home and the sound
// switches; playing on counts 3-2-1-GO on real time before anything moves again, so no
// interruption can knock the character off.
// Outside a round a loss of focus only holds the music until focus comes back.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class Game;
class MenuController;
class MusicHandler;
class RetryCountdown;

class RoundPause final : public Component {
    TO_COMPONENT(RoundPause)
  public:
    enum class State { Running, Paused, CountingIn };

    Ref<Game> game;
    Ref<MenuController> menu;
    Ref<RetryCountdown> countdown;
    // The "PAUSED" panel with its play control, shown while paused.
    Ref<SceneObject> panel;
    // The in-round pause control, shown while a round runs.
    Ref<SceneObject> pauseButton;
    // Hidden while paused and counting in: labels that would stand frozen mid-animation where
    // "PAUSED" and the count-in numbers are (the combo and the points just scored).
    std::vector<Ref<SceneObject>> hideWhileHeld;

    void Fields(FieldVisitor& f) override;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    // A round is under way: in play, its character falling, its continue offer on screen, or
    // continued after a video.
    bool InRound() const;
    State CurrentState() const { return state; }
    // Paused or counting back in: taps are not jumps and nothing of the round moves.
    bool Holding() const { return state != State::Running; }

    // Ignored outside a round and while already paused; counting in is interrupted.
    void Pause();
    // From the pause only: counts in before play goes on, or goes on at once when nothing would
    // move at "GO" anyway (the continue offer, a character already knocked off).
    void Resume();
    // From the pause only: ends the round for good and goes back to the menu.
    void Home();

  private:
    void Go();
    bool CharacterInPlay() const;
    // The continue offer is the question on screen.
    bool OnOffer() const;
    MusicHandler* Music() const;
    void Show(const Ref<SceneObject>& object, bool shown);
    // Only while a round is played: not on the offer, not while paused or counting in.
    void ShowPauseButton();
    void ShowHeldLabels(bool shown);

    State state = State::Running;
    // What was left to do at the "GO" of a countdown that a pause interrupted (the continue's
    // start of spawning, or an earlier count-in); run at the next "GO".
    std::function<void()> interrupted;
    bool musicHeldForFocus = false;
};

}  // namespace to
