// Renders small scenes built in code into a 180 x 320 offscreen window and reads pixels back.
// Without a GL ES 3 driver the tests skip and say why.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace to {

struct Rgb {
    int r, g, b;
};

inline std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// An offscreen window of `size` pixels and a renderer of $TALLORDER_ASSETS on it; when either
// cannot be made both stay null and `error` says why.
inline void OpenOffscreenRenderer(glm::ivec2 size, std::unique_ptr<GlWindow>& window,
                                  std::unique_ptr<Renderer>& renderer, std::string& error) {
    GlWindowOptions options;
    options.size = size;
    options.resizable = false;
    options.vsync = false;
    window = GlWindow::Create(options, &error);
    if (!window) return;
    const char* assets = std::getenv("TALLORDER_ASSETS");
    renderer = std::make_unique<Renderer>(assets && *assets ? assets : "assets");
    if (!renderer->Init(&error)) {
        renderer.reset();
        window.reset();
    }
}

class RenderTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 180, kHeight = 320;

    static void SetUpTestSuite() {
        OpenOffscreenRenderer({kWidth, kHeight}, window, renderer, windowError);
    }
    static void TearDownTestSuite() {
        renderer.reset();
        window.reset();
    }

    void SetUp() override {
        if (!window) GTEST_SKIP() << "no OpenGL ES 3 context: " << windowError;
        input.SetScreenSize({kWidth, kHeight});
        scene.Provide<Input>(&input);
        scene.Provide<MaterialLibrary>(&library);
        // The renderer outlives each test, and its kept label pictures are found by the label's
        // address, which a new label may reuse: a frame with no label in it ends what the last
        // test's labels did, so each test starts as a fresh run of the game would.
        renderer->Render(scene, window->DrawableSize());
    }

    // A camera at z = 10 looking down -z, showing 2 * orthographicSize units of height.
    Camera& AddCamera(float orthographicSize = 2.0f, Color clear = {0, 0, 0, 1}) {
        SceneObject& o = scene.CreateObject("Main Camera");
        o.GetTransform().SetLocalPosition({0, 0, 10});
        Camera& c = o.AddComponent<Camera>();
        c.orthographicSize = orthographicSize;
        c.clearColor = clear;
        return c;
    }

    void RenderFrame() {
        scene.Frame(1.0f / 60.0f);
        renderer->Render(scene, window->DrawableSize());
        ASSERT_TRUE(renderer->ReadPixels(pixels, size));
        ASSERT_EQ(size, glm::ivec2(kWidth, kHeight));
    }

    // x, y from the top left, as in the screenshot.
    Rgb Pixel(int x, int y) const {
        const uint8_t* p = &pixels[(size_t(y) * size_t(size.x) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    static bool Near(Rgb a, Rgb b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    static Rgb Bytes(const Color& c) {
        auto v = [](float f) { return int(Clamp01(f) * 255.0f + 0.5f); };
        return {v(c.r), v(c.g), v(c.b)};
    }

    static inline std::unique_ptr<GlWindow> window;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::string windowError;

    Input input;
    MaterialLibrary library;
    Scene scene;
    std::vector<uint8_t> pixels;
    glm::ivec2 size{0, 0};
};

#define EXPECT_PIXEL_NEAR(actual, expected, tolerance)                                            \
    EXPECT_PRED3([](Rgb got, Rgb want, int t) { return RenderTest::Near(got, want, t); }, actual, \
                 expected, tolerance)

}  // namespace to
