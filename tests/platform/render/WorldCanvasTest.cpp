// Canvases in the world: laid out in their own canvas units, placed by their transform, drawn
// with the world's depth, and never hit by the pointer.
#include "RenderFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace to {
namespace {

// A 200 x 100 unit canvas at 100 units a world unit: 2 x 1 world units centred on its object.
Canvas& AddWorldCanvas(Scene& scene, SceneObject* parent = nullptr) {
    SceneObject& o = scene.CreateObject("WorldCanvas", parent);
    o.GetTransform().SetLocalScale(glm::vec3(0.01f));
    o.AddComponent<RectTransform>();
    Canvas& c = o.AddComponent<Canvas>();
    c.renderMode = Canvas::RenderMode::World;
    c.referenceResolution = {200.0f, 100.0f};
    return c;
}

RectTransform& AddElement(Scene& scene, Canvas& canvas, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    SceneObject& o = scene.CreateObject("Element", &canvas.Object());
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetSizeDelta({0.0f, 0.0f});
    return r;
}

MeshRenderer& AddBox(Scene& scene, glm::vec3 position, glm::vec3 scale, Color color) {
    SceneObject& o = scene.CreateObject("Box");
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalScale(scale);
    MeshRenderer& m = o.AddComponent<MeshRenderer>();
    m.MaterialInstance().SetShader(MaterialShader::Unlit);
    m.MaterialInstance().SetMainColor(color);
    return m;
}

// The camera of the fixture shows 4 x 7.1 world units at 80 pixels a unit, centred on the
// origin: the canvas covers pixels 10 to 170 across and 120 to 200 down.
TEST_F(RenderTest, WorldTextDrawsOnItsCanvasAndIsHiddenByNearerGeometryOnly) {
    AddCamera(2.0f, {0, 0, 0, 1});
    // Behind the label: must not hide it.
    AddBox(scene, {0, 0, -3}, {10, 10, 1}, {0, 0, 1, 1});
    Canvas& canvas = AddWorldCanvas(scene);
    Text& text = AddElement(scene, canvas, {0, 0}, {1, 1}).Object().AddComponent<Text>();
    text.text = "888";
    text.fontSize = 90;
    text.color = {1, 1, 1, 1};

    struct Ink {
        int left = 0, right = 0, outside = 0;
    };
    auto count = [&] {
        Ink ink;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (Pixel(x, y).g < 100) continue;  // blue wall, red box: no green in either
                if (x < 10 || x >= 170 || y < 120 || y >= 200)
                    ++ink.outside;
                else
                    ++(x < kWidth / 2 ? ink.left : ink.right);
            }
        return ink;
    };
    RenderFrame();
    const Ink open = count();
    EXPECT_GT(open.left, 100) << "glyphs over the wall behind";
    EXPECT_GT(open.right, 100);
    EXPECT_EQ(open.outside, 0);
    EXPECT_PIXEL_NEAR(Pixel(5, 160), (Rgb{0, 0, 255}), 1);

    // A box nearer the camera over the left half of the screen.
    AddBox(scene, {-1, 0, 2}, {2, 10, 1}, {1, 0, 0, 1});
    RenderFrame();
    const Ink covered = count();
    EXPECT_EQ(covered.left, 0) << "the nearer box hides the glyphs behind it";
    EXPECT_EQ(covered.right, open.right);
    EXPECT_PIXEL_NEAR(Pixel(40, 160), (Rgb{255, 0, 0}), 1);

    // Brought in front of the box, the whole label shows again.
    canvas.GetTransform().SetLocalPosition({0, 0, 3});
    RenderFrame();
    EXPECT_EQ(count().left, open.left);
}

TEST_F(RenderTest, WorldImageFillsItsPartOfTheCanvasRectangleAndBlendsOverTheWorld) {
    AddCamera(2.0f, {0, 0, 0, 1});
    AddBox(scene, {0, 0, -3}, {10, 10, 1}, {0, 0, 1, 1});
    Canvas& canvas = AddWorldCanvas(scene);
    // The right half of the canvas, whatever the screen's size: world x 0 to 1, pixels 90 to 170.
    Image& image = AddElement(scene, canvas, {0.5f, 0}, {1, 1}).Object().AddComponent<Image>();
    image.color = {0, 1, 0, 0.5f};
    RenderFrame();

    EXPECT_PIXEL_NEAR(Pixel(130, 160), (Rgb{0, 128, 128}), 3) << "half green over the blue wall";
    EXPECT_PIXEL_NEAR(Pixel(50, 160), (Rgb{0, 0, 255}), 1) << "left half of the canvas";
    EXPECT_PIXEL_NEAR(Pixel(175, 160), (Rgb{0, 0, 255}), 1) << "right of the canvas";
    EXPECT_PIXEL_NEAR(Pixel(130, 110), (Rgb{0, 0, 255}), 1) << "above the canvas";

    // Turned half round about y, its face is seen from behind and the right half swaps sides.
    canvas.GetTransform().SetLocalRotation(EulerDegrees({0, 180, 0}));
    RenderFrame();
    EXPECT_PIXEL_NEAR(Pixel(50, 160), (Rgb{0, 128, 128}), 3);
    EXPECT_PIXEL_NEAR(Pixel(130, 160), (Rgb{0, 0, 255}), 1);
}

// No GL needed: hit tests look at rectangles only.
TEST(WorldCanvasHitTest, ThePointerPassesThroughWorldCanvasesOnTheirOwnOrInsideAScreenCanvas) {
    Scene scene;
    Input input;
    input.SetScreenSize({1080, 1920});
    scene.Provide<Input>(&input);
    EventSystem events(scene);

    SceneObject& screenRoot = scene.CreateObject("Screen");
    screenRoot.AddComponent<RectTransform>();
    screenRoot.AddComponent<Canvas>();
    for (SceneObject* parent : {static_cast<SceneObject*>(nullptr), &screenRoot}) {
        SCOPED_TRACE(parent ? "inside a screen canvas" : "on its own");
        Canvas& world = AddWorldCanvas(scene, parent);
        // As big as the screen, so as a screen canvas it would catch every pixel.
        world.referenceResolution = {1080.0f, 1920.0f};
        RectTransform& r = AddElement(scene, world, {0, 0}, {1, 1});
        r.Object().AddComponent<Image>().raycastTarget = true;
        EXPECT_EQ(events.Raycast({540, 960}), nullptr);

        world.renderMode = Canvas::RenderMode::Screen;
        EXPECT_EQ(events.Raycast({540, 960}), &r.Object()) << "the same element on the screen";
        scene.Destroy(world.Object());
        scene.Frame(1.0f / 60.0f);
    }
}

}  // namespace
}  // namespace to
