// A preview's animations (sway, touch, spin and outline, reveal) and the builder that lines up
// preview copies.
#include "menu/CharacterPreview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "data/RegistryFixture.h"
#include "fx/CharacterLook.h"
#include "menu/CharacterPreviewList.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace to {
namespace {

// Every frame here lasts a sixtieth of a second, so frame counts stand for times: 30 frames are
// half a second. The tests build a preview by hand with Make, call its select, touch and reveal
// methods directly, and run frames to see the scale, outline and position follow. The last test
// instead loads a small scene, where CharacterPreviewList places copies of a template.
constexpr float kDt = 1.0f / 60.0f;

class CharacterPreviewTest : public RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        scene.Provide<Input>(&input);
        scene.Provide<Random>(&random);
    }
    CharacterPreview& Make(int skin, glm::vec3 at = glm::vec3(0.0f)) {
        SceneObject& o = scene.CreateObject("Preview" + std::to_string(skin));
        o.GetTransform().SetLocalPosition(at);
        // A scale other than 1 shows that the select and touch factors multiply the preview's own
        // scale and do not replace it.
        o.GetTransform().SetLocalScale(glm::vec3(2.0f));
        o.AddComponent<CharacterLook>().skin = skin;
        // The outline is found by this name, and it is created before the preview component so
        // that it is there when the component starts.
        scene.CreateObject(CharacterPreview::kOutlineChild, &o);
        return o.AddComponent<CharacterPreview>();
    }
    // Input opens its frame before the scene runs. A test that presses writes these two steps out,
    // because the press has to go between them.
    void Frame() {
        input.BeginFrame();
        scene.Frame(kDt);
    }
    static SceneObject& Outline(CharacterPreview& p) {
        return *p.Object().FindChild(CharacterPreview::kOutlineChild);
    }

    // Declared before the scene, so they outlive it: members are destroyed in reverse order and
    // the scene has been handed pointers to both.
    Input input;
    Random random{4};
    Scene scene;
};

TEST_F(CharacterPreviewTest, SelectedSpinsGrowsItsOutlineAndShrinksUnderTheFinger) {
    CharacterPreview& p = Make(0);
    Frame();
    EXPECT_FALSE(Outline(p).ActiveSelf()) << "hidden until selected";
    p.Select();
    EXPECT_TRUE(Outline(p).ActiveSelf());
    p.OnPointerDown();
    input.BeginFrame();
    // The preview is told of the press by a direct call, and the same press goes into Input so
    // that the finger counts as down in the frames that follow.
    input.PressPrimary({1, 1});
    scene.Frame(kDt);
    // Selected and pressed: 1.2 x 0.95 of the original scale.
    EXPECT_NEAR(p.GetTransform().LocalScale().x, 2.0f * 1.14f, 1e-4f);
    for (int i = 0; i < 30; ++i) Frame();  // held: the finger is still down
    EXPECT_TRUE(p.touched);
    // Half a second is enough to reach the limit, and the outline then stays exactly on it.
    EXPECT_FLOAT_EQ(p.outlineScale, CharacterPreview::kOutlineMax);
    EXPECT_FLOAT_EQ(Outline(p).GetTransform().LocalScale().x, CharacterPreview::kOutlineMax);
    EXPECT_GT(std::abs(glm::angle(p.GetTransform().LocalRotation())), 0.1f) << "it spins";
    // Leaving the preview ends the touch though the finger is still down; the 0.95 drops out and 2
    // x 1.2 = 2.4 remains.
    p.OnPointerExit();
    Frame();
    EXPECT_NEAR(p.GetTransform().LocalScale().x, 2.0f * 1.2f, 1e-4f);

    // No frame runs after this call, so the outline, scale and rotation must all be put back by
    // the call itself.
    p.UnSelect();
    EXPECT_FALSE(Outline(p).ActiveSelf());
    EXPECT_FLOAT_EQ(p.outlineScale, 1.0f);
    EXPECT_EQ(p.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(p.GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(CharacterPreviewTest, SwayPhasesStepByAFifthOfPiAndTheSwayKeepsToItsCentre) {
    const float fifth = std::numbers::pi_v<float> / 5.0f;
    struct Case {
        int skin;
        float steps;
    };
    // The cases fit skin / 3 + skin % 3 in whole numbers: skin 4 gives 1 + 1 = 2 steps and skin 62
    // gives 20 + 2 = 22.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 1}, Case{4, 2}, Case{62, 22}})
        EXPECT_FLOAT_EQ(CharacterPreview::SwayPhase(c.skin), c.steps * fifth) << c.skin;

    CharacterPreview& p = Make(1, {5, 100, 3});
    for (int i = 0; i < 120; ++i) {
        Frame();
        const glm::vec3 at = p.GetTransform().LocalPosition();
        ASSERT_LE(std::abs(at.y - 100.0f), CharacterPreview::kSwayAmplitude + 1e-3f);
        // Compared exactly, since the sway moves y alone and must leave x untouched.
        ASSERT_EQ(at.x, 5.0f);
    }
}

TEST_F(CharacterPreviewTest, ARevealShakesForHalfASecondAndEndsWhereItBegan) {
    CharacterPreview& p = Make(0, {10, 20, 0});
    SceneObject& burst = scene.CreateObject("burst", &p.Object());
    auto& particles = burst.AddComponent<ParticleEffect>();
    particles.playOnAwake = false;
    p.revealParticles = Ref<ParticleEffect>(&particles);
    Frame();
    p.Reveal();
    // The shake is measured from here and not from the position given to Make, as the sway may
    // have moved the preview in the frame before.
    const glm::vec3 start = p.revealPosition;
    EXPECT_TRUE(particles.IsPlaying());
    float widest = 0.0f;
    int frames = 0;
    // The cap stops a reveal that never ends from hanging the test; the frame count below then
    // fails.
    while (p.revealing && frames < 100) {
        Frame();
        ++frames;
        widest = std::max(widest, glm::length(p.GetTransform().LocalPosition() - start));
    }
    EXPECT_NEAR(frames, 30, 1) << "0.5 s at 60 frames a second";
    EXPECT_GT(widest, 5.0f);
    EXPECT_LT(glm::length(p.GetTransform().LocalPosition() - start), 1e-4f);
}

TEST_F(CharacterPreviewTest, TheListBuilderMakesSixCopiesAlongTheDiagonal) {
    ComponentRegistry registry;
    // The template carries no components, so the list is the one type the loader has to know.
    registry.Register<CharacterPreviewList>();
    std::string error;
    auto asset = SceneLoader(registry).LoadText(R"({
      "templates": {"Preview": {"name": "Copy"}},
      "objects": [{"name": "List", "components": {"CharacterPreviewList": {"charPreview": "$Preview"}}}]
    })",
                                                "list.json", &error);
    ASSERT_TRUE(asset) << error;
    scene.SetSource(asset);
    ASSERT_TRUE(scene.Load(&error)) << error;
    Frame();
    std::vector<SceneObject*> copies;
    for (SceneObject* root : scene.Roots())
        if (root->Name() == "Copy") copies.push_back(root);
    ASSERT_EQ(copies.size(), 6u);
    for (size_t i = 0; i < copies.size(); ++i) {
        // Copies are checked in root order, so the index gives the place: the sixth stands at (15,
        // 0, -15).
        const float d = 3.0f * static_cast<float>(i);
        EXPECT_EQ(copies[i]->GetTransform().Position(), glm::vec3(d, 0.0f, -d));
        EXPECT_EQ(copies[i]->Parent(), nullptr);
    }
}

}  // namespace
}  // namespace to
