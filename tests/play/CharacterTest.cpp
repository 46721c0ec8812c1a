// The character against incoming boxes in a small scene with physics: landing versus knock,
// one knock per frame, the jump's own end, the coins of a landed box and the reset.
#include "play/Character.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "PlayFixture.h"
#include "data/SoundCatalog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Animator.h"
#include "play/Box.h"
#include "play/BoxAppear.h"
#include "play/CoinCollect.h"
#include "play/CoinRotate.h"
#include "play/CoinScaler.h"
#include "play/Spawner.h"
#include "play/Stack.h"
#include "round/Game.h"

namespace to {
namespace {

// The character's collider is centred 0.75 above its feet, a binary fraction: the body's trip
// through the physics leaves the feet where a case puts them, to the bit, and the contacts looked
// at several times a frame see the heights the case gives.
constexpr const char* kCharacterScene = R"({
  "tags": ["Player", "box", "stack", "MenuController"],
  "layers": ["Default", "box", "stack", "coin", "character"],
  "templates": {
    "Coin": {"name": "Coin", "components": {
        "SoundFxHandler": {}, "CoinRotate": {}, "CoinCollect": {
          "moveCurve2": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}},
      "children": [{"name": "Collider", "layer": "coin",
                    "components": {"BoxCollider": {"size": [0.5, 0.5, 0.1]}}},
                   {"name": "Shrink", "components": {"CoinScaler": {}}}]}
  },
  "objects": [
    {"name": "MenuCoin", "position": [-3, 40, 0]},
    {"name": "StartBox", "active": false, "components": {"BoxAppear": {
      "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}}},
    {"name": "Game", "components": {"Game": {"spawner": "@/Spawner#Spawner"}}},
    {"name": "Spawner", "components": {"Spawner": {"debug": false, "stack": "@/Stack#Stack",
                                                   "game": "@/Game#Game"}}},
    {"name": "Stack", "components": {"SoundFxHandler": {}, "Stack": {"game": "@/Game#Game"}}},
    {"name": "Player", "tag": "Player", "layer": "character", "components": {
      "RigidBody": {"useGravity": false, "freezePositionX": true, "freezePositionY": true,
                    "freezePositionZ": true, "freezeRotationX": true, "freezeRotationY": true,
                    "freezeRotationZ": true},
      "BoxCollider": {"size": [0.8, 1.6, 0.8], "center": [0, 0.75, 0]},
      "AudioPlayer": {}, "SoundFxHandler": {},
      "Character": {"game": "@/Game#Game", "startCube": "@/StartBox", "anims": "@./Model#Animator",
                    "jumpLength": 0.5,
                    "jumpCurve": {"keys": [[0, 0, 8, 8], [0.5, 2, 0, 0], [1, 0.5, -6, -6]]}}},
     "children": [{"name": "Model", "components": {
       "Animator": {},
       "AnimationTrack:startPan": {"state": "StartPan", "property": "rotation",
                                   "y": {"keys": [[0, 0], [1, 90]]}},
       "AnimationTrack:idle": {"state": "Idle", "property": "scale", "y": {"keys": [[0, 1], [1, 1]]}},
       "AnimationTrack:combo": {"state": "Combo", "property": "rotation",
                                "x": {"keys": [[0, 0], [0.5, 360]]}},
       "AnimationTrack:barrel": {"state": "Barrelroll", "property": "rotation",
                                 "z": {"keys": [[0, 0], [0.5, 360]]}},
       "AnimationTrack:flip": {"state": "Backflip", "property": "rotation",
                               "x": {"keys": [[0, 0], [0.5, -360]]}}}}]}
  ]
})";

// Each test gets a freshly loaded scene in which the character hangs frozen and without gravity,
// so it moves only when a case places it, a jump carries it or a knock releases it. The usual
// order is Stand(), BoxAt(), then one Step(), in which the contact is decided; the checks then
// read the public state of the components.
class CharacterTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Load(kCharacterScene);
        // One frame runs before the test body, so a test starts from a scene that has already been
        // stepped once.
        Step();
    }
    Character& character() { return Get<Character>("Player"); }
    Game& game() { return Get<Game>("Game"); }
    Transform& body() { return scene.Find("Player")->GetTransform(); }

    // A box that has arrived and waits where it is, on the layer the character's query sees.
    SceneObject& BoxAt(glm::vec3 at) {
        SceneObject& o = Place("box", at);
        o.SetTag("box");
        o.SetLayer(scene.LayerIndex("box"));
        // The box is 1.3 high, so its top lies 0.65 above the centre passed in: a centre at 1.3
        // gives a top at 1.95.
        o.AddComponent<BoxCollider>().SetSize({2.0f, 1.3f, 2.0f});
        Box& b = o.AddComponent<Box>();
        // The box is set moving and then halted, so it stays at the given position while the frame
        // under test runs.
        b.MoveBox(1.0f, 1);
        b.Stop();
        return o;
    }
    // Puts the character at y with its previous frame's position at lastY.
    void Stand(float y, float lastY) {
        // Both heights have to be set before the Step() that judges the contact, because the
        // outcome depends on where the feet were as well as where they are. Feet at 1.9 that were
        // at 2.3 have crossed a top at 1.95; the same feet with a previous height of 1.9 have not.
        body().SetPosition({0.0f, y, 0.0f});
        character().lastPosition = {0.0f, lastY, 0.0f};
    }
};

// The box of each case: centre at 1.3, top at 1.95. The query box starts at the feet, so a box
// is only found once the feet have come down to its top.
constexpr float kTop = 1.3f + 0.65f;
// The outcomes are told apart by two marks: a landing retags the box "stack", a knock sets dead,
// and Nothing leaves both as they were.
enum class Outcome { Lands, Knocked, Nothing };
// The text in what also becomes the test's name, so it has to stay distinct from the others even
// after its spaces turn into underscores.
struct ContactCase {
    const char* what;
    float y, lastY;
    Outcome outcome;
};

class CharacterContactTest : public CharacterTest,
                             public ::testing::WithParamInterface<ContactCase> {};

// The character and the box are both placed before the single frame, so the contact is judged
// once, from exactly the two heights of the case.
TEST_P(CharacterContactTest, LandingKnockOrNeitherByFeetAndPreviousHeight) {
    const ContactCase& c = GetParam();
    Stand(c.y, c.lastY);
    SceneObject& box = BoxAt({0.0f, 1.3f, 0.0f});
    Step();
    EXPECT_EQ(character().dead, c.outcome == Outcome::Knocked);
    EXPECT_EQ(box.Tag(), c.outcome == Outcome::Lands ? "stack" : "box");
    // A landing snaps the feet to the top of the box, so both 1.9 and 1.4 end at 1.95. Without a
    // contact the height must stay as given. A knocked body is released and pushed, so its height
    // is left unchecked.
    const float expectedY = c.outcome == Outcome::Lands ? kTop : c.y;
    if (c.outcome != Outcome::Knocked) {
        EXPECT_FLOAT_EQ(body().Position().y, expectedY);
    }
    RigidBody* rb = scene.Find("Player")->GetComponent<RigidBody>();
    // A knock hands the body over to the physics: all constraints go and gravity comes on. In the
    // other two outcomes it must stay fully frozen, or it would drift away from the height the
    // character sets.
    EXPECT_EQ(rb->Constraints(), c.outcome == Outcome::Knocked ? 0u : RigidBody::kFreezeAll);
    EXPECT_EQ(rb->UseGravity(), c.outcome == Outcome::Knocked);
}

// The cases sit around two limits, the top at 1.95 and the centre at 1.3. A previous height above
// the top lands, even with the feet down at 1.4. A previous height equal to the top does not count
// as above it. Without a landing, feet at 1.6 are left alone, while feet at 1.3 or lower are
// knocked, so the centre itself belongs to the knock.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterContactTest,
    ::testing::Values(ContactCase{"coming down through the top", 1.9f, 2.3f, Outcome::Lands},
                      ContactCase{"well below the top", 1.4f, 2.0f, Outcome::Lands},
                      ContactCase{"was exactly at the top", kTop, kTop, Outcome::Nothing},
                      ContactCase{"feet above the centre", 1.6f, 1.6f, Outcome::Nothing},
                      ContactCase{"feet level with the centre", 1.3f, 1.3f, Outcome::Knocked},
                      ContactCase{"the box above the feet", 0.5f, 0.5f, Outcome::Knocked}),
    [](const auto& test) {
        std::string name = test.param.what;
        // Test names may hold only letters, digits and underscores, so the spaces are replaced.
        // The cast is needed because isalnum is undefined for a negative char.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The boxes are 2 wide and centred at 0.8 and -0.8, so both reach across x = 0 and overlap the
// character in the same frame.
TEST_F(CharacterTest, TwoBoxesInOneFrameKnockTheCharacterOnce) {
    Stand(0.5f, 0.5f);
    BoxAt({0.8f, 1.3f, 0.0f});
    BoxAt({-0.8f, 1.3f, 0.0f});
    Step();
    ASSERT_TRUE(character().dead);
    // One push away from the first box (up and to -x) and one straight up; a second knock
    // would have cancelled the sideways push.
    const glm::vec3 away =
        glm::normalize(glm::vec3(0.0f, 0.5f, 0.0f) - glm::vec3(0.8f, 1.3f, 0.0f));
    // The offset from the first box is (-0.8, -0.8), about -0.707 on each axis once normalised.
    // The expected velocity is therefore about -14.14 in x and -14.14 + 15 = 0.86 in y. The x
    // value also pins that the box placed first is the one that knocks.
    const glm::vec3 v = scene.Find("Player")->GetComponent<RigidBody>()->Velocity();
    EXPECT_NEAR(v.x, away.x * 20.0f, 1e-3f);
    EXPECT_NEAR(v.y, away.y * 20.0f + 15.0f, 1e-3f);
    EXPECT_EQ(Played(NameOf(SoundEffect::Death)), 1);
}

TEST_F(CharacterTest, AJumpThatMeetsNoBoxEndsAfterItsLength) {
    Stand(3.0f, 3.0f);
    character().Jump();
    EXPECT_TRUE(character().isJumping);
    EXPECT_EQ(Played(NameOf(SoundEffect::Jump)), 1);
    // The jump lasts 0.5 s, so 15 frames of 1/60 s reach the middle of the curve, where its value
    // is 2: 3 + 2 = 5.
    Step(15);  // 0.25 s: the top of the curve
    EXPECT_NEAR(body().Position().y, 5.0f, 1e-3f);
    // This makes 29 frames, about 0.483 s, just short of the end; the next two pass it at about
    // 0.517 s. Frame 30 itself is not checked, since summed float deltas may fall on either side
    // of 0.5.
    Step(14);
    EXPECT_TRUE(character().isJumping);
    Step(2);
    EXPECT_FALSE(character().isJumping);
    EXPECT_NEAR(body().Position().y, 3.5f, 1e-4f) << "jumpStart + jumpCurve(1)";
    EXPECT_EQ(Played(NameOf(SoundEffect::Land)), 1) << "a full jump lands with the landing sound";
    // With no box beneath and gravity off, the character has to hold the height at which the jump
    // ended.
    Step(10);
    EXPECT_NEAR(body().Position().y, 3.5f, 1e-4f);
}

TEST_F(CharacterTest, CoinsOfTheLandedBoxAreCollectedOrSentAway) {
    Stand(1.9f, 2.3f);
    SceneObject& box = BoxAt({0.0f, 1.3f, 0.0f});
    const TemplateRef coin = scene.Source()->Template("Coin");
    SceneObject* touched = coin.Instantiate(scene, {0, 0, 0}, glm::quat(1, 0, 0, 0), &box);
    SceneObject* missed = coin.Instantiate(scene, {0, 0, 0}, glm::quat(1, 0, 0, 0), &box);
    // Local heights add to the box's centre at 1.3, which puts the coins at 2.8 and 7.3 in the
    // world, while the feet are at 1.9.
    touched->GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});  // inside the query box
    missed->GetTransform().SetLocalPosition({0.0f, 6.0f, 0.0f});   // far above it
    Step();
    ASSERT_EQ(box.Tag(), "stack");
    // Both coins leave the box and the coin layer, whether they were touched or not; only what
    // follows differs between them.
    for (SceneObject* c : {touched, missed}) {
        EXPECT_EQ(c->FindChild("Collider")->Layer(), 0) << "no later query finds it";
        EXPECT_EQ(c->Parent(), nullptr) << "detached from its box";
    }
    // The touched coin heads for the menu's coin, knows the character, and both scales and spins
    // on its way.
    CoinCollect& got = *touched->GetComponent<CoinCollect>();
    EXPECT_EQ(got.target.Get(), scene.Find("MenuCoin"));
    EXPECT_EQ(got.characterTransform.Get(), scene.Find("Player"));
    EXPECT_TRUE(got.useScaler);
    EXPECT_TRUE(touched->GetComponent<CoinRotate>()->rotate);

    CoinCollect& lost = *missed->GetComponent<CoinCollect>();
    // The check has to stop the test here, as the next line goes through the target. The missed
    // coin's target is a child of the coin itself, not the menu's coin.
    ASSERT_TRUE(lost.target);
    EXPECT_EQ(lost.target->Parent(), missed);
    EXPECT_FALSE(lost.characterTransform);
    EXPECT_FALSE(lost.useScaler);
    EXPECT_FALSE(missed->GetComponent<CoinRotate>()->rotate);
    EXPECT_TRUE(missed->FindChild("Shrink")->GetComponent<CoinScaler>()->m_hide);
    EXPECT_EQ(game().Credits(), 1) << "one credit for the coin touched, none for the other";
}

TEST_F(CharacterTest, TheStartGameMessageMakesTheFirstJumpAndBringsInTheStartBox) {
    // The jump is started through the message rather than by calling Jump(), so this also covers
    // the handler being found by its name.
    EXPECT_TRUE(scene.FindWithTag("Player")->SendMessage("StartGame", true));
    EXPECT_TRUE(character().isJumping);
    EXPECT_EQ(Played(NameOf(SoundEffect::Jump)), 1);
    SceneObject* start = scene.Find("StartBox");
    EXPECT_TRUE(start->ActiveSelf());
    EXPECT_TRUE(start->GetComponent<BoxAppear>()->appearing);
}

TEST_F(CharacterTest, TheComboPicksTheJumpAnimation) {
    Animator& anims = *scene.Find("Model")->GetComponent<Animator>();
    EXPECT_EQ(anims.CurrentState(), "StartPan");
    struct Case {
        int comboPoints;
        const char* state;
    };
    // The values lie on both sides of each change: up to 2 stays on "Idle", 3 and 4 have a state
    // each, and 5 and above share "Backflip".
    for (const Case& c : {Case{0, "Idle"}, Case{2, "Idle"}, Case{3, "Combo"}, Case{4, "Barrelroll"},
                          Case{5, "Backflip"}, Case{9, "Backflip"}}) {
        // Going back to "Idle" keeps the state of the previous case from passing for this one. No
        // frame runs between the cases, so Jump() is also shown to pick its animation while an
        // earlier jump is still under way.
        anims.Play("Idle");
        character().combo(c.comboPoints);
        character().Jump();
        EXPECT_EQ(anims.CurrentState(), c.state) << c.comboPoints;
    }
}

TEST_F(CharacterTest, TapsJumpOnlyDuringARoundAndNotInTheAir) {
    game().SetCurrentGameState(Game::GameState::menu);
    Tap();
    EXPECT_FALSE(character().isJumping) << "the menu ignores taps";
    game().SetCurrentGameState(Game::GameState::game);
    Tap();
    EXPECT_TRUE(character().isJumping);
    EXPECT_EQ(Played(NameOf(SoundEffect::Jump)), 1);
    Step(5);
    // Tap() runs one more frame, so a jump that goes on has a larger time afterwards, while one
    // started again would have dropped back to about a single frame.
    const float jumpTime = character().jumpTime;
    Tap();
    EXPECT_EQ(Played(NameOf(SoundEffect::Jump)), 1) << "a tap in the air does nothing";
    EXPECT_GT(character().jumpTime, jumpTime) << "the jump goes on, not again from 0";
}

TEST_F(CharacterTest, TheLandingSoundTellsAPerfectLandingFromAnOrdinaryOne) {
    struct Case {
        float x;
        const char* sound;
    };
    // A box 0.5 off centre still reaches under the character, being 1 wide to each side, so both
    // cases land and only the sound differs. The first box stays in the scene during the second
    // case.
    for (const Case& c : {Case{0.0f, "land2"}, Case{0.5f, "land_nocombo2"}}) {
        Stand(1.9f, 2.3f);
        BoxAt({c.x, 1.3f, 0.0f});
        // Plays add up over the whole test, so each case compares with the count taken just before
        // its landing.
        const int before = Played(c.sound);
        Step();
        EXPECT_EQ(Played(c.sound), before + 1) << c.x;
        character().lastPosition = {0.0f, 0.0f, 0.0f};
        body().SetPosition({0.0f, 0.0f, 0.0f});
    }
}

TEST_F(CharacterTest, AKnockStopsTheRoundAndEndsItOnceTwoSecondsLater) {
    game().SetCurrentGameState(Game::GameState::game);
    Stack& stack = Get<Stack>("Stack");
    stack.combo = 4;
    // This box is far out of the character's reach and BoxAt() has stopped it, so it is marked as
    // moving by hand to show that the knock halts boxes that took no part in the contact.
    SceneObject& other = BoxAt({9.0f, 20.0f, 0.0f});
    other.GetComponent<Box>()->inMove = true;
    Stand(0.5f, 0.5f);
    BoxAt({0.0f, 1.3f, 0.0f});
    Step();
    ASSERT_TRUE(character().dead);
    EXPECT_FALSE(other.GetComponent<Box>()->inMove) << "the spawner stopped every box";
    EXPECT_EQ(stack.combo, 0);
    EXPECT_FALSE(Get<Spawner>("Spawner").spwn);

    Step(15, 0.125f);  // 1.875 s after the knock (exact in binary)
    EXPECT_EQ(game().CurrentGameState(), Game::GameState::game);
    Step(1, 0.125f);
    EXPECT_EQ(game().CurrentGameState(), Game::GameState::menu) << "round over at 2 s";
    // Once only: a round put back into play stays in play however long the character lies.
    game().SetCurrentGameState(Game::GameState::game);
    // At 1/60 s a frame this is 5 s, more than twice the delay, so a repeating timer would have
    // closed the round again.
    Step(300);
    EXPECT_EQ(game().CurrentGameState(), Game::GameState::game);
    // The timer is still past its limit, so the round staying open does not come from the timer
    // having been set back.
    EXPECT_GE(character().deadTimer, 2.0f);
}

TEST_F(CharacterTest, ResetPutsTheCharacterBackAliveAndFrozen) {
    Stand(0.5f, 0.5f);
    BoxAt({0.0f, 1.3f, 0.0f});
    Step();
    ASSERT_TRUE(character().dead);
    EXPECT_FALSE(scene.Find("Model")->GetComponent<Animator>()->Enabled());
    // Half a second of free movement gives Reset() a displaced, moving body to restore.
    Step(30);
    character().Reset({0.0f, 13.0f, 0.0f});
    EXPECT_TRUE(scene.Find("Model")->GetComponent<Animator>()->Enabled());
    Character& ch = character();
    EXPECT_FALSE(ch.dead);
    EXPECT_FALSE(ch.isJumping);
    EXPECT_EQ(ch.deadTimer, 0.0f);
    // The previous position goes back to the origin, not to the height of 13 passed to Reset().
    EXPECT_EQ(ch.lastPosition, glm::vec3(0.0f));
    EXPECT_EQ(body().Position(), glm::vec3(0.0f, 13.0f, 0.0f));
    RigidBody* rb = scene.Find("Player")->GetComponent<RigidBody>();
    EXPECT_EQ(rb->Constraints(), RigidBody::kFreezeAll);
    EXPECT_FALSE(rb->UseGravity());
    EXPECT_EQ(rb->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(scene.Find("Player")->Layer(), scene.LayerIndex("character"));
    // A new jump shows that the character is usable again and starts from its new place: after 15
    // frames the curve adds 2 to 13.
    ch.Jump();
    Step(15);
    EXPECT_NEAR(body().Position().y, 15.0f, 1e-3f);
}

}  // namespace
}  // namespace to
