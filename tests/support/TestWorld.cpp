/*
 * Builds a headless game around services the test owns and turns scripted gestures into frames.
 * Load reads the scene file and hands it to the host's scene, and the gestures then run it frame
 * by frame. Press runs its frame at once and leaves the release in releasePending, which the next
 * Step delivers, so a tap always spans two frames. Constructor and destructor both reset GameData,
 * which is reached through static calls and would otherwise carry over between worlds.
 */
#include "support/TestWorld.h"

#include <cstdlib>

#include "autoplay/AutoPlayer.h"
#include "data/GameData.h"
#include "game/TallOrderGame.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace to {

std::string TestWorld::GameScenePath() {
    const char* root = std::getenv("TALLORDER_ASSETS");
    return std::string(root ? root : "assets") + "/scenes/game.json";
}

// Called while host, the last member, is being initialised, so every service pointed to here is
// already constructed.
Services TestWorld::Lent() {
    Services lent;
    lent.input = &input;
    lent.random = &random;
    lent.materials = &materials;
    lent.meshes = &meshes;
    lent.store = &store;
    lent.clock = &clock;
    lent.audio = &audio;
    lent.ads = &ads;
    lent.android = &android;
    return lent;
}

TestWorld::TestWorld(uint64_t seed) : random(seed), host(Lent(), &hooks) {
    GameData::ResetForTests();
    GameData::Configure(store, clock);
    if (const char* root = std::getenv("TALLORDER_ASSETS")) audio.SetAssetRoot(root);
    TallOrderGame game;
    game.RegisterComponents(registry);
    game.RegisterMeshes(meshes);
    input.SetScreenSize(kScreen);
    ads.SetInitialized(true);
    ads.SetReady(true);
    GetScene().Provide<RoundLog>(&log);
}

TestWorld::~TestWorld() {
    GameData::ResetForTests();
}

// A file that fails to load returns before SetSource, leaving the scene's source as it was.
bool TestWorld::Load(std::string* error, const std::string& scenePath) {
    GameData::Start();
    auto asset = SceneLoader(registry).LoadFile(scenePath, error);
    if (!asset) return false;
    GetScene().SetSource(asset);
    return GetScene().Load(error);
}

// Must come before any press, move or release of the frame, since BeginFrame clears the edges.
void TestWorld::BeginInput(Input& in, const Scene& scene, float delta) {
    in.BeginFrame();
    in.SetSpan(scene.ScaledTime(), scene.ScaledTime() + scene.Clock().ScaledDeltaFor(delta));
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        BeginInput(input, GetScene(), dt);
        script.Apply(input);
        if (releasePending) {
            input.ReleasePrimary(releaseAt);
            releasePending = false;
        }
        if (keyTapPending) {
            input.PressOther();
            keyTapPending = false;
        }
        Frame();
    }
}

// The hook holds a reference to the local player, so it is cleared before returning.
bool TestWorld::AutoPlayUntil(float skill, uint64_t seed, const std::function<bool()>& done,
                              int maxFrames) {
    AutoPlayer player(skill, seed);
    beforeFrame = [&](Scene& s, Input& in) { player.BeforeFrame(s, in); };
    const bool held = StepUntil(done, maxFrames);
    beforeFrame = nullptr;
    return held;
}

void TestWorld::Tap() {
    keyTapPending = true;
    Step();
}

void TestWorld::Press(glm::vec2 at) {
    BeginInput(input, GetScene(), dt);
    input.PressPrimary(at);
    Frame();
    releasePending = true;
    releaseAt = at;
}

void TestWorld::TapAt(glm::vec2 at) {
    Press(at);
    Step();
}

void TestWorld::Drag(glm::vec2 from, glm::vec2 to, int steps, int hold) {
    Press(from);
    // Press has queued a release at `from`; left set, the first hold frame would lift the finger
    // there.
    releasePending = false;
    for (int i = 1; i <= steps; ++i) {
        BeginInput(input, GetScene(), dt);
        // With 8 steps, i = 2 puts the pointer a quarter of the way, and i = 8 exactly on `to`.
        input.MovePointer(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Frame();
    }
    Step(hold);
    releasePending = true;
    releaseAt = to;
    Step();
}

bool TestWorld::Click(std::string_view message) {
    Button* button = GetScene().FindComponentIf<Button>(
        [&](const Button& b) { return b.message == message && b.IsActiveAndEnabled(); });
    if (!button) return false;
    auto* rect = button->Object().GetComponent<RectTransform>();
    if (!rect) return false;
    auto r = rect->ScreenRect();
    ClickAt(glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
    return true;
}

void TestWorld::ClickAt(glm::vec2 at) {
    Press(at);
    Step();
}

}  // namespace to
