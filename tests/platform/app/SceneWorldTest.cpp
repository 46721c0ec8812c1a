// A scene world fits the main camera's canvas before the components' frame, drawn or not.
#include "platform/app/SceneWorld.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace to {
namespace {

// Reads the canvas placement in its own frame call, as the coin's flight does.
struct Reader final : Component {
    TO_COMPONENT(Reader)
    Canvas* canvas = nullptr;
    float seenScale = 0.0f;
    void OnFrame() override { seenScale = canvas->WorldScale(); }
};

TEST(SceneWorld, FitsTheCameraCanvasBeforeTheFrameWithoutDrawing) {
    Input input;
    input.SetScreenSize({1080, 1920});
    SceneWorld world;
    Scene& scene = world.GetScene();
    scene.Provide<Input>(&input);
    SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetLocalPosition({3, 4, 5});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 7.0f;
    Canvas& canvas = scene.CreateObject("Canvas", &cameraObject).AddComponent<Canvas>();
    SceneObject& loose = scene.CreateObject("Loose");
    Canvas& other = loose.AddComponent<Canvas>();
    Reader& reader = scene.CreateObject("Reader").AddComponent<Reader>();
    reader.canvas = &canvas;

    scene.Frame(1 / 60.f);
    const float expected = 14.0f / canvas.Size().y;
    EXPECT_FLOAT_EQ(reader.seenScale, expected);
    EXPECT_FLOAT_EQ(canvas.GetTransform().LossyScale().x, expected);
    EXPECT_FLOAT_EQ(other.WorldScale(), 1.0f) << "only canvases riding on the camera";
}

}  // namespace
}  // namespace to
