// The small example scene loads and runs with the engine's own components, and the format page
// shows it as it is: the page's example cannot drift from a file that loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <glm/glm.hpp>
#include <sstream>
#include <string>

#include "platform/app/PlatformComponents.h"
#include "platform/app/SceneWorld.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/AnimationTrack.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace to {
namespace {

// The repository's root, which ctest gives every test program.
std::string SourceRoot() {
    const char* root = std::getenv("TALLORDER_SOURCE");
    return root ? root : "";
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoScene : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(SourceRoot().empty()) << "TALLORDER_SOURCE names no folder (run by ctest)";
        RegisterPlatformComponents(registry);
        demoPath = SourceRoot() + "/assets/scenes/demo.json";
    }
    ComponentRegistry registry;
    std::string demoPath;
    std::string error;
};

TEST_F(DemoScene, LoadsAndRunsWithTheEngineComponentsOnly) {
    std::shared_ptr<SceneAsset> asset = SceneLoader(registry).LoadFile(demoPath, &error);
    ASSERT_TRUE(asset) << error;
    Input input;
    SceneWorld world;
    Scene& scene = world.GetScene();
    scene.Provide<Input>(&input);
    scene.SetSource(asset);
    ASSERT_TRUE(scene.Load(&error)) << error;

    // Both copies of the template carry its tag, layer and collider; the second one's override
    // recolours it and hides its lid, and neither touches the other copy.
    std::vector<SceneObject*> crates;
    scene.FindAllWithTag("Crate", crates);
    ASSERT_EQ(crates.size(), 2u);
    SceneObject* left = scene.FindPath("/Left Crate");
    SceneObject* right = scene.FindPath("/Right Crate");
    ASSERT_TRUE(left && right);
    for (SceneObject* crate : {left, right}) {
        EXPECT_EQ(crate->Layer(), scene.LayerIndex("crates")) << crate->Name();
        EXPECT_NE(crate->GetComponent<BoxCollider>(), nullptr) << crate->Name();
        EXPECT_FLOAT_EQ(crate->GetTransform().LocalScale().y, 1.2f) << crate->Name();
    }
    EXPECT_EQ(left->GetComponent<MeshRenderer>()->color, (Color{0.95f, 0.55f, 0.3f, 1.0f}));
    EXPECT_EQ(right->GetComponent<MeshRenderer>()->color, (Color{0.3f, 0.8f, 0.4f, 1.0f}));
    EXPECT_TRUE(left->FindChild("Lid")->ActiveSelf());
    EXPECT_FALSE(right->FindChild("Lid")->ActiveSelf());

    // References resolve: the bobbing track drives the child, the gauge fills a quarter.
    SceneObject* spinner = scene.FindPath("/Spinner");
    ASSERT_NE(spinner, nullptr);
    SceneObject* top = spinner->FindChild("Top");
    const AnimationTrack* bob = nullptr;
    for (const auto& c : spinner->Components())
        if (auto* track = dynamic_cast<const AnimationTrack*>(c.get()); track && track->target)
            bob = track;
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->target.Get(), top);
    Slider* gauge = scene.FindPath("/Canvas/Gauge")->GetComponent<Slider>();
    RectTransform* fill = scene.FindPath("/Canvas/Gauge/Fill")->GetComponent<RectTransform>();
    ASSERT_EQ(gauge->fillRect.Get(), fill);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);

    // One second of frames: the spinner has turned a quarter and the top has risen.
    for (int i = 0; i < 60; ++i) scene.Frame(1.0f / 60.0f);
    const glm::vec3 turned = spinner->GetTransform().Rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(glm::degrees(std::atan2(-turned.z, turned.x)), 90.0f, 3.0f);
    EXPECT_GT(top->GetTransform().LocalPosition().y, 1.1f);
}

TEST_F(DemoScene, TheFormatPageShowsTheFileAsItIs) {
    const std::string file = ReadText(demoPath);
    const std::string page = ReadText(SourceRoot() + "/docs/SCENE_FORMAT.md");
    ASSERT_FALSE(file.empty());
    const std::string marker = "<!-- the example: assets/scenes/demo.json -->";
    const size_t at = page.find(marker);
    ASSERT_NE(at, std::string::npos) << "the page lost its example's marker";
    const std::string open = "```json\n";
    const size_t begin = page.find(open, at);
    ASSERT_NE(begin, std::string::npos);
    const size_t end = page.find("```", begin + open.size());
    ASSERT_NE(end, std::string::npos);
    std::istringstream shown(page.substr(begin + open.size(), end - begin - open.size()));
    std::istringstream real(file);
    std::string a, b;
    for (int line = 1; std::getline(real, a); ++line) {
        ASSERT_TRUE(std::getline(shown, b)) << "the page's copy ends before line " << line;
        ASSERT_EQ(b, a) << "the page's copy differs from demo.json at line " << line;
    }
    EXPECT_FALSE(std::getline(shown, b)) << "the page's copy runs on past the file's end";
}

}  // namespace
}  // namespace to
