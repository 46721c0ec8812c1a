// The round controller: starts, ends, resumes and closes rounds, keeps the game state the
// character reads, and is the one door to the round values held by the statistics.
#pragma once

#include <cstdint>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "round/MenuController.h"
#include "round/RetryCountdown.h"

namespace to {

class RoundPause;
class Spawner;

class Game final : public Component {
    TO_COMPONENT(Game)
  public:
    enum class GameState : int32_t { game = 0, menu = 1 };

    // The character's object; it carries the Character component.
    Ref<SceneObject> player;
    Ref<Spawner> spawner;
    // The in-round interface, shown only while a round is in play.
    Ref<SceneObject> GameCanvas;
    Ref<MenuController> Menu;
    // Cleared when a continue is granted: a round is continued at most once.
    bool allowRetry = true;
    Ref<RetryCountdown> retry;
    // Optional: a scene without it cannot be paused.
    Ref<RoundPause> pause;

    void Fields(FieldVisitor& f) override;

    void OnCreate() override;
    void OnFrame() override;

    bool StartGame();
    void ResetGame();
    void ResumeGame();
    void StartSpawn();
    void StopSpawn();
    void GameRoundOver();
    void UnCollideBoxes();
    void ClearBoxes();

    GameState CurrentGameState() const { return currentGameState; }
    // The round is paused or counting back in after a pause: taps are not jumps.
    bool PlayHeld() const;
    void SetCurrentGameState(GameState state) { currentGameState = state; }

    // The round values live in the statistics' current round, never here, so they address the
    // fresh round as soon as the old one has been closed.
    int32_t RoundScore() const;
    void SetRoundScore(int32_t value);
    int32_t CurrentCombo() const;
    // Also raises the round's best combo.
    void SetCurrentCombo(int32_t value);
    int32_t StackSize() const;
    void SetStackSize(int32_t value);
    int32_t Jumps() const;
    void SetJumps(int32_t value);
    int32_t PerfectJumps() const;
    void SetPerfectJumps(int32_t value);
    int32_t Credits() const;
    void SetCredits(int32_t value);

  private:
    GameState currentGameState = GameState::menu;
};

}  // namespace to
