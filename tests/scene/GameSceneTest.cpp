// The shipped game scene: the names, tags, layers and links the components rely on, and whole
// rounds through it, tapped at the moments the scene's own curves say a box can be landed on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/MusicHandler.h"
#include "audio/SoundFxHandler.h"
#include "data/GameData.h"
#include "fx/CharacterLook.h"
#include "fx/ColorModifier.h"
#include "fx/MaterialBlink.h"
#include "fx/ParticleFx.h"
#include "menu/MenuDrag.h"
#include "menu/MenuPageSwitch.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/Box.h"
#include "play/BoxAppear.h"
#include "play/CameraMover.h"
#include "play/Character.h"
#include "play/CoinCollect.h"
#include "play/Spawner.h"
#include "play/Stack.h"
#include "round/Game.h"
#include "round/MenuController.h"
#include "support/TestWorld.h"

namespace to {
namespace {

bool IsAncestor(const SceneObject& ancestor, const SceneObject* o) {
    for (; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

class GameSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.Load(&error)) << error;
    }

    Scene& S() { return world.GetScene(); }
    Game& TheGame() { return *S().FindComponent<Game>(); }
    Character& Player() { return *S().FindWithTag("Player")->GetComponent<Character>(); }

    // Seconds from the start of a jump until the feet pass `height` above where it began,
    // read off the scene's jump curve: on the way up, or on the way down.
    float JumpTime(float height, bool down) {
        const Character& c = Player();
        float last = 0.0f;
        for (int i = 1; i <= 1000; ++i) {
            const float u = static_cast<float>(i) / 1000.0f;
            const float y = c.jumpCurve.Evaluate(u);
            if (down ? (last >= height && y < height) : (last < height && y >= height))
                return u * c.jumpLength;
            last = y;
        }
        return -1.0f;
    }
    float DescentToBoxTop() { return JumpTime(Spawner::kLevelHeight, true); }

    // The box the character is waiting for: the moving one launched first.
    Box* NextBox() {
        std::vector<SceneObject*> boxes;
        S().FindAllWithTag("box", boxes);
        Box* best = nullptr;
        for (SceneObject* o : boxes)
            if (Box* b = o->GetComponent<Box>(); b && b->inMove)
                if (!best ||
                    b->journeyTime - b->journeyProgress < best->journeyTime - best->journeyProgress)
                    best = b;
        return best;
    }

    // Taps when a jump started now would come down on the box as it reaches the axis, and
    // steps until `landings` boxes are stacked or the character is knocked off.
    void PlayPerfectly(int landings, int maxFrames) {
        const float descent = DescentToBoxTop();
        ASSERT_GT(descent, 0.0f);
        const int start = TheGame().StackSize();
        for (int i = 0; i < maxFrames && TheGame().StackSize() < start + landings; ++i) {
            ASSERT_FALSE(Player().dead) << "knocked off at stack " << TheGame().StackSize();
            Box* box = NextBox();
            if (box && !Player().isJumping) {
                // The jump takes its first step in the frame of the tap.
                const float ahead =
                    (box->journeyProgress + descent - TestWorld::kDt) / box->journeyTime;
                const float distance = Spawner::kLaunchDistance *
                                       (1.0f - std::min(1.0f, box->movement.Evaluate(ahead)));
                if (distance < 0.25f * Stack::kPerfectDistance) {
                    world.Tap();
                    continue;
                }
            }
            world.Step();
        }
    }

    TestWorld world{7};
};

TEST_F(GameSceneTest, TheSceneKeepsTheContractOfItsComponents) {
    Scene& s = S();
    for (const char* layer : {"box", "stack", "coin", "character"})
        EXPECT_GE(s.LayerIndex(layer), 0) << layer;

    SceneObject* player = s.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Layer(), s.LayerIndex("character"));
    const Character& c = *player->GetComponent<Character>();
    EXPECT_TRUE(c.anims && c.game && c.startCube);
    for (const char* state : {"StartPan", "Idle", "Combo", "Barrelroll", "Backflip"})
        EXPECT_TRUE(c.anims->HasState(state)) << state;
    const RigidBody* body = player->GetComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Constraints(), RigidBody::kFreezeAll);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_NE(player->GetComponent<BoxCollider>(), nullptr);
    EXPECT_NE(player->GetComponent<AudioPlayer>(), nullptr);
    EXPECT_NE(player->GetComponent<SoundFxHandler>(), nullptr);
    const CharacterLook* look = player->GetComponentInChildren<CharacterLook>();
    ASSERT_NE(look, nullptr);
    SceneObject* model = look->Object().FindChild(CharacterLook::kModelChild);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(model->GetComponent<MeshRenderer>()->mesh, "character");
    EXPECT_NE(c.startCube->GetComponent<BoxAppear>(), nullptr);
    EXPECT_NE(c.startCube->Layer(), s.LayerIndex("box"));

    const Game& game = TheGame();
    EXPECT_TRUE(game.player && game.spawner && game.GameCanvas && game.Menu && game.retry);
    const MenuController& menu = *game.Menu;
    EXPECT_TRUE(menu.menuButtons && menu.highScore && menu.highScoreText && menu.audioText &&
                menu.soundText && menu.newAchievement && menu.retryBtn && menu.retryTimerSlider &&
                menu.storeView);
    EXPECT_FALSE(menu.debugRetry);
    SceneObject& menuObject = menu.Object();
    EXPECT_EQ(menuObject.Tag(), "MenuController");
    EXPECT_NE(menuObject.GetComponent<AudioPlayer>(), nullptr);
    EXPECT_NE(menuObject.GetComponent<SoundFxHandler>(), nullptr);
    const MenuPageSwitch* pages = s.FindComponent<MenuPageSwitch>();
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(IsAncestor(menuObject, &pages->Object()));
    ASSERT_TRUE(pages->drag);
    EXPECT_TRUE(IsAncestor(pages->drag->Object(), &pages->Object()));

    const Spawner& spawner = *game.spawner;
    EXPECT_FALSE(spawner.debug);
    EXPECT_TRUE(spawner.box && spawner.coin && spawner.stack && spawner.game && spawner.spawnCoins);
    const Stack& stack = *spawner.stack;
    EXPECT_TRUE(stack.game && stack.scoreEffects && stack.comboEffect);
    EXPECT_NE(stack.Object().GetComponent<AudioPlayer>(), nullptr);
    EXPECT_NE(stack.Object().GetComponent<SoundFxHandler>(), nullptr);

    const CameraMover* mover = s.FindComponent<CameraMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(Camera::Main(s), mover->Object().GetComponent<Camera>());
    EXPECT_TRUE(mover->stack && mover->pages);

    const ColorModifier* background = s.FindComponent<ColorModifier>();
    ASSERT_NE(background, nullptr);
    const Image* gradient = background->Object().GetComponent<Image>();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->material, "Gradient");
    EXPECT_FALSE(gradient->raycastTarget);
    EXPECT_LT(Canvas::Of(background->Object())->sortOrder, 0);

    SceneObject* music = s.Find("MusicHandler");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(MusicHandler::Find(s), music->GetComponent<MusicHandler>());
    EXPECT_TRUE(music->GetComponent<AudioPlayer>()->loop);
    EXPECT_NE(s.Find("MenuCoin"), nullptr);
}

TEST_F(GameSceneTest, TheTemplatesCarryWhatTheirCopiesNeed) {
    Scene& s = S();
    const Spawner& spawner = *TheGame().spawner;
    SceneObject* box = spawner.box.Instantiate(s, glm::vec3(10.0f, 0.65f, 0.0f), glm::quat());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Tag(), "box");
    EXPECT_EQ(box->Layer(), s.LayerIndex("box"));
    const Box* b = box->GetComponent<Box>();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->canvas && b->stackTextLeft && b->stackTextRight);
    EXPECT_FALSE(b->canvas->ActiveSelf());
    // The labels are drawn on the two sides the camera sees (+z and +x), just off the faces,
    // facing out and reading left to right from outside, each within its face.
    const Canvas* labels = b->canvas->GetComponent<Canvas>();
    ASSERT_NE(labels, nullptr);
    EXPECT_TRUE(labels->InWorld());
    struct Side {
        const Text* label;
        glm::vec3 outwards, reading;
    };
    for (const Side& side : {Side{b->stackTextLeft.Get(), {0, 0, 1}, {1, 0, 0}},
                             Side{b->stackTextRight.Get(), {1, 0, 0}, {0, 0, -1}}}) {
        const Transform& t = side.label->GetTransform();
        const RectTransform* rect = side.label->Rect();
        ASSERT_NE(rect, nullptr);
        // Laid out first: the layout owns the label's local x and y.
        const glm::vec3 scale = t.LossyScale();
        const glm::vec2 half =
            glm::vec2(rect->RectWidth() * scale.x, rect->RectHeight() * scale.y) * 0.5f;
        EXPECT_GT(side.label->fontSize * scale.y, 0.3f) << "readable from the camera";
        const glm::vec3 offset = t.Position() - box->GetTransform().Position();
        const float height = glm::dot(offset, side.outwards);
        EXPECT_GT(height, 1.0f);
        EXPECT_LT(height, 1.05f);
        EXPECT_LE(std::abs(glm::dot(offset, side.reading)) + half.x, 1.0f + 1e-4f);
        EXPECT_LE(std::abs(offset.y) + half.y, 0.5f * Spawner::kLevelHeight + 1e-4f);
        EXPECT_LT(glm::length(t.Rotation() * glm::vec3(0, 0, 1) - side.outwards), 1e-4f);
        EXPECT_LT(glm::length(t.Rotation() * glm::vec3(1, 0, 0) - side.reading), 1e-4f);
    }
    EXPECT_GT(b->movement.KeyCount(), 0u);
    // The character stands on a box's top: the collider is as tall as a stack level.
    ASSERT_NE(box->GetComponent<BoxCollider>(), nullptr);
    EXPECT_FLOAT_EQ(box->GetComponent<BoxCollider>()->Size().y, Spawner::kLevelHeight);
    EXPECT_NE(box->GetComponent<MaterialBlink>(), nullptr);
    EXPECT_NE(box->GetComponent<RigidBody>(), nullptr);

    SceneObject* coin = spawner.coin.Instantiate(s, glm::vec3(0.0f), glm::quat());
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->GetComponent<CoinCollect>(), nullptr);
    int coinColliders = 0;
    for (SceneObject* part : coin->Children())
        if (part->GetComponent<BoxCollider>() && part->Layer() == s.LayerIndex("coin"))
            ++coinColliders;
    EXPECT_EQ(coinColliders, 1);

    SceneObject* burst = spawner.stack->comboEffect.Instantiate(s, glm::vec3(0.0f), glm::quat());
    ASSERT_NE(burst, nullptr);
    const ParticleFx* fx = burst->GetComponent<ParticleFx>();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->particlePrefabSmall && fx->particlePrefabMedium && fx->particleBigSquare);
}

TEST_F(GameSceneTest, EveryBoxCanBeReachedInTimeAndTheLandingWindowIsHumanSized) {
    const Character& c = Player();
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, c.jumpCurve.Evaluate(static_cast<float>(i) / 100.0f));
    EXPECT_GT(peak, Spawner::kLevelHeight);
    EXPECT_NEAR(c.jumpCurve.Evaluate(1.0f), 0.0f, 1e-4f);

    // A box knocks the character while the feet are below its centre and it is within the
    // character's query box; it is landed on when the feet come down through its top.
    const float rise = JumpTime(0.5f * Spawner::kLevelHeight, false);
    const float descent = DescentToBoxTop();
    ASSERT_GT(rise, 0.0f);
    EXPECT_GT(descent - rise, 0.25f);

    const Spawner& spawner = *TheGame().spawner;
    SceneObject* box = spawner.box.Instantiate(S(), glm::vec3(10.0f, 0.65f, 0.0f), glm::quat());
    ASSERT_NE(box, nullptr);
    const float reach =
        Character::kQueryHalfExtents.x + 0.5f * box->GetComponent<BoxCollider>()->Size().x;
    const Curve& movement = box->GetComponent<Box>()->movement;
    float inReach = 1.0f;
    for (int i = 0; i <= 1000; ++i)
        if (Spawner::kLaunchDistance *
                (1.0f - movement.Evaluate(static_cast<float>(i) / 1000.0f)) <=
            reach) {
            inReach = static_cast<float>(i) / 1000.0f;
            break;
        }
    // The closest arrivals come 0.42 s apart, the slowest journey is 1.4 s: a character that
    // landed on one box as it arrived is off the ground before the next one is in reach.
    const float slowestJourney = 1.4f;
    EXPECT_LT(rise + (1.0f - inReach) * slowestJourney, 0.42f);
}

TEST_F(GameSceneTest, ThePlayButtonStartsARoundAndTimedTapsLandPerfectly) {
    ASSERT_TRUE(world.Click("StartGame"));
    EXPECT_EQ(TheGame().CurrentGameState(), Game::GameState::game);
    PlayPerfectly(12, 60 * 40);
    EXPECT_EQ(TheGame().StackSize(), 12);
    EXPECT_EQ(TheGame().PerfectJumps(), 12);
    EXPECT_EQ(TheGame().RoundScore(), 1 + 2 + 3 + 4 + 5 * 8);
    EXPECT_FALSE(Player().dead);
}

TEST_F(GameSceneTest, TheTightestRhythmOfAFullDifficultyStackCanStillBePlayed) {
    // The launch rule reaches its hardest at 100 stacked boxes; a player tapping the moment a
    // jump would come down on each box as it arrives is never knocked off on the way there.
    ASSERT_TRUE(world.Click("StartGame"));
    PlayPerfectly(130, 60 * 200);
    EXPECT_EQ(TheGame().StackSize(), 130);
    EXPECT_EQ(TheGame().PerfectJumps(), 130);
}

// Seconds before (-) or after (+) the tap whose jump comes down on the first box as it
// arrives, and what the tap earns.
struct TapCase {
    float offset;
    bool knocked;
    bool perfect;
};

class GameSceneTapTest : public GameSceneTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(GameSceneTapTest, AKnockIsATapTooEarlyOrTooLateAndAPerfectOneIsOnTheBeat) {
    const TapCase c = GetParam();
    ASSERT_TRUE(world.Click("StartGame"));
    const float descent = DescentToBoxTop();
    bool tapped = false;
    for (int i = 0; i < 60 * 3 && !tapped; ++i) {
        SceneObject* o = S().FindWithTag("box");
        Box* box = o ? o->GetComponent<Box>() : nullptr;
        if (box && !Player().isJumping &&
            box->journeyTime - box->journeyProgress <= descent - TestWorld::kDt - c.offset) {
            world.Tap();
            tapped = true;
        } else {
            world.Step();
        }
    }
    ASSERT_TRUE(tapped);
    world.StepSeconds(1.0f);
    EXPECT_EQ(Player().dead, c.knocked);
    EXPECT_EQ(TheGame().StackSize(), c.knocked ? 0 : 1);
    EXPECT_EQ(TheGame().PerfectJumps(), c.perfect ? 1 : 0);
}

// Far too early comes back down before the box is there; too late is still rising through
// the box's height as it arrives.
INSTANTIATE_TEST_SUITE_P(Offsets, GameSceneTapTest,
                         ::testing::Values(TapCase{-0.35f, true, false},
                                           TapCase{-0.1f, false, false}, TapCase{0.0f, false, true},
                                           TapCase{0.12f, true, false}));

TEST_F(GameSceneTest, AnUntappedBoxKnocksTheCharacterOffAndTheOfferCanBeSkipped) {
    ASSERT_TRUE(world.Click("StartGame"));
    ASSERT_TRUE(world.StepUntil([&] { return Player().dead; }, 60 * 5));
    // Past the moment in which the offer ignores taps.
    world.StepSeconds(Character::kDeathDelay + 0.5f);
    ASSERT_TRUE(world.Click("Skip"));
    world.Step(2);
    EXPECT_EQ(GameData::Statistics().TimesPlayed(), 1);
    EXPECT_EQ(S().FindComponent<Game>()->CurrentGameState(), Game::GameState::menu);
}

TEST_F(GameSceneTest, TakingTheOfferPutsTheCharacterBackAndPlayGoesOn) {
    world.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
    ASSERT_TRUE(world.Click("StartGame"));
    PlayPerfectly(2, 60 * 10);
    ASSERT_TRUE(world.StepUntil([&] { return Player().dead; }, 60 * 5));
    // Past the moment in which the offer ignores taps.
    world.StepSeconds(Character::kDeathDelay + 0.5f);
    ASSERT_TRUE(world.Click("Retry"));
    world.Step(2);
    EXPECT_FALSE(Player().dead);
    EXPECT_FLOAT_EQ(Player().GetTransform().Position().y, 2 * Spawner::kLevelHeight);
    EXPECT_EQ(TheGame().CurrentGameState(), Game::GameState::game);
    PlayPerfectly(2, 60 * 10);
    EXPECT_EQ(TheGame().StackSize(), 4);
}

}  // namespace
}  // namespace to
