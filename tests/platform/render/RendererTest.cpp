/*
 * Builds small scenes in code, renders them offscreen and checks pixels, draw-call counts or
 * redraw regions against values worked out by hand. The tests share one window and renderer from
 * the fixture, while the scene, input and material library are new for each test. Usually a test
 * adds a camera, canvases and elements, calls RenderFrame, which advances the scene, draws it and
 * reads the picture back, and then samples points counted from the top left. Tests that need an
 * overlay, a boxed view or a partial redraw call the renderer themselves and must read the pixels
 * themselves too. With the usual camera one world unit is 80 pixels.
 */
#include <epoxy/gl.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/render/PngImage.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace to {
namespace {

// A full-screen canvas (1080 x 1920 units on the 180 x 320 window: 6 units a pixel).
Canvas& AddCanvas(Scene& scene, int sortOrder) {
    SceneObject& o = scene.CreateObject("Canvas");
    o.AddComponent<RectTransform>();
    Canvas& c = o.AddComponent<Canvas>();
    // The order also places the canvas against the world: the tests use -1 for a background behind
    // the meshes and 0 for a canvas over them.
    c.sortOrder = sortOrder;
    return c;
}

// Adds a child of the canvas. Anchors are fractions of the parent counted from its bottom left,
// and sizeDelta is added to the span between them: anchors {0, 0} and {1, 1} with no delta fill
// the canvas, while two equal anchors make sizeDelta the size itself. Siblings draw in the order
// they are added, later ones on top.
RectTransform& AddElement(Scene& scene, Canvas& canvas, const char* name, glm::vec2 anchorMin,
                          glm::vec2 anchorMax, glm::vec2 sizeDelta) {
    SceneObject& o = scene.CreateObject(name, &canvas.Object());
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetSizeDelta(sizeDelta);
    return r;
}

// A full-screen canvas covered by a mid-grey image, for labels to be drawn on.
Canvas& GreyPaper(Scene& scene) {
    // Grey sets off both the white glyphs and the blue rings, so either can be counted by colour
    // alone.
    Canvas& canvas = AddCanvas(scene, 0);
    AddElement(scene, canvas, "Paper", {0, 0}, {1, 1}, {0, 0})
        .Object()
        .AddComponent<Image>()
        .color = {0.5f, 0.5f, 0.5f, 1};
    return canvas;
}

struct LitCase {
    float lightTiltDegrees;  // from straight at the box's front face
    // At 60 degrees the cosine is 0.5, giving 0.2 + 0.4 = 0.6. At 180 degrees the light comes from
    // behind, its negative cosine counts as zero and only the ambient 0.2 is left.
    float expectedFactor;    // ambient 0.2 + 0.8 * cos(tilt)
};

class LitBoxTest : public RenderTest, public ::testing::WithParamInterface<LitCase> {};

// Lights a box from the angle under test and reads the middle of its front face, where the light
// and the ambient colour add up to one factor on the material's colour.
TEST_P(LitBoxTest, FrontFaceTakesMaterialColourShadedByTheLight) {
    AddCamera(2.0f, {0, 0, 0, 1});
    SceneObject& lightObject = scene.CreateObject("Light");
    lightObject.GetTransform().SetLocalRotation(EulerDegrees({GetParam().lightTiltDegrees, 0, 0}));
    Light& light = lightObject.AddComponent<Light>();
    light.color = {1, 1, 1, 1};
    light.intensity = 0.8f;
    scene.CreateObject("Settings").AddComponent<RenderSettings>().ambientColor = {0.2f, 0.2f, 0.2f,
                                                                                  1};

    SceneObject& box = scene.CreateObject("Box");
    // Two units are 160 pixels, so the box covers rows 80 to 239 and leaves row 10 to the clear
    // colour.
    box.GetTransform().SetLocalScale(glm::vec3(2.0f));
    MeshRenderer& mesh = box.AddComponent<MeshRenderer>();
    mesh.MaterialInstance().SetMainColor({0.8f, 0.4f, 0.2f, 1});
    RenderFrame();

    // With a factor of 0.6 the colour {0.8, 0.4, 0.2} becomes {0.48, 0.24, 0.12}, or (122, 61, 31)
    // in bytes.
    const float f = GetParam().expectedFactor;
    EXPECT_PIXEL_NEAR(Pixel(kWidth / 2, kHeight / 2), Bytes({0.8f * f, 0.4f * f, 0.2f * f, 1}), 4);
    // The box is 2 of the 4 visible units tall: the top rows show the clear colour.
    EXPECT_PIXEL_NEAR(Pixel(kWidth / 2, 10), (Rgb{0, 0, 0}), 1);
}

INSTANTIATE_TEST_SUITE_P(LightAngles, LitBoxTest,
                         ::testing::Values(LitCase{0.0f, 1.0f}, LitCase{60.0f, 0.6f},
                                           LitCase{180.0f, 0.2f}));

// Puts two unlit cubes side by side, one with a plain colour and one whose texture does not exist,
// and counts the errors logged over two frames.
TEST_F(RenderTest, UnlitMaterialIgnoresTheLightAndAMissingTextureShowsMagenta) {
    AddCamera();
    SceneObject& a = scene.CreateObject("Unlit");
    a.GetTransform().SetLocalPosition({-1.0f, 0, 0});
    MeshRenderer& unlit = a.AddComponent<MeshRenderer>();
    unlit.MaterialInstance().SetShader(MaterialShader::Unlit);
    unlit.MaterialInstance().SetMainColor({0.1f, 0.9f, 0.5f, 1});
    SceneObject& b = scene.CreateObject("Missing");
    b.GetTransform().SetLocalPosition({1.0f, 0, 0});
    b.GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
    MeshRenderer& missing = b.AddComponent<MeshRenderer>();
    missing.MaterialInstance().SetShader(MaterialShader::Unlit);
    missing.MaterialInstance().SetMainTexture("Textures/no_such_texture");

    int errors = 0;
    // The sink is a plain function without captures, so the counter travels through the user
    // pointer.
    Log::SetSink(
        [](LogLevel level, std::string_view, void* n) {
            if (level == LogLevel::Error) ++*static_cast<int*>(n);
        },
        &errors);
    RenderFrame();
    RenderFrame();
    // The sink must go before the test returns, as it holds the address of a local variable.
    Log::SetSink(nullptr, nullptr);

    // Column 45 is world x = -0.56, just inside the left cube, which ends at -0.5.
    EXPECT_PIXEL_NEAR(Pixel(kWidth / 4, kHeight / 2), Bytes({0.1f, 0.9f, 0.5f, 1}), 2);
    // The fallback is a magenta and near-black checkerboard: somewhere across the face it is
    // magenta.
    bool magenta = false;
    // The scan starts left of the cube, whose face begins at x = 0.55, or column 134; the empty
    // columns before it are black and do not count.
    for (int x = kWidth / 2 + 10; x < kWidth - 10; ++x)
        magenta |= Near(Pixel(x, kHeight / 2), {255, 0, 255}, 2);
    EXPECT_TRUE(magenta);
    EXPECT_EQ(errors, 1) << "a missing texture is reported once, not every frame";
}

// Samples the gradient at both ends and in the middle, along a column the box does not reach, then
// the box itself to show which of the two is in front.
TEST_F(RenderTest, BackgroundGradientRunsFromColor1AtTheBottomToColor2AtTheTopBehindTheWorld) {
    AddCamera();
    Canvas& background = AddCanvas(scene, -1);
    RectTransform& full = AddElement(scene, background, "Background", {0, 0}, {1, 1}, {0, 0});
    Image& image = full.Object().AddComponent<Image>();
    image.material = MaterialLibrary::kGradient;
    image.SetMaterialColor("_Color1", {1, 0, 0, 1});
    image.SetMaterialColor("_Color2", {0, 0, 1, 1});
    SceneObject& box = scene.CreateObject("Box");
    // Half a unit is 40 pixels, so column 10 shows nothing but the gradient.
    box.GetTransform().SetLocalScale(glm::vec3(0.5f));
    box.AddComponent<MeshRenderer>().MaterialInstance().SetShader(MaterialShader::Unlit);
    RenderFrame();

    EXPECT_PIXEL_NEAR(Pixel(10, kHeight - 1), (Rgb{255, 0, 0}), 3);
    EXPECT_PIXEL_NEAR(Pixel(10, 0), (Rgb{0, 0, 255}), 3);
    EXPECT_PIXEL_NEAR(Pixel(10, kHeight / 2), (Rgb{128, 0, 128}), 4);
    EXPECT_PIXEL_NEAR(Pixel(kWidth / 2, kHeight / 2), (Rgb{255, 255, 255}), 1)
        << "the world draws over a background canvas";
}

// What shows nothing costs nothing: a mesh wholly out of view and a clear image make no draw
// call, while a mesh only partly in view is still drawn and the clear image still covers the
// screen for the pointer.
TEST_F(RenderTest, MeshesOutOfViewAndClearImagesMakeNoDrawCall) {
    AddCamera(2.0f, {0, 0, 0, 1});  // 2.25 x 4 units in view
    // The view ends at x = 1.125. The box at 1.3 begins at 0.8 and reaches in from column 154; the
    // one at 5 begins at 4.5 and is wholly outside.
    for (float x : {0.0f, 1.3f, 5.0f}) {
        SceneObject& box = scene.CreateObject("Box");
        box.GetTransform().SetLocalPosition({x, 0, 0});
        box.AddComponent<MeshRenderer>().MaterialInstance().SetShader(MaterialShader::Unlit);
    }
    Canvas& canvas = AddCanvas(scene, 0);
    RectTransform& full = AddElement(scene, canvas, "Clear", {0, 0}, {1, 1}, {0, 0});
    // Alpha zero leaves no trace in the picture whether it is drawn or not, so only the draw-call
    // count can show that it was skipped.
    full.Object().AddComponent<Image>().color = {1, 0, 0, 0};
    RenderFrame();

    // One call for each of the two boxes in view, none for the third and none for the clear image.
    EXPECT_EQ(renderer->DrawCalls(), 2);
    EXPECT_PIXEL_NEAR(Pixel(kWidth / 2, kHeight / 2), (Rgb{255, 255, 255}), 1);
    EXPECT_PIXEL_NEAR(Pixel(kWidth - 1, kHeight / 2), (Rgb{255, 255, 255}), 1)
        << "the box reaching in from the right is drawn";
}

// The image names the library's material and sets no colours of its own, so what is set on the
// shared material must reach it. The library belongs to the fixture object, so the change ends
// with this test.
TEST_F(RenderTest, SharedGradientMaterialColoursChangeEveryImageThatUsesIt) {
    AddCamera();
    Canvas& canvas = AddCanvas(scene, 0);
    RectTransform& full = AddElement(scene, canvas, "Background", {0, 0}, {1, 1}, {0, 0});
    full.Object().AddComponent<Image>().material = MaterialLibrary::kGradient;
    // Both ends get the same green, which makes the expected colour the same wherever it is
    // sampled.
    library.Find(MaterialLibrary::kGradient)->SetColor("_Color1", {0, 1, 0, 1});
    library.Find(MaterialLibrary::kGradient)->SetColor("_Color2", {0, 1, 0, 1});
    RenderFrame();
    EXPECT_PIXEL_NEAR(Pixel(kWidth / 2, kHeight / 2), (Rgb{0, 255, 0}), 2);
}

// Draws a half-filled bar over a white world and samples both sides of its edges, then fills it
// fully and makes it half transparent to check the blending.
TEST_F(RenderTest, ImageDrawsItsColourOverTheWorldAndOnlyItsFilledPart) {
    AddCamera(2.0f, {0, 0, 0, 1});
    SceneObject& box = scene.CreateObject("Box");
    // Ten units exceed the view in both directions, so the whole background is white.
    box.GetTransform().SetLocalScale(glm::vec3(10.0f));
    box.AddComponent<MeshRenderer>().MaterialInstance().SetShader(MaterialShader::Unlit);
    Canvas& canvas = AddCanvas(scene, 0);
    // 540 x 960 units in the middle: pixels 45 to 135 across, 80 to 240 down.
    RectTransform& r = AddElement(scene, canvas, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {540, 960});
    Image& image = r.Object().AddComponent<Image>();
    image.color = {0.0f, 0.6f, 0.2f, 1};
    // The fill runs from the left: half of the 90 pixels ends at column 90, between the samples at
    // 85 and 95.
    image.SetFillAmount(0.5f);
    RenderFrame();

    // Taken from the image now, before its colour is changed below.
    const Rgb green = Bytes(image.color), white{255, 255, 255};
    EXPECT_PIXEL_NEAR(Pixel(50, 160), green, 2);
    EXPECT_PIXEL_NEAR(Pixel(85, 100), green, 2);
    EXPECT_PIXEL_NEAR(Pixel(95, 160), white, 1) << "right of the fill";
    EXPECT_PIXEL_NEAR(Pixel(40, 160), white, 1) << "left of the rectangle";
    EXPECT_PIXEL_NEAR(Pixel(60, 70), white, 1) << "above the rectangle";

    image.SetFillAmount(1.0f);
    image.color = {1, 0, 0, 0.5f};
    RenderFrame();
    // Red at half strength over white keeps red at 255 and halves the other two channels to about
    // 128. Column 130 lay beyond the half fill, so it also shows that the fill is now whole.
    EXPECT_PIXEL_NEAR(Pixel(130, 160), (Rgb{255, 128, 128}), 3) << "half transparent over white";
}

struct TextCase {
    TextAlignment alignment;
    // The rectangle is 150 pixels wide, so the thirds meet at columns 65 and 115.
    bool inkLeft, inkRight;  // ink in the left and the right third of the rectangle
};

class TextTest : public RenderTest, public ::testing::WithParamInterface<TextCase> {};

// Looks at the whole frame and sorts the lit pixels by place: none may fall outside the rectangle,
// and which outer thirds hold ink tells the alignment.
TEST_P(TextTest, LabelDrawsGlyphsInsideItsRectangleOnly) {
    AddCamera(2.0f, {0, 0, 0, 1});
    Canvas& canvas = AddCanvas(scene, 0);
    // 900 x 300 units: pixels 15 to 165 across, 135 to 185 down.
    RectTransform& r = AddElement(scene, canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 300});
    Text& text = r.Object().AddComponent<Text>();
    text.text = "Wo";
    // 200 units are about 33 pixels, so the two letters stay well inside the 50 pixel height.
    text.fontSize = 200;
    text.alignment = GetParam().alignment;
    RenderFrame();

    int inside = 0, outside = 0, left = 0, right = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = Pixel(x, y);
            // Passes over the black background and the faintest glyph edges.
            if (p.r + p.g + p.b < 60) continue;
            const bool in = x >= 15 && x < 165 && y >= 135 && y < 185;
            (in ? inside : outside)++;
            if (in && x < 65) ++left;
            if (in && x >= 115) ++right;
        }
    EXPECT_GT(inside, 150) << "glyph pixels inside the rectangle";
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(left > 0, GetParam().inkLeft);
    EXPECT_EQ(right > 0, GetParam().inkRight);
}

// A centred label leaves both outer thirds empty, so its row expects no ink in either.
INSTANTIATE_TEST_SUITE_P(Alignments, TextTest,
                         ::testing::Values(TextCase{TextAlignment::MiddleLeft, true, false},
                                           TextCase{TextAlignment::MiddleRight, false, true},
                                           TextCase{TextAlignment::UpperCenter, false, false}));

// Renders one label three times, plain, ringed and hidden, and compares how many pixels are
// clearly white or clearly blue.
TEST_F(RenderTest, OutlinedLabelRingsItsGlyphsWithTheOutlineColourScaledByItsAlpha) {
    AddCamera(2.0f, {0, 0, 0, 1});
    Canvas& canvas = GreyPaper(scene);
    RectTransform& r = AddElement(scene, canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 300});
    Text& text = r.Object().AddComponent<Text>();
    text.text = "IO";
    text.fontSize = 240;
    // Counts the pixels of the frame a predicate accepts; its bool result adds as 0 or 1. It reads
    // the latest frame, so it must run after RenderFrame.
    auto count = [&](auto&& pick) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += pick(Pixel(x, y));
        return n;
    };
    auto white = [](Rgb p) { return p.r > 250 && p.g > 250 && p.b > 250; };
    auto blue = [](Rgb p) { return p.b > 200 && p.r < 60 && p.g < 60; };
    RenderFrame();
    const int fill = count(white);
    EXPECT_GT(fill, 200);
    EXPECT_EQ(count(blue), 0) << "no ring without an outline";

    text.outline = {0, 0, 1, 1};
    text.outlineWidth = 18;  // 3 pixels
    RenderFrame();
    const int ring = count(blue);
    EXPECT_GT(ring, 200) << "a blue ring round the white glyphs";
    // Only the glyphs' soft edges turn from grey to blue.
    EXPECT_GE(count(white), fill * 9 / 10) << "the ring is drawn under the glyphs, not over them";

    // The outline keeps its own alpha of 1; the ring has to vanish through the label's alpha
    // alone.
    text.color = {1, 1, 1, 0};
    RenderFrame();
    EXPECT_EQ(count(blue), 0) << "a hidden label hides its ring too";
}

// A ring wider than the gap between two glyphs reaches into the first one's fill: it must stay
// under it, as if every ring were drawn before any glyph.
TEST_F(RenderTest, ARingNeverCoversANeighboursFill) {
    AddCamera(2.0f, {0, 0, 0, 1});
    Canvas& canvas = GreyPaper(scene);
    RectTransform& r = AddElement(scene, canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 300});
    Text& text = r.Object().AddComponent<Text>();
    // Left alignment keeps the first T in place when the second is added. Centred, it would move
    // and the recorded pixels would no longer be its fill.
    text.alignment = TextAlignment::MiddleLeft;
    text.fontSize = 240;
    text.outline = {0, 0, 1, 1};
    // Six pixels, wider than the gap between the two letters.
    text.outlineWidth = 36;
    auto white = [&](int x, int y) {
        const Rgb p = Pixel(x, y);
        return p.r > 250 && p.g > 250 && p.b > 250;
    };
    text.text = "T";
    RenderFrame();
    // The fill of the first T, recorded while it stands alone with its ring. The same pixels are
    // looked at again once the neighbour is there.
    std::vector<glm::ivec2> fill;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (white(x, y)) fill.push_back({x, y});
    // Without enough recorded pixels the count of covered ones would be zero for the wrong reason.
    ASSERT_GT(fill.size(), 100u);
    text.text = "TT";  // the arms of two T's all but touch
    RenderFrame();
    int covered = 0;
    for (glm::ivec2 p : fill) covered += !white(p.x, p.y);
    EXPECT_EQ(covered, 0) << "pixels of the first T's fill under the second one's ring";
}

// A ringed label is drawn once and its picture reused: after any change the picture must be the
// one a label made in that state from the start gets.
struct LabelChange {
    const char* what;
    void (*change)(Text&, RectTransform&);
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LabelChange; a failure then prints the change's name instead of raw bytes.
void PrintTo(const LabelChange& c, std::ostream* out) {
    *out << c.what;
}

class KeptLabelTest : public RenderTest, public ::testing::WithParamInterface<LabelChange> {};

// Compares two ways to the same state: a label drawn once and then changed, and a second label
// given that change before its first frame. The pictures must match byte for byte.
TEST_P(KeptLabelTest, APictureFollowsTheChangeOfItsLabel) {
    AddCamera(2.0f, {0, 0, 0, 1});
    Canvas& canvas = GreyPaper(scene);
    // Makes identical labels that differ only in name. The pair holds references, so the names
    // bound from it below are the components themselves and changes through them reach the scene.
    auto make = [&](const char* name) -> std::pair<Text&, RectTransform&> {
        RectTransform& r = AddElement(scene, canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 300});
        Text& t = r.Object().AddComponent<Text>();
        t.text = "IO";
        t.fontSize = 200;
        t.outline = {0, 0, 1, 1};
        t.outlineWidth = 18;
        return {t, r};
    };
    auto [text, rect] = make("Changed");
    RenderFrame();
    const std::vector<uint8_t> before = pixels;
    RenderFrame();
    EXPECT_EQ(pixels, before) << "an unchanged label keeps its picture";

    GetParam().change(text, rect);
    RenderFrame();
    const std::vector<uint8_t> changed = pixels;
    // A change that did not show would make the comparison at the end pass without proving
    // anything.
    EXPECT_NE(changed, before) << GetParam().what << " shows";

    // Takes the changed label out of the picture, so the next frame shows the fresh one alone on
    // the same paper.
    rect.Object().SetActive(false);
    auto [fresh, freshRect] = make("Fresh");
    GetParam().change(fresh, freshRect);
    RenderFrame();
    EXPECT_EQ(changed, pixels) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptLabelTest,
    ::testing::Values(
        LabelChange{"text", [](Text& label, RectTransform&) { label.text = "OI"; }},
        LabelChange{"colour",
                    [](Text& label, RectTransform&) {
                        label.color = {1, 0, 0, 1};
                    }},
        LabelChange{"fade", [](Text& label, RectTransform&) { label.color.a = 0.5f; }},
        LabelChange{"ring colour",
                    [](Text& label, RectTransform&) {
                        label.outline = {0, 1, 0, 1};
                    }},
        LabelChange{"ring width", [](Text& label, RectTransform&) { label.outlineWidth = 30; }},
        LabelChange{"place",
                    [](Text&, RectTransform& place) {
                        // In pixels this is 21.67 to the right and 41.67 down, so the label also
                        // lands between whole pixels.
                        place.SetAnchoredPosition({130.0f, -250.0f});
                    }},
        LabelChange{"size", [](Text& label, RectTransform&) { label.fontSize = 150; }}));

// Uses the draw-call count to tell the two ways of drawing a label apart: a kept picture costs one
// call, and making it anew costs one more for the glyphs.
TEST_F(RenderTest, AKeptLabelIgnoresFloatNoiseAndOneMovingEveryFrameIsDrawnAsItIs) {
    AddCamera(2.0f, {0, 0, 0, 1});
    Canvas& canvas = GreyPaper(scene);
    RectTransform& r = AddElement(scene, canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 300});
    Text& text = r.Object().AddComponent<Text>();
    text.text = "IO";
    text.fontSize = 200;
    text.outline = {0, 0, 1, 1};
    text.outlineWidth = 18;
    RenderFrame();
    RenderFrame();
    // Taken from the second frame, when the picture already exists and only has to be put on the
    // screen.
    const int kept = renderer->DrawCalls();  // the paper and the picture
    const std::vector<uint8_t> still = pixels;

    r.SetAnchoredPosition({0.0f, 1e-4f});  // far less than a pixel can show
    RenderFrame();
    EXPECT_EQ(renderer->DrawCalls(), kept) << "no picture drawn anew";
    EXPECT_EQ(pixels, still);

    // Rising frame after frame: once it has changed three frames running, it goes straight into
    // the frame, with no picture of its own, and looks as its picture would.
    for (int i = 1; i <= 4; ++i) {
        // 7.3 units are about 1.2 pixels, enough for a visible change between frames. The fourth
        // step is the one that follows three changes in a row.
        r.SetAnchoredPosition({0.0f, 7.3f * float(i)});
        RenderFrame();
    }
    EXPECT_EQ(renderer->DrawCalls(), kept) << "the glyphs, and no picture";
    const std::vector<uint8_t> moving = pixels;
    RenderFrame();  // at rest: a picture again
    // Three calls: the paper, the glyphs into a new picture, and the picture onto the frame.
    EXPECT_EQ(renderer->DrawCalls(), kept + 1);
    ASSERT_EQ(moving.size(), pixels.size());
    int largest = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
        largest = std::max(largest, std::abs(int(moving[i]) - int(pixels[i])));
    // The two ways need not agree to the last bit, but no channel may differ by more than 8 of
    // 255.
    EXPECT_LE(largest, 8);
    EXPECT_NE(moving, still) << "it did move";
}

// Draws a sprite in the world and an overlay on top of it. RenderFrame passes no overlay, so the
// steps it would take are written out here.
TEST_F(RenderTest, SpriteAndOverlayDraw) {
    AddCamera(2.0f, {0, 0, 0, 1});
    SceneObject& o = scene.CreateObject("Sprite");
    SpriteRenderer& sprite = o.AddComponent<SpriteRenderer>();
    sprite.size = {1.0f, 1.0f};
    sprite.color = {0, 0, 1, 1};
    scene.Frame(1.0f / 60.0f);
    renderer->Render(
        scene, window->DrawableSize(),
        [](OverlayPainter& p, void*) {
            // Overlay positions and sizes are in pixels of the view, not in canvas units.
            p.Rect({0, 0}, {20, 20}, {1, 1, 0, 1});
            p.Text("AD", {90, 300}, 30, {1, 1, 1, 1});
        },
        nullptr);
    ASSERT_TRUE(renderer->ReadPixels(pixels, size));
    EXPECT_PIXEL_NEAR(Pixel(kWidth / 2, kHeight / 2), (Rgb{0, 0, 255}), 1);
    EXPECT_PIXEL_NEAR(Pixel(5, 5), (Rgb{255, 255, 0}), 1)
        << "overlay pixels count from the top left";
    EXPECT_PIXEL_NEAR(Pixel(30, 5), (Rgb{0, 0, 0}), 1);
    int ink = 0;
    // The search covers the area round the text's point at (90, 300); the sprite ends at row 199
    // and the yellow square lies in the top left corner, so neither adds ink.
    for (int y = 280; y < 320; ++y)
        for (int x = 60; x < 120; ++x) ink += Pixel(x, y).r > 128;
    EXPECT_GT(ink, 40) << "overlay text";
}

// Gives the renderer a view smaller than the window and checks, for the world, a clipped canvas
// and the overlay, one point inside the box and one where drawing must not reach.
TEST_F(RenderTest, ABoxedFrameKeepsWorldCanvasClipsAndOverlayInsideTheBoxAndClearsTheBars) {
    // A square box in the 180 x 320 frame: rows 70 to 249, with bars above and below.
    const ViewportBox box = ViewportBox::Fit({kWidth, kHeight}, {1, 1});
    // The width limits the square to 180 pixels, leaving 320 - 180 = 140 rows, half of them above
    // the box.
    ASSERT_EQ(box.Origin(), glm::ivec2(0, 70));
    // The input gets the box's size in place of the window's, which the fixture set.
    input.SetScreenSize(box.Size());
    AddCamera(2.0f, {0.2f, 0.4f, 0.6f, 1});
    SceneObject& cube = scene.CreateObject("Box");
    MeshRenderer& mesh = cube.AddComponent<MeshRenderer>();
    mesh.MaterialInstance().SetShader(MaterialShader::Unlit);
    mesh.MaterialInstance().SetMainColor({0, 1, 0, 1});
    Canvas& canvas = AddCanvas(scene, 0);
    // The left half of the canvas, clipped by a scroll view to its lower half.
    RectTransform& clip = AddElement(scene, canvas, "Clip", {0, 0}, {0.5f, 0.5f}, {0, 0});
    clip.Object().AddComponent<ScrollView>().clip = true;
    SceneObject& red = scene.CreateObject("Red", &clip.Object());
    RectTransform& redRect = red.AddComponent<RectTransform>();
    // The top anchor of 2 makes the red image twice as tall as its clip, so without clipping it
    // would fill the left half of the whole box.
    redRect.SetAnchors({0, 0}, {1, 2});
    redRect.SetSizeDelta({0, 0});
    red.AddComponent<Image>().color = {1, 0, 0, 1};
    scene.Frame(1.0f / 60.0f);
    renderer->Render(
        scene, box,
        [](OverlayPainter& p, void*) {
            // Counted from the box's corner, the square starts at row 0 of the box, which is row
            // 70 of the window.
            p.Rect({170, 0}, {180, 10}, {1, 1, 0, 1});
        },
        nullptr);
    ASSERT_TRUE(renderer->ReadPixels(pixels, size));
    ASSERT_EQ(size, glm::ivec2(kWidth, kHeight)) << "the frame is the whole window";
    const Rgb bar = Bytes({0.2f, 0.4f, 0.6f, 1});
    EXPECT_PIXEL_NEAR(Pixel(90, 30), bar, 1) << "top bar";
    EXPECT_PIXEL_NEAR(Pixel(90, 300), bar, 1) << "bottom bar";
    // The box shows the 4 by 4 world units the camera asks for: the 1-unit cube spans a quarter
    // of the box around its centre at (90, 160).
    EXPECT_PIXEL_NEAR(Pixel(108, 160), (Rgb{0, 255, 0}), 1);
    EXPECT_PIXEL_NEAR(Pixel(118, 160), bar, 1);
    EXPECT_PIXEL_NEAR(Pixel(100, 130), bar, 1);
    // The clip covers columns 0 to 89 and rows 160 to 249 of the window. Row 120 below is inside
    // the image but above the clip.
    EXPECT_PIXEL_NEAR(Pixel(40, 220), (Rgb{255, 0, 0}), 1) << "inside the clip";
    EXPECT_PIXEL_NEAR(Pixel(40, 120), bar, 1) << "clipped in the box's upper half";
    EXPECT_PIXEL_NEAR(Pixel(175, 75), (Rgb{255, 255, 0}), 1) << "overlay from the box's corner";
    EXPECT_PIXEL_NEAR(Pixel(175, 65), bar, 1);
}

// Paints a red strip along the top edge only, so a picture written upside down would show it in
// the last row.
TEST_F(RenderTest, ScreenshotIsAPngOfTheWindowSizeWithTheTopRowFirst) {
    AddCamera(2.0f, {0, 0.5f, 0, 1});
    Canvas& canvas = AddCanvas(scene, 0);
    RectTransform& top = AddElement(scene, canvas, "Top", {0, 1}, {1, 1}, {0, 60});
    // With the pivot on its top edge the strip hangs down from the top of the screen, and its 60
    // units cover the first 10 rows.
    top.SetPivot({0.5f, 1.0f});
    top.SetAnchoredPosition({0, 0});
    top.Object().AddComponent<Image>().color = {1, 0, 0, 1};
    RenderFrame();

    const std::string path =
        (std::filesystem::temp_directory_path() / "tallorder_render_shot.png").string();
    std::string error;
    ASSERT_TRUE(renderer->WriteScreenshot(path, &error)) << error;
    PngImage shot;
    ASSERT_TRUE(PngImage::Load(path, shot, &error)) << error;
    EXPECT_EQ(shot.width, kWidth);
    EXPECT_EQ(shot.height, kHeight);
    EXPECT_EQ(shot.rgba[0], 255);
    EXPECT_EQ(shot.rgba[1], 0);
    EXPECT_EQ(shot.rgba[3], 255);
    // Index of the first pixel of the last row: 319 * 180 * 4 = 229680.
    const size_t last = (size_t(kHeight - 1) * kWidth) * 4;
    EXPECT_EQ(shot.rgba[last], 0) << "the bottom row shows the camera's clear colour";
    // The clear colour's green of 0.5 is 127.5 of 255, rounded up to 128.
    EXPECT_EQ(shot.rgba[last + 1], 128);
    std::remove(path.c_str());

    // A folder that does not exist must give a failure that names the path, not a silent loss of
    // the file.
    EXPECT_FALSE(renderer->WriteScreenshot("/no/such/folder/shot.png", &error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace to

namespace to {
namespace {

// Places a mesh under a canvas element and checks that it takes its turn among the images: over
// its parent panel and under the image added later.
TEST_F(RenderTest, PreviewMeshInsideTheCanvasDrawsBetweenItsNeighboursInCanvasOrder) {
    AddCamera(2.0f, {0, 0, 0, 1});
    // A world box filling the screen leaves its depth behind; the preview must not be hidden by it.
    SceneObject& wall = scene.CreateObject("Wall");
    // The wall reaches from z = -5 to 5, so a preview tested against its depth could lose pixels
    // to it.
    wall.GetTransform().SetLocalScale(glm::vec3(10.0f));
    wall.AddComponent<MeshRenderer>();
    Canvas& canvas = AddCanvas(scene, 0);
    RectTransform& panel = AddElement(scene, canvas, "Panel", {0, 0}, {1, 1}, {0, 0});
    panel.Object().AddComponent<Image>().color = {0, 0, 1, 1};
    // A 600-unit box (100 pixels) in the middle of the canvas, in front of the panel.
    SceneObject& preview = scene.CreateObject("Preview", &panel.Object());
    // Inside a canvas the mesh is measured in canvas units, so the unit box needs a scale of 600
    // to show at 100 pixels.
    preview.GetTransform().SetLocalScale(glm::vec3(600.0f));
    MeshRenderer& mesh = preview.AddComponent<MeshRenderer>();
    mesh.MaterialInstance().SetShader(MaterialShader::Unlit);
    mesh.MaterialInstance().SetMainColor({1, 1, 0, 1});
    // A later sibling covers the box's left half.
    RectTransform& cover =
        AddElement(scene, canvas, "Cover", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 600});
    // The pivot is on the right edge, so the cover ends at the centre and spans columns 40 to 89,
    // while the preview goes on to column 139.
    cover.SetPivot({1.0f, 0.5f});
    cover.SetAnchoredPosition({0, 0});
    cover.Object().AddComponent<Image>().color = {1, 0, 0, 1};
    RenderFrame();

    EXPECT_PIXEL_NEAR(Pixel(10, 10), (Rgb{0, 0, 255}), 1);
    EXPECT_PIXEL_NEAR(Pixel(110, 160), (Rgb{255, 255, 0}), 1) << "the preview is over the panel";
    EXPECT_PIXEL_NEAR(Pixel(70, 160), (Rgb{255, 0, 0}), 1) << "the later image is over the preview";
}

// Lets content run past a scroll view on both sides, checks that it is cut at the edges, then
// turns clipping off to show that the content really reached there.
TEST_F(RenderTest, ScrollViewClipsItsContentToTheViewport) {
    AddCamera(2.0f, {0, 0, 0, 1});
    Canvas& canvas = AddCanvas(scene, 0);
    // The viewport is the middle third of the height: pixels 107 to 213 down.
    RectTransform& view = AddElement(scene, canvas, "View", {0, 1.0f / 3}, {1, 2.0f / 3}, {0, 0});
    view.Object().AddComponent<ScrollView>();
    SceneObject& content = scene.CreateObject("Content", &view.Object());
    RectTransform& r = content.AddComponent<RectTransform>();
    r.SetAnchors({0, 0}, {1, 1});
    // The delta adds 1200 units to the viewport's 640, so the content reaches 100 pixels past it
    // above and below, over both outer samples.
    r.SetSizeDelta({0, 1200});
    content.AddComponent<Image>().color = {0, 1, 0, 1};
    RenderFrame();

    EXPECT_PIXEL_NEAR(Pixel(90, 160), (Rgb{0, 255, 0}), 1);
    EXPECT_PIXEL_NEAR(Pixel(90, 100), (Rgb{0, 0, 0}), 1) << "above the viewport";
    EXPECT_PIXEL_NEAR(Pixel(90, 220), (Rgb{0, 0, 0}), 1) << "below the viewport";

    // Clipping was on without being set, so this is the first time the test touches it.
    view.Object().GetComponent<ScrollView>()->clip = false;
    RenderFrame();
    EXPECT_PIXEL_NEAR(Pixel(90, 100), (Rgb{0, 255, 0}), 1);
}

}  // namespace
}  // namespace to

namespace to {
namespace {

// Writes a small texture, shows it in a square element and checks that it is fitted to the width
// with empty bands above and below.
TEST_F(RenderTest, TexturedImageKeepsItsTexturesShapeWhenAsked) {
    // A 2:1 texture, red on the left half and green on the right.
    const std::string path =
        (std::filesystem::temp_directory_path() / "tallorder_render_2to1.png").string();
    std::vector<uint8_t> rgba;
    // Four by two pixels, the top row first; columns 0 and 1 are red, 2 and 3 green.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            rgba.insert(rgba.end(), {uint8_t(x < 2 ? 255 : 0), uint8_t(x < 2 ? 0 : 255), 0, 255});
    std::string error;
    ASSERT_TRUE(PngImage::Write(path, 4, 2, rgba.data(), &error)) << error;

    AddCamera(2.0f, {0, 0, 0, 1});
    Canvas& canvas = AddCanvas(scene, 0);
    // 600 x 600 units (100 pixels) in the middle: the texture fits as 100 x 50 pixels.
    RectTransform& r = AddElement(scene, canvas, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600});
    Image& image = r.Object().AddComponent<Image>();
    image.texture = path;
    image.preserveAspect = true;
    RenderFrame();
    // The file can go only after the frame, which is when the image first needs its texture.
    std::remove(path.c_str());

    EXPECT_PIXEL_NEAR(Pixel(60, 160), (Rgb{255, 0, 0}), 1);
    EXPECT_PIXEL_NEAR(Pixel(120, 160), (Rgb{0, 255, 0}), 1);
    // The fitted picture covers rows 135 to 184 and the element rows 110 to 209, so a stretched
    // texture would colour this sample and the next.
    EXPECT_PIXEL_NEAR(Pixel(60, 130), (Rgb{0, 0, 0}), 1) << "above the fitted texture";
    EXPECT_PIXEL_NEAR(Pixel(60, 190), (Rgb{0, 0, 0}), 1) << "below the fitted texture";
}

// A frame that differs from the last one in a small element or mesh redraws only round it,
// and that region is drawn as the whole frame would draw it: where the region ends, the last
// frame's picture and the new one agree. A frame with nothing new has nothing to redraw, and
// one with an element more is redrawn whole.
TEST_F(RenderTest, AChangedFrameRedrawsOnlyTheRegionItsChangesCover) {
    AddCamera(2.0f, {0, 0, 0, 1});
    Canvas& background = AddCanvas(scene, -1);
    Image& gradient = AddElement(scene, background, "Gradient", {0, 0}, {1, 1}, {0, 0})
                          .Object()
                          .AddComponent<Image>();
    gradient.material = MaterialLibrary::kGradient;
    gradient.SetMaterialColor("_Color1", {1, 0, 0, 1});
    gradient.SetMaterialColor("_Color2", {0, 0, 1, 1});
    SceneObject& box = scene.CreateObject("Box");
    box.GetTransform().SetLocalScale(glm::vec3(0.5f));
    box.AddComponent<MeshRenderer>().MaterialInstance().SetShader(MaterialShader::Unlit);
    Canvas& canvas = AddCanvas(scene, 0);
    RectTransform& dotRect =
        AddElement(scene, canvas, "Dot", {0.25f, 0.8f}, {0.25f, 0.8f}, {90, 90});
    Image& dot = dotRect.Object().AddComponent<Image>();
    // Half transparent, so a partial redraw must also restore the gradient beneath it; blending
    // over the last frame's dot would give another colour.
    dot.color = {0, 1, 0, 0.5f};
    const ViewportBox view = ViewportBox::Whole({kWidth, kHeight});
    const glm::ivec4 whole{0, 0, kWidth, kHeight};

    scene.Frame(1.0f / 60.0f);
    // A whole frame has to come first: Changed compares the scene with the last one rendered.
    renderer->Render(scene, view);
    ASSERT_TRUE(renderer->ReadPixels(pixels, size));
    EXPECT_TRUE(DrawList::Empty(renderer->Changed(scene, view))) << "nothing changed";

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps add up: each one starts from the scene the one before it left, and `pixels` holds
    // that scene's whole frame.
    const Step steps[] = {
        {"a new colour",
         [&] {
             dot.color = {1, 1, 0, 0.5f};
         }},
        {"a new place",
         [&] {
             dotRect.SetAnchoredPosition({60, -40});
         }},
        {"a new fill", [&] { dot.SetFillAmount(0.3f); }},
        {"a turned mesh",
         [&] { box.GetTransform().SetLocalRotation(glm::quat(glm::vec3(0.3f, 0.6f, 0.0f))); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::vector<uint8_t> before = pixels;
        step.change();
        scene.Frame(1.0f / 60.0f);
        // Asked after the scene has advanced and before anything is rendered, since a render would
        // make the new state the one to compare with. The region is x, y, width and height, with y
        // counted from the bottom.
        const glm::ivec4 region = renderer->Changed(scene, view);
        ASSERT_FALSE(DrawList::Empty(region));
        // A tenth of the frame is 5760 pixels.
        EXPECT_LT(region.z * region.w, kWidth * kHeight / 10) << "only round what changed";
        // Magenta everywhere first: what the partial frame leaves alone stays magenta.
        glClearColor(1, 0, 1, 1);
        // The clear goes to the framebuffer and scissor that are set at this point, so the check
        // counts on the renderer leaving its whole target open to it.
        glClear(GL_COLOR_BUFFER_BIT);
        renderer->Render(scene, view, nullptr, nullptr, &region);
        std::vector<uint8_t> part;
        ASSERT_TRUE(renderer->ReadPixels(part, size));
        // The same scene drawn whole is the reference for the partial frame, and becomes `before`
        // in the next step.
        renderer->Render(scene, view);
        ASSERT_TRUE(renderer->ReadPixels(pixels, size));
        int wrongInside = 0, drawnOutside = 0, changedOutside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t at = (size_t(y) * kWidth + size_t(x)) * 4;
                // The picture has its top row first while the region counts from the bottom: row 0
                // is GL row 319.
                const int glRow = kHeight - 1 - y;
                const bool inside = x >= region.x && x < region.x + region.z && glRow >= region.y &&
                                    glRow < region.y + region.w;
                // Three bytes are compared, leaving alpha out.
                const bool sameAsWhole = std::equal(&part[at], &part[at] + 3, &pixels[at]);
                const bool magenta = part[at] == 255 && part[at + 1] == 0 && part[at + 2] == 255;
                if (inside) {
                    wrongInside += !sameAsWhole;
                } else {
                    drawnOutside += !magenta;
                    // Compares the last whole frame with the new one, without the partial frame:
                    // it tests whether the region is large enough, while the two other counts test
                    // what was drawn in it and round it.
                    changedOutside += !std::equal(&before[at], &before[at] + 3, &pixels[at]);
                }
            }
        EXPECT_EQ(wrongInside, 0);
        EXPECT_EQ(drawnOutside, 0);
        EXPECT_EQ(changedOutside, 0) << "the region leaves out a pixel that changed";
    }

    AddElement(scene, canvas, "More", {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30})
        .Object()
        .AddComponent<Image>();
    scene.Frame(1.0f / 60.0f);
    // The new element is only 5 pixels wide, yet the answer is the full frame: a change in the
    // number of elements is not narrowed down to a region.
    EXPECT_EQ(renderer->Changed(scene, view), whole) << "an element more";
}

}  // namespace
}  // namespace to
