// Every label of the game scene stays readable on every palette: the scene is rendered at
// 1080 x 1920 for each of the 20 palettes the rounds-played count cycles through, in the menu's
// three pages, in a round, at the continue offer and in the countdown, and each label's glyphs
// are measured against what rings them on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/SettingsKeys.h"
#include "fx/ScoreEffects.h"
#include "menu/MenuPageSwitch.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/Character.h"
#include "round/Game.h"
#include "support/TestWorld.h"

namespace to {
namespace {

constexpr double kMinimumContrast = 4.5;
constexpr int kPalettes = 20;  // hue 0.65 + 0.05 per round comes round again after 20
// The palettes are measured in groups, tests of their own, so that they can run side by side.
constexpr int kPaletteGroups = 4;
constexpr int kPalettesPerGroup = kPalettes / kPaletteGroups;
static_assert(kPalettes % kPaletteGroups == 0);

// Relative luminance of an sRGB pixel, as the contrast ratio is defined on. The linear value of
// each of the 256 channel values is worked out once: millions of pixels are measured.
double Luminance(const uint8_t* p) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (size_t v = 0; v < table.size(); ++v) {
            const double c = static_cast<double>(v) / 255.0;
            table[v] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[p[0]] + 0.7152 * linear[p[1]] + 0.0722 * linear[p[2]];
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Frame {
    std::vector<uint8_t> rgba;
    glm::ivec2 size{0, 0};
    const uint8_t* At(int x, int y) const {
        return &rgba[(size_t(y) * size_t(size.x) + size_t(x)) * 4];
    }
};

// The label's glyphs are the pixels of its own rectangle (none shared with another label's)
// that its fill alone, drawn without its outline, covers almost fully: where the bare frame
// went most of the way from the frame without labels to the label's colour. What the eye reads
// their edges against lies two to three pixels out from them, past the glyphs' own soft edge:
// the outline where the label has one, else the background. Returns 0 when the label left too
// few pixels on screen to judge.
double LabelContrast(const Frame& shown, const Frame& bare, const Frame& none, const UiRect& rect,
                     const Color& color, const std::vector<UiRect>& others) {
    const int margin = 8;
    const int x0 = std::max(0, int(rect.x) - margin), y0 = std::max(0, int(rect.y) - margin);
    const int x1 = std::min(shown.size.x, int(rect.x + rect.width) + margin);
    const int y1 = std::min(shown.size.y, int(rect.y + rect.height) + margin);
    if (x1 <= x0 || y1 <= y0) return 0.0;
    const int w = x1 - x0, h = y1 - y0;
    auto inside = [](const UiRect& r, int x, int y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        return fx >= r.x && fy >= r.y && fx < r.x + r.width && fy < r.y + r.height;
    };
    const float ink[3] = {color.r * 255.0f, color.g * 255.0f, color.b * 255.0f};
    std::vector<double> lum(size_t(w) * size_t(h)), fillLum;
    std::vector<char> fill(lum.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* b = bare.At(x0 + x, y0 + y);
            const uint8_t* n = none.At(x0 + x, y0 + y);
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            lum[i] = Luminance(shown.At(x0 + x, y0 + y));
            bool own = inside(rect, x0 + x, y0 + y);
            for (const UiRect& o : others) own = own && !inside(o, x0 + x, y0 + y);
            if (!own) continue;
            // Coverage along the channel the label moves the most.
            float full = 0.0f, moved = 0.0f;
            for (int c = 0; c < 3; ++c) {
                const float towards = (ink[c] - float(n[c])) * color.a;
                if (std::abs(towards) > std::abs(full)) {
                    full = towards;
                    moved = float(b[c]) - float(n[c]);
                }
            }
            if (std::abs(full) >= 24.0f && moved / full >= 0.8f) {
                fill[i] = 1;
                fillLum.push_back(lum[i]);
            }
        }
    if (fillLum.size() < 20) return 0.0;
    auto near = [&](int x, int y, int r) {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u >= 0 && v >= 0 && u < w && v < h && fill[size_t(v) * size_t(w) + size_t(u)])
                    return true;
            }
        return false;
    };
    std::vector<double> ringLum;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (near(x, y, 3) && !near(x, y, 1))
                ringLum.push_back(lum[size_t(y) * size_t(w) + size_t(x)]);
    if (ringLum.empty()) return 0.0;
    std::sort(fillLum.begin(), fillLum.end());
    std::sort(ringLum.begin(), ringLum.end());
    return Contrast(fillLum[fillLum.size() / 2], ringLum[ringLum.size() / 2]);
}

class LabelContrastTest : public ::testing::TestWithParam<int> {
  protected:
    static void SetUpTestSuite() {
        OpenOffscreenRenderer(TestWorld::kScreen, window, renderer, windowError);
    }
    static void TearDownTestSuite() {
        renderer.reset();
        window.reset();
    }
    void SetUp() override {
        if (!window) GTEST_SKIP() << "no OpenGL ES 3 context: " << windowError;
    }

    // Renders the scene with and without its labels and measures each label on screen.
    void Measure(Scene& scene, const char* state, int palette) {
        std::vector<Text*> labels, shown;
        scene.FindComponents(labels);
        for (Text* t : labels) {
            const Canvas* canvas = Canvas::Of(t->Object());
            if (!canvas || canvas->InWorld() || !t->IsActiveAndEnabled() || t->text.empty() ||
                t->color.a <= 0.05f || !t->Rect())
                continue;
            shown.push_back(t);
        }
        // As shown, with the labels' fill only, and with no labels at all.
        Frame shownFrame, bare, none;
        auto draw = [&](Frame& f) {
            renderer->Render(scene, TestWorld::kScreen);
            ASSERT_TRUE(renderer->ReadPixels(f.rgba, f.size));
        };
        draw(shownFrame);
        std::vector<float> widths;
        for (Text* t : shown) {
            widths.push_back(t->outlineWidth);
            t->outlineWidth = 0.0f;
        }
        draw(bare);
        for (Text* t : shown) t->SetEnabled(false);
        draw(none);
        for (size_t i = 0; i < shown.size(); ++i) {
            shown[i]->SetEnabled(true);
            shown[i]->outlineWidth = widths[i];
        }
        std::vector<UiRect> others;
        for (Text* t : shown) {
            others.clear();
            for (Text* o : shown)
                if (o != t) others.push_back(o->Rect()->ScreenRect());
            const double c =
                LabelContrast(shownFrame, bare, none, t->Rect()->ScreenRect(), t->color, others);
            if (c <= 0.0) continue;
            const SceneObject* parent = t->Object().Parent();
            const std::string name =
                (parent ? parent->Name() + "/" : std::string()) + t->Object().Name();
            Worst& w = worst[name];
            ++w.samples;
            states[state] = true;
            if (w.samples == 1 || c < w.contrast) w = {c, palette, state, w.samples};
        }
    }

    struct Worst {
        double contrast = 0.0;
        int palette = 0;
        std::string state;
        int samples = 0;
    };
    std::map<std::string, Worst> worst;
    std::map<std::string, bool> states;

    static inline std::unique_ptr<GlWindow> window;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::string windowError;
};

TEST_P(LabelContrastTest, EveryLabelKeepsItsContrastOnEveryPalette) {
    const int first = GetParam() * kPalettesPerGroup, end = first + kPalettesPerGroup;
    for (int palette = first; palette < end; ++palette) {
        SCOPED_TRACE(palette);
        TestWorld world;
        world.store.SetInt(SettingsKeys::TimesPlayed, palette);
        world.store.SetInt(SettingsKeys::HighScore, 500);
        std::string error;
        ASSERT_TRUE(world.Load(&error)) << error;
        Scene& scene = world.GetScene();
        world.StepSeconds(1.0f);  // past the slide from the last round's palette
        Measure(scene, "menu", palette);

        MenuPageSwitch* pages = scene.FindComponent<MenuPageSwitch>();
        ASSERT_NE(pages, nullptr);
        pages->MoveLeft();
        world.StepSeconds(0.8f);
        Measure(scene, "options", palette);
        pages->MoveRight();
        pages->MoveRight();
        world.StepSeconds(0.8f);
        Measure(scene, "skins", palette);
        pages->MoveLeft();
        world.StepSeconds(0.8f);

        ASSERT_TRUE(world.Click("StartGame"));
        world.StepSeconds(0.3f);
        Game& game = *scene.FindComponent<Game>();
        game.SetRoundScore(42);
        game.SetCurrentCombo(3);
        scene.FindComponent<ScoreEffects>()->Show(ComboTracker::Success::PERFECT, 3);
        world.Step(2);
        Measure(scene, "round", palette);

        Character& hero = *scene.FindWithTag("Player")->GetComponent<Character>();
        hero.Die(hero.GetTransform().Position() + glm::vec3(1.0f, 0.0f, 0.0f));
        // Past the moment in which the offer ignores taps.
        world.StepSeconds(Character::kDeathDelay + 0.5f);
        Measure(scene, "continue offer", palette);
        const Text& combo =
            *scene.FindPath("MainCamera/MenuCanvas/GameCanvas/Combo")->GetComponent<Text>();
        EXPECT_EQ(combo.color.a, 0.0f) << "the combo goes with the knock";

        world.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
        ASSERT_TRUE(world.Click("Retry"));
        world.StepSeconds(0.3f);
        Measure(scene, "countdown", palette);
        EXPECT_EQ(combo.color.a, 0.0f) << "no combo under the countdown's digits";
    }

    for (const char* state : {"menu", "options", "skins", "round", "continue offer", "countdown"})
        EXPECT_TRUE(states[state]) << "no label measured in the " << state;
    std::printf("label contrast, the worst of palettes %d to %d (minimum %.1f : 1):\n", first,
                end - 1, kMinimumContrast);
    for (const auto& [name, w] : worst) {
        std::printf("  %-24s %5.1f : 1  (palette %2d, %s; %d samples)\n", name.c_str(), w.contrast,
                    w.palette, w.state.c_str(), w.samples);
        EXPECT_GE(w.contrast, kMinimumContrast)
            << name << " on palette " << w.palette << " in the " << w.state;
    }
    // The labels the round is read by are among those measured.
    for (const char* name : {"GameCanvas/Score", "GameCanvas/Combo", "GameCanvas/Points",
                             "MenuCanvas/Countdown", "RetryBtn/Title", "SkipButton/Label"})
        EXPECT_TRUE(worst.count(name)) << name << " was never measured";
}

INSTANTIATE_TEST_SUITE_P(PaletteGroups, LabelContrastTest, ::testing::Range(0, kPaletteGroups));

}  // namespace
}  // namespace to
