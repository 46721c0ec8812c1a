// The round controller with the menu: start, the continue path, the close with its ad pacing
// over several reloaded rounds, and the live high-score check.
#include "round/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoundSceneFixture.h"
#include "data/GameData.h"
#include "data/SettingsKeys.h"

namespace to {
namespace {

using Result = VideoAdService::ShowResult;
using Status = MenuController::MenuStatus;

class GameTest : public RoundSceneFixture {};

TEST_F(GameTest, StartGameZeroesTheRoundAndHandsOverToThePlayer) {
    Load();
    GameStatistics::RoundData& round = GameData::Statistics().Round();
    round.SetScore(7);
    round.SetCombo(3);
    round.SetStack(4);
    round.SetJumps(5);
    round.SetPerfectJumps(2);
    round.SetCredits(9);
    Child("/Menu/Store").SetActive(true);

    EXPECT_EQ(TheGame().CurrentGameState(), Game::GameState::menu);
    EXPECT_FALSE(Child("/GameCanvas").ActiveSelf());
    Menu().StartGame();

    EXPECT_EQ(TheGame().CurrentGameState(), Game::GameState::game);
    EXPECT_EQ(Menu().menuSts, Status::game);
    for (int v : {TheGame().RoundScore(), TheGame().CurrentCombo(), TheGame().StackSize(),
                  TheGame().Jumps(), TheGame().PerfectJumps(), TheGame().Credits()})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(TheSpawner().spwn);
    EXPECT_TRUE(Child("/GameCanvas").ActiveSelf());
    EXPECT_FALSE(Child("/Menu/Buttons").ActiveSelf());
    EXPECT_FALSE(Child("/Menu/Store").ActiveSelf());
    EXPECT_FALSE(Child("/Menu/NewAchievement").ActiveSelf());
    EXPECT_EQ(scene.Find("Player")->GetComponent<StartGameProbe>()->received, 1);
}

TEST_F(GameTest, TheRoundValuesAreTheStatisticsRound) {
    Load();
    TheGame().SetCurrentCombo(4);
    TheGame().SetCurrentCombo(1);
    TheGame().SetCredits(3);
    EXPECT_EQ(GameData::Statistics().Round().Combo(), 1);
    EXPECT_EQ(GameData::Statistics().Round().BestCombo(), 4);
    EXPECT_EQ(GameData::Statistics().Round().Credits(), 3);
}

TEST_F(GameTest, AContinueClearsMovingBoxesPutsTheCharacterOnTopAndResumesAtGo) {
    Load();
    Menu().StartGame();
    StepSeconds(2.0f);  // the spawner has launched boxes by now
    std::vector<SceneObject*> moving;
    scene.FindAllWithTag("box", moving);
    ASSERT_FALSE(moving.empty());
    SceneObject& stacked = scene.CreateObject("Stacked");
    stacked.SetTag("stack");
    TheGame().SetStackSize(3);
    TheGame().SetRoundScore(12);
    // The knock stops the spawner; two seconds later the character reports the round over.
    TheSpawner().StopSpawn();
    TheGame().GameRoundOver();
    ASSERT_EQ(Menu().menuSts, Status::retry);

    TakeContinue(Result::Skipped);  // a skipped video still buys the continue
    EXPECT_EQ(scene.FindWithTag("box"), nullptr);
    EXPECT_EQ(scene.FindWithTag("stack"), &stacked);
    const glm::vec3 at = scene.Find("Player")->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 1e-6f);
    EXPECT_NEAR(at.y, 3 * 1.3f, 1e-5f);
    EXPECT_NEAR(at.z, 0.0f, 1e-6f);
    EXPECT_EQ(TheGame().CurrentGameState(), Game::GameState::game);
    EXPECT_FALSE(TheGame().allowRetry);
    EXPECT_TRUE(Child("/GameCanvas").ActiveSelf());
    EXPECT_EQ(TheGame().RoundScore(), 12);
    EXPECT_EQ(GameData::Statistics().TimesWatchedAd(), 1);

    // Nothing moves during the countdown; at "GO" the spawner resumes at the stack's height and
    // sends its pending box at once.
    StepSeconds(1.3f);
    EXPECT_FALSE(TheSpawner().spwn);
    EXPECT_EQ(scene.FindWithTag("box"), nullptr);
    StepSeconds(0.1f);
    EXPECT_TRUE(TheSpawner().spwn);
    std::vector<SceneObject*> launched;
    scene.FindAllWithTag("box", launched);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_NEAR(launched[0]->GetTransform().Position().y, 0.65f + 3 * 1.3f, 1e-4f);

    // Lost again: no second offer, the round closes at once.
    ads.ClearCalls();
    TheSpawner().StopSpawn();
    TheGame().GameRoundOver();
    EXPECT_EQ(ads.Calls().size(), 0u) << "no video is even asked about";
    EXPECT_TRUE(scene.ReloadPending());
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), 1);
}

TEST_F(GameTest, AContinueAfterTheFirstBoxPutsTheCharacterAtTheFoot) {
    Load();
    scene.Find("Player")->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    StartAndLose();
    TakeContinue();
    EXPECT_EQ(scene.Find("Player")->GetTransform().Position(), glm::vec3(0.0f));
}

struct HighScoreCase {
    int stored, score;
    bool isNew;
};

class GameHighScoreTest : public RoundSceneFixture,
                          public ::testing::WithParamInterface<HighScoreCase> {};

TEST_P(GameHighScoreTest, OnlyAScoreAboveTheStoredRecordIsANewHighScore) {
    const HighScoreCase& c = GetParam();
    store.SetInt(SettingsKeys::HighScore, c.stored);
    Load();
    Text& label = *Menu().highScoreText;
    EXPECT_EQ(label.GetText(), std::to_string(c.stored));
    Menu().StartGame();
    TheGame().SetRoundScore(c.score);
    Step();
    EXPECT_EQ(Menu().newHighScore, c.isNew);
    EXPECT_EQ(label.GetText(), std::to_string(c.isNew ? c.score : c.stored));
    if (!c.isNew) {
        StepSeconds(0.5f);
        EXPECT_NEAR(Child("/Menu/HighScore").GetTransform().LocalScale().x, 0.75f, 1e-5f)
            << "the display shrinks at the start of a round";
        return;
    }
    // Later frames only move the number; the grow animation began on the first.
    const float started = Menu().hsStart;
    TheGame().SetRoundScore(c.score + 5);
    StepSeconds(0.5f);
    EXPECT_EQ(Menu().hsStart, started);
    EXPECT_EQ(label.GetText(), std::to_string(c.score + 5));
    EXPECT_NEAR(Child("/Menu/HighScore").GetTransform().LocalScale().x, 1.25f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Scores, GameHighScoreTest,
                         ::testing::Values(HighScoreCase{10, 10, false},
                                           HighScoreCase{10, 11, true}, HighScoreCase{0, 0, false},
                                           HighScoreCase{0, 1, true}, HighScoreCase{10, 3, false}));

struct PacingCase {
    // One letter a round, each closed through the reloaded scene: 'S' the continue offer is
    // skipped, 'C' the round is continued and then lost again, 'N' no video can be shown when
    // it ends.
    const char* rounds;
    // The rounds (from 1) after which a forced video is shown.
    std::vector<int> forced;
};

class GamePacingTest : public RoundSceneFixture, public ::testing::WithParamInterface<PacingCase> {
  protected:
    std::vector<int> PlayRounds(const std::string& rounds) {
        std::vector<int> forced;
        for (size_t i = 0; i < rounds.size(); ++i) {
            const char kind = rounds[i];
            ads.SetReady(kind != 'N');
            ads.ClearCalls();
            StartAndLose();
            if (kind == 'S') Menu().Skip();
            if (kind == 'C') {
                TakeContinue();
                StepSeconds(1.5f);
                TheSpawner().StopSpawn();
                TheGame().GameRoundOver();
            }
            int shows = 0;
            for (const std::string& c : ads.Calls()) shows += c == "Show(rewardedVideo)";
            if (shows > (kind == 'C' ? 1 : 0)) forced.push_back(static_cast<int>(i) + 1);
            // The forced video answers only after the reload has replaced the controller that
            // asked for it; it must still be counted.
            Step();
            ads.Answer(Result::Finished);
            Step();
        }
        return forced;
    }
};

TEST_P(GamePacingTest, AForcedVideoFollowsEveryFifthClosedRoundAndAContinueRestartsTheCount) {
    const PacingCase& c = GetParam();
    Load();
    const int loadsBefore = scene.LoadCount();
    EXPECT_EQ(PlayRounds(c.rounds), c.forced);
    const std::string rounds = c.rounds;
    const int continues = static_cast<int>(std::count(rounds.begin(), rounds.end(), 'C'));
    const int total = static_cast<int>(rounds.size());
    EXPECT_EQ(scene.LoadCount() - loadsBefore, total) << "one reload per closed round";
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), total);
    EXPECT_EQ(GameData::Statistics().TimesWatchedAd(),
              continues + static_cast<int>(c.forced.size()));
}

INSTANTIATE_TEST_SUITE_P(Rounds, GamePacingTest,
                         ::testing::Values(PacingCase{"SSSSSSSSSS", {5, 10}},
                                           PacingCase{"SSCSSSSS", {8}},
                                           PacingCase{"SSSSCSSSSS", {10}},
                                           // Due after the fifth, but no video can be shown:
                                           // dropped, and the count starts again.
                                           PacingCase{"SSSSNSSSSS", {10}}),
                         [](const ::testing::TestParamInfo<PacingCase>& test) {
                             return std::string(test.param.rounds);
                         });

}  // namespace
}  // namespace to
