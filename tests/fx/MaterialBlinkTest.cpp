// Box colours: the scheme fixed at the first frame, the state colours and the landing blinks.
#include "fx/MaterialBlink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FxFixture.h"
#include "data/SettingsKeys.h"
#include "fx/ColorHelper.h"
#include "platform/render/MaterialLibrary.h"

namespace to {
namespace {

// Each test makes boxes, runs a set number of frames with Step and compares the colour their mesh
// shows with the scheme ColorHelper gives for the expected hue. The first frame fixes that hue,
// held in time, from the stored rounds and the jumps, so a blink is begun only after one Step. A
// blink then takes time2 from 0 to 1 at four per second while the colour moves from color7 to
// color6 for an ok landing or color2 for a perfect one.
class MaterialBlinkTest : public FxFixture {
  protected:
    MaterialBlinkTest() { scene.Provide<MaterialLibrary>(&library); }

    // A box whose model (a child, as on the box template) shares the "BoxMat" material.
    MaterialBlink& MakeBox(MaterialBlink::State state) {
        SceneObject& box = scene.CreateObject("Box");
        SceneObject& model = scene.CreateObject("Model", &box);
        auto renderer = std::make_unique<MeshRenderer>();
        renderer->material = "BoxMat";
        model.Attach(std::move(renderer), true);
        MaterialBlink& blink = box.AddComponent<MaterialBlink>();
        // The state is set before any frame runs, so the first Step already colours the box by it.
        blink.state = state;
        return blink;
    }
    static Color Shown(const MaterialBlink& b) { return b.mesh->GetMaterial().MainColor(); }

    MaterialLibrary library;
};

TEST_F(MaterialBlinkTest, ANewBoxTakesItsSchemeFromRoundsAndJumps) {
    // For 2 rounds and 5 jumps the sine is 1, giving 0.65 + 0.10 + 0.025 = 0.775; at 15 jumps it
    // is -1, giving 0.625.
    const struct {
        int timesPlayed, jumps;
        float hue;  // 0.65 + 0.05 rounds + 0.025 sin(jumps * pi / 10)
    } cases[] = {{0, 0, 0.65f},  {0, 5, 0.675f}, {0, 15, 0.625f},
                 {2, 5, 0.775f}, {0, 20, 0.65f}, {3, 10, 0.80f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timesPlayed << " rounds, " << c.jumps << " jumps");
        store.SetInt(SettingsKeys::TimesPlayed, c.timesPlayed);
        // The rounds are stored before the restart and the jumps set after it, and the box comes
        // last, so both inputs stand when its first frame fixes the hue.
        Restart();
        GameData::Statistics().Round().SetJumps(c.jumps);
        MaterialBlink& box = MakeBox(MaterialBlink::State::Moving);
        Step(1, 1 / 60.0f);
        EXPECT_NEAR(box.time, c.hue, 1e-5f);
        EXPECT_TRUE(Near(Shown(box), ColorHelper::GetColorScheme(c.hue).color7, 1e-4f));
    }
}

TEST_F(MaterialBlinkTest, NoRoundsNoJumpsGivesTheDeepBlue) {
    MaterialBlink& box = MakeBox(MaterialBlink::State::Moving);
    Step(1, 1 / 60.0f);
    // Written out as numbers, so a change inside GetColorScheme fails here even though the tests
    // that call it for their expected colour would still pass.
    EXPECT_TRUE(Near(Shown(box), Color{0.135f, 0.1815f, 0.6f, 1.0f}));
    // A box on the floor shows the light second hue instead.
    box.state = MaterialBlink::State::Floor;
    Step(1, 1 / 60.0f);
    EXPECT_TRUE(Near(Shown(box), Color{1.0f, 0.7f, 0.73f, 1.0f}));
}

TEST_F(MaterialBlinkTest, ColouringOneBoxLeavesTheSharedMaterialAlone) {
    MaterialBlink& a = MakeBox(MaterialBlink::State::Moving);
    MaterialBlink& b = MakeBox(MaterialBlink::State::Floor);
    Step(1, 1 / 60.0f);
    const auto scheme = ColorHelper::GetColorScheme(0.65f);
    EXPECT_TRUE(Near(Shown(a), scheme.color7));
    EXPECT_TRUE(Near(Shown(b), scheme.color2));
    // Still white, so each box coloured a material of its own; a write to the shared one would
    // give both boxes the same colour.
    EXPECT_TRUE(Near(library.Find("BoxMat")->MainColor(), Color{1, 1, 1, 1}));
}

TEST_F(MaterialBlinkTest, BlinksEndOnTheirColourInTheFirstFrameAQuarterSecondOn) {
    const auto scheme = ColorHelper::GetColorScheme(0.65f);
    for (float dt : {1 / 60.0f, 1 / 30.0f, 0.07f, 0.1f, 0.3f}) {
        for (bool perfect : {false, true}) {
            SCOPED_TRACE(testing::Message() << "dt " << dt << (perfect ? " perfect" : " ok"));
            MaterialBlink& box = MakeBox(MaterialBlink::State::Moving);
            // One frame first, so the scheme is fixed and the blink has color7 to start from.
            Step(1, dt);
            perfect ? box.BlinkPerfect() : box.BlinkOk();
            const Color end = perfect ? scheme.color2 : scheme.color6;
            // Frames needed to cover 0.25 s; one fewer is visibly short of the end colour.
            const int frames = static_cast<int>(std::ceil(0.25f / dt - 1e-4f));
            // At 0.1 s a frame, 2.5 rounds up to 3 frames. At 0.3 s a single frame covers the
            // blink, so this steps zero times and the halfway checks are skipped.
            Step(frames - 1, dt);
            if (frames > 1) {
                // With 0.1 s frames this is 4 * 0.1 * 2 = 0.8, a blink four fifths done.
                const float progress = 4.0f * dt * static_cast<float>(frames - 1);
                EXPECT_NEAR(box.time2, progress, 1e-4f);
                EXPECT_TRUE(Near(Shown(box), Color::Lerp(scheme.color7, end, progress)));
                EXPECT_FALSE(Near(Shown(box), end, 1e-3f));
            }
            Step(1, dt);
            EXPECT_TRUE(Near(Shown(box), end, 1e-4f));
            Step(10, dt);
            // Ten more frames must not carry time2 past 1.
            EXPECT_FLOAT_EQ(box.time2, 1.0f);
            EXPECT_TRUE(Near(Shown(box), end, 1e-4f));
            scene.Destroy(box.Object());
        }
    }
}

TEST_F(MaterialBlinkTest, PerfectRestartsTheBlinkAndOkCarriesOn) {
    MaterialBlink& box = MakeBox(MaterialBlink::State::Moving);
    Step(1, 0.05f);
    box.BlinkOk();
    Step(2, 0.05f);
    EXPECT_NEAR(box.time2, 0.4f, 1e-5f);
    box.BlinkPerfect();
    EXPECT_EQ(box.time2, 0.0f);
    Step(1, 0.05f);
    EXPECT_NEAR(box.time2, 0.2f, 1e-5f);
    box.BlinkOk();
    // A blink under way keeps its progress when BlinkOk comes, and the state alone changes;
    // BlinkPerfect put time2 back to 0 above.
    EXPECT_NEAR(box.time2, 0.2f, 1e-5f);
    EXPECT_EQ(box.state, MaterialBlink::State::Ok);
}

}  // namespace
}  // namespace to
