/*
 * Ties the game to the app: registers component types, sets up player data, lets an optional auto
 * player act before each frame and reports the rounds. The round log links these steps: OnStart
 * offers it to the scene, WantsToStop counts it and WriteReport lists it. Until OnStart has run,
 * `services` and `autoPlayer` are null, which WriteReport and BeforeFrame allow for.
 */
#include "round/TallOrderGame.h"

#include "audio/AudioComponents.h"
#include "data/GameData.h"
#include "fx/FxComponents.h"
#include "menu/MenuComponents.h"
#include "platform/app/AppServices.h"
#include "platform/app/PlatformComponents.h"
#include "platform/scene/Scene.h"
#include "play/PlayComponents.h"
#include "round/Game.h"
#include "round/RoundComponents.h"

namespace to {
namespace {

// ordered_json keeps the keys as inserted, so moving a pair changes the report's text.
nlohmann::ordered_json RoundJson(const RoundLog::Round& r) {
    return {{"score", r.score},         {"stack", r.stack},
            {"jumps", r.jumps},         {"perfectJumps", r.perfectJumps},
            {"credits", r.credits},     {"bestCombo", r.bestCombo},
            {"continued", r.continued}, {"forcedAd", r.forcedAd}};
}

}  // namespace

void TallOrderGame::RegisterComponents(ComponentRegistry& registry) {
    RegisterPlatformComponents(registry);
    RegisterRoundComponents(registry);
    RegisterPlayComponents(registry);
    RegisterMenuComponents(registry);
    RegisterFxComponents(registry);
    RegisterAudioComponents(registry);
}

void TallOrderGame::OnStart(AppServices& s) {
    services = &s;
    // Player data is built before the first scene component can ask for it, on the real store.
    GameData::Configure(*s.store, *s.clock);
    GameData::Start();
    s.scene->Provide<RoundLog>(&log);
    if (s.options->autoplay)
        autoPlayer =
            std::make_unique<AutoPlayer>(s.options->autoplaySkill, s.options->seed.value_or(1));
}

void TallOrderGame::BeforeFrame(AppServices& s) {
    if (autoPlayer) autoPlayer->BeforeFrame(*s.scene, *s.input);
}

bool TallOrderGame::WantsToStop(const AppServices& s) const {
    // Zero sets no limit; with 3, the run goes on at counts 0 to 2 and asks to stop from 3 on.
    return s.options->rounds > 0 && static_cast<int64_t>(log.Count()) >= s.options->rounds;
}

void TallOrderGame::WriteReport(nlohmann::ordered_json& report) const {
    nlohmann::ordered_json rounds = nlohmann::ordered_json::array();
    for (const RoundLog::Round& r : log.Rounds()) rounds.push_back(RoundJson(r));
    report["rounds"] = std::move(rounds);

    // The round still in play when the run ended, if any: its values so far.
    nlohmann::ordered_json current = nullptr;
    if (services && services->scene) {
        Game* game = services->scene->FindComponent<Game>();
        // Outside the game state, a score or stack above zero still counts as a round under way;
        // with both at zero "current" stays null.
        if (game && (game->CurrentGameState() == Game::GameState::game || game->RoundScore() > 0 ||
                     game->StackSize() > 0)) {
            const auto& round = GameData::Statistics().Round();
            RoundLog::Round r;
            r.score = round.Score();
            r.stack = round.Stack();
            r.jumps = round.Jumps();
            r.perfectJumps = round.PerfectJumps();
            r.credits = round.Credits();
            r.bestCombo = round.BestCombo();
            // A continue is read from allowRetry being off. forcedAd keeps its false, as that is
            // settled only when a round closes.
            r.continued = !game->allowRetry;
            current = RoundJson(r);
        }
    }
    report["current"] = std::move(current);
}

}  // namespace to
