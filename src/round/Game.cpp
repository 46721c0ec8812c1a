/*
 * Answers the menu's start, reset and resume events, and drives the spawner, the character and the
 * in-round canvas to match. A start zeroes the round's values and begins spawning. When the round
 * is over the menu decides what follows: a resume clears the boxes and counts back in at the same
 * stack height, while a reset books the round in the statistics and requests a scene reload.
 */
#include "round/Game.h"

#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/GameTags.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "play/Character.h"
#include "play/Spawner.h"
#include "round/RoundLog.h"
#include "round/RoundPause.h"

namespace to {

namespace {

GameStatistics::RoundData& Round() {
    return GameData::Statistics().Round();
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Game::Fields(FieldVisitor& f) {
    f("player", player);
    f("spawner", spawner);
    f("GameCanvas", GameCanvas);
    f("Menu", Menu);
    f("retry", retry);
    f("pause", pause);
}

void Game::OnCreate() {
    if (!Menu) {
        LogError("Game: the menu controller is not set");
        return;
    }
    // The events outlive neither side in a normal scene, but a handle keeps a stray call from
    // reaching a controller that is gone.
    Ref<Game> self(this);
    // The returned bool tells the menu whether to hide its buttons; false leaves them up.
    Menu->StartGameEvent.Add([self] { return self && self->StartGame(); });
    Menu->ResetGameEvent.Add([self] {
        if (self) self->ResetGame();
    });
    Menu->ResumeGameEvent.Add([self] {
        if (self) self->ResumeGame();
    });
    if (Menu->highScoreText)
        Menu->highScoreText->SetText(std::to_string(GameData::Statistics().HighScore()));
    SetShown(GameCanvas, false);
    currentGameState = GameState::menu;
}

bool Game::StartGame() {
    GameData::SessionData().ClearLastRound();
    SetRoundScore(0);
    SetCurrentCombo(0);
    SetStackSize(0);
    SetJumps(0);
    SetPerfectJumps(0);
    SetCredits(0);
    // Comes after the zeroing because it hands StackSize() to the spawner.
    StartSpawn();
    SetShown(GameCanvas, true);
    currentGameState = GameState::game;
    return true;
}

void Game::StartSpawn() {
    if (spawner) spawner->StartSpawn(StackSize());
}

void Game::StopSpawn() {
    if (spawner) spawner->StopSpawn();
}

// Without a retry left, or with no video to show, the menu closes the round inside this call, so
// ResetGame has already run when it returns.
void Game::GameRoundOver() {
    currentGameState = GameState::menu;
    if (Menu) Menu->GameRoundEnded(allowRetry);
}

void Game::UnCollideBoxes() {
    std::vector<SceneObject*> boxes;
    GetScene().FindAllWithTag(GameTags::Box, boxes);
    for (SceneObject* box : boxes)
        if (BoxCollider* collider = box->GetComponent<BoxCollider>()) collider->SetEnabled(false);
}

void Game::ClearBoxes() {
    std::vector<SceneObject*> boxes;
    GetScene().FindAllWithTag(GameTags::Box, boxes);
    // The list is gathered beforehand, so destroying boxes does not disturb the loop.
    for (SceneObject* box : boxes) GetScene().Destroy(*box);
}

void Game::ResumeGame() {
    UnCollideBoxes();
    ClearBoxes();
    currentGameState = GameState::game;
    // The stack size survives a continue: at 12 the character is put back at 12 * kLevelHeight,
    // centred on x and z.
    if (Character* character = player ? player->GetComponent<Character>() : nullptr)
        character->Reset(
            glm::vec3(0.0f, static_cast<float>(StackSize()) * Spawner::kLevelHeight, 0.0f));
    SetShown(GameCanvas, true);
    // From here the next round over brings no offer, and ResetGame reports the round as continued.
    allowRetry = false;
    Ref<Game> self(this);
    if (retry) {
        retry->StartCountdown([self] {
            if (self) self->StartSpawn();
        });
    } else {
        LogError("Game: no retry countdown set; play resumes at once");
        StartSpawn();
    }
}

void Game::ResetGame() {
    // A second close before the reload has taken effect would count the round twice.
    if (GetScene().ReloadPending()) return;
    SetShown(GameCanvas, false);
    const GameStatistics::RoundData& closing = GameData::Statistics().Round();
    RoundRecord entry = RoundRecord::Of(closing, !allowRetry);
    // Read before the round is folded in, which may make its score the record.
    GameData::SessionData().SetLastRound(
        {closing.Score(), closing.Credits(), closing.Score() > GameData::Statistics().HighScore()});
    GameData::Statistics().EndRound();
    // Records that a video was due, not that it played: ForceAd does nothing when none can be
    // shown.
    entry.forcedAd = GameData::SessionData().ShowForcedAd(!allowRetry);
    if (entry.forcedAd && Menu) Menu->ForceAd();
    // Runs that report their rounds give the scene a log; the game itself keeps none.
    if (RoundLog* log = GetScene().Get<RoundLog>()) log->Closed(entry);
    GetScene().RequestReload();
}

bool Game::PlayHeld() const {
    return pause && pause->Holding();
}

void Game::OnFrame() {
    // Holds on every frame past the record; the menu rewrites the number each time but starts its
    // animation only once.
    if (RoundScore() > GameData::Statistics().HighScore() && Menu)
        Menu->UpdateHighScore(RoundScore());
}

int32_t Game::RoundScore() const {
    return Round().Score();
}
void Game::SetRoundScore(int32_t value) {
    Round().SetScore(value);
}
int32_t Game::CurrentCombo() const {
    return Round().Combo();
}
void Game::SetCurrentCombo(int32_t value) {
    Round().SetCombo(value);
}
int32_t Game::StackSize() const {
    return Round().Stack();
}
// StartSpawn and the height of a resumed character both follow from this value.
void Game::SetStackSize(int32_t value) {
    Round().SetStack(value);
}
int32_t Game::Jumps() const {
    return Round().Jumps();
}
void Game::SetJumps(int32_t value) {
    Round().SetJumps(value);
}
int32_t Game::PerfectJumps() const {
    return Round().PerfectJumps();
}
void Game::SetPerfectJumps(int32_t value) {
    Round().SetPerfectJumps(value);
}
int32_t Game::Credits() const {
    return Round().Credits();
}
// Shows in the menu's coin label, which adds it to the balance: 100 stored and 7 here read 107.
void Game::SetCredits(int32_t value) {
    Round().SetCredits(value);
}

}  // namespace to
