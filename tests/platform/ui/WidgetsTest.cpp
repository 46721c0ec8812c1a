// Sliders, buttons, images and labels, and the toolkit's components read from a scene file.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

namespace to {
namespace {

using test::UiFixture;

// Runs the widgets through the fixture's scene: elements are built on a 1080 x 1920 canvas,
// pressed and released in whole frames, and read back through their accessors. The slider and
// image checks need no frame, since the values are expected right after each setter. The last test
// leaves the fixture's scene aside: it registers the component types, loads a JSON scene into a
// scene of its own, gives that scene its own input and event system, and only then runs frames.
// Its expected numbers follow from the layout values in the JSON text.
TEST_F(UiFixture, SliderClampsItsValueAndMovesItsFill) {
    RectTransform& bar = Box("Bar", {0, 0}, {500, 40});
    // With a zero size delta, the fill's width is just the part of the bar between its anchors:
    // 500 while they span 0 to 1.
    RectTransform& fill =
        Element("Fill", &bar.Object(), {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    auto& slider = bar.Object().AddComponent<Slider>();
    slider.fillRect = Ref<RectTransform>(fill);
    slider.fillImage = Ref<Image>(fill.Object().GetComponent<Image>());
    // No minimum is set, so the case that turns -2 into 0 relies on a default minimum of 0.
    slider.SetMaxValue(3);

    struct Case {
        float set, value, normalized;
    };
    // The cases share one slider and run in order, so each starts from the previous value. The
    // last one goes down from 3 to 0.75, which must shrink the fill to 500 * 0.25 = 125.
    const Case cases[] = {
        {1.5f, 1.5f, 0.5f}, {-2, 0, 0}, {4, 3, 1}, {3, 3, 1}, {0.75f, 0.75f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.value);
        EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.normalized);
        EXPECT_FLOAT_EQ(fill.RectWidth(), 500 * c.normalized);
        EXPECT_FLOAT_EQ(fill.Object().GetComponent<Image>()->FillAmount(), c.normalized);
    }
    // Lowering the maximum below the value pulls the value down with it.
    slider.SetMaxValue(0.5f);
    // The value was 0.75 from the last case. At the new maximum of 0.5 the slider is full, so the
    // fill is back at 500.
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_FLOAT_EQ(fill.RectWidth(), 500);
    // The minimum of 2 lies above the maximum of 0.5, so both maximum and value are pulled up to
    // 2. The range then has no length, and a plain (value - min) / (max - min) would be 0 / 0.
    slider.SetMinValue(2);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 2) << "the range never turns inside out";
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0) << "an empty range reads as empty";
}

TEST_F(UiFixture, ButtonClicksSendTheirMessage) {
    SceneObject& menu = scene.CreateObject("Menu");
    // The log component only serves as something that can register a message handler with On; its
    // pointer log is not looked at.
    auto& receiver = menu.AddComponent<test::EventLog>(log, false);
    int starts = 0;
    receiver.On("StartGame", [&] { ++starts; });
    RectTransform& play = Box("Play", {0, 0}, {200, 100});
    auto& button = play.Object().AddComponent<Button>();
    button.message = "StartGame";
    button.target = Ref<SceneObject>(menu);
    int clicks = 0;
    // Counted apart from the message, because one click must reach both the target object and the
    // onClick listeners.
    button.onClick.Add([&] { ++clicks; });
    // The centre of the 200 x 100 button. At the reference screen size one unit is one pixel and
    // pixel y runs down, so this is (100, 1870).
    const glm::vec2 on = canvas->CanvasToPixel({100, 50});

    // Press runs a full frame, so the event has been delivered by the time the counter is read.
    Press(on);
    EXPECT_EQ(starts, 0) << "nothing happens on the press";
    Release(on);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Press(on);
    Release(on);
    EXPECT_EQ(starts, 1) << "a button that is not interactable does nothing";

    // Acting on the press: done before anything that reacts to a press in OnFrame.
    button.interactable = true;
    button.actOnPress = true;
    Press(on);
    EXPECT_EQ(starts, 2);
    // The release completes a click on the same button, which would send the message a second time
    // if the click still acted in this mode.
    Release(on);
    EXPECT_EQ(starts, 2) << "and not again on the click";
}

TEST_F(UiFixture, ImagesKeepNamedMaterialColours) {
    auto& image = *Box("Background", {0, 0}, {1080, 1920}).Object().GetComponent<Image>();
    // A name that was never set gives a null pointer, not a default colour, so callers must test
    // the result.
    EXPECT_EQ(image.MaterialColor("_Color1"), nullptr);
    const unsigned v = image.MaterialVersion();
    image.SetMaterialColor("_Color1", {1, 0, 0, 1});
    image.SetMaterialColor("_Color2", {0, 0, 1, 1});
    // Setting a name again replaces its colour in place; hence two entries below, not three.
    image.SetMaterialColor("_Color1", {0, 1, 0, 1});
    ASSERT_NE(image.MaterialColor("_Color1"), nullptr);
    EXPECT_EQ(*image.MaterialColor("_Color1"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(*image.MaterialColor("_Color2"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(image.MaterialColors().size(), 2u);
    EXPECT_NE(image.MaterialVersion(), v);
    // The raw field takes any number; the limit is applied by FillAmount(), which reads 1.7 as 1.
    image.fillAmount = 1.7f;
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
}

// Fractions run from left to right and from bottom to top, matching the canvas's upward y, so an
// upper alignment is 1 vertically and a lower one 0.
TEST(TextTest, AlignmentFractionsAndPreferredWidth) {
    EXPECT_FLOAT_EQ(HorizontalFraction(TextAlignment::UpperLeft), 0);
    EXPECT_FLOAT_EQ(VerticalFraction(TextAlignment::UpperLeft), 1);
    EXPECT_FLOAT_EQ(HorizontalFraction(TextAlignment::MiddleCenter), 0.5f);
    EXPECT_FLOAT_EQ(VerticalFraction(TextAlignment::MiddleCenter), 0.5f);
    EXPECT_FLOAT_EQ(HorizontalFraction(TextAlignment::LowerRight), 1);
    EXPECT_FLOAT_EQ(VerticalFraction(TextAlignment::LowerRight), 0);
    Text a, b;
    a.text = "GO";
    b.text = "COMBO 12";
    EXPECT_LT(a.PreferredWidth(), b.PreferredWidth());
    // A hex escape takes in every hex digit that follows it. T is not one, so the literal can stay
    // in one piece; a letter from A to F there would have to be split off.
    b.text = "\xC3\x89T\xC3\x89";  // three letters, five bytes
    a.text = "ETE";
    // Equal only if letters are measured: counting bytes would set five against three.
    EXPECT_FLOAT_EQ(a.PreferredWidth(), b.PreferredWidth());
}

// References start with @: "@/Menu" names an object from the scene's root, "@./Fill#RectTransform"
// a component on a child of the object holding the reference. The slider's value of 5 exceeds its
// maximum of 3 on purpose, to show that loading clamps too.
constexpr const char* kMenuScene = R"({
  "objects": [
    {"name": "Menu", "components": {"MenuReceiver": {}}},
    {"name": "Canvas", "components": {"Canvas": {"sortOrder": 2, "match": 0.5}},
     "children": [
       {"name": "Background", "components": {
          "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "Image": {"material": "Gradient", "materialColorNames": ["_Color1", "_Color2"],
                    "materialColors": [[1, 0, 0, 1], [0, 0, 1, 1]], "raycastTarget": false}}},
       {"name": "Title", "components": {
          "RectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                            "anchoredPosition": [0, -100], "sizeDelta": [800, 200]},
          "Text": {"text": "TALL ORDER", "fontSize": 120, "alignment": "UpperCenter",
                   "color": [1, 1, 0, 1]}}},
       {"name": "Play", "components": {
          "RectTransform": {"sizeDelta": [400, 150]},
          "Image": {"color": [0, 1, 0, 1], "texture": "Textures/button"},
          "Button": {"message": "StartGame", "target": "@/Menu"}}},
       {"name": "Timer", "components": {
          "RectTransform": {"anchoredPosition": [0, -300], "sizeDelta": [600, 40]},
          "Slider": {"maxValue": 3, "value": 5, "fillRect": "@./Fill#RectTransform"}},
        "children": [{"name": "Fill", "components": {
          "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "Image": {}}}]},
       {"name": "List", "components": {
          "RectTransform": {"sizeDelta": [600, 300]},
          "ScrollView": {"content": "@./Cells#RectTransform", "vertical": false,
                         "movementType": "Clamped", "decelerationRate": 0.5}},
        "children": [{"name": "Cells", "components": {
          "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5]},
          "GridLayout": {"cellSize": [200, 300], "constraint": "FixedRowCount",
                         "constraintCount": 1, "fitContent": true}},
          "children": [{"name": "A", "components": {"RectTransform": {}}},
                       {"name": "B", "components": {"RectTransform": {}}}]}]}
     ]}
  ]
})";

// A receiver for messages that a scene file can name.
class MenuReceiver final : public Component {
    TO_COMPONENT(MenuReceiver)
  public:
    // The handler is registered on creation, so it is in place before any tap can send the
    // message.
    void OnCreate() override {
        On("StartGame", [this] { ++starts; });
    }
    int starts = 0;
};

TEST_F(UiFixture, ASceneFileSetsEveryToolkitComponent) {
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    // This receiver belongs to the test, so the toolkit's own registration does not cover it.
    registry.Register<MenuReceiver>();
    std::string error;
    auto asset = SceneLoader(registry).LoadText(kMenuScene, "menu.json", &error);
    // The asset is used right below, so a failed load has to end the test here with the loader's
    // message.
    ASSERT_TRUE(asset) << error;
    Scene loaded;
    loaded.SetSource(asset);
    ASSERT_TRUE(loaded.Load(&error)) << error;
    Input screen;
    screen.SetScreenSize({1080, 1920});
    loaded.Provide<Input>(&screen);
    EventSystem system(loaded);
    loaded.AddSystem(system);

    EXPECT_EQ(loaded.Find("Canvas")->GetComponent<Canvas>()->sortOrder, 2);
    auto* background = loaded.Find("Background")->GetComponent<Image>();
    EXPECT_EQ(*background->MaterialColor("_Color2"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(background->material, "Gradient");
    auto* title = loaded.Find("Title")->GetComponent<Text>();
    EXPECT_EQ(title->alignment, TextAlignment::UpperCenter);
    // Anchor and pivot are both at the top edge, so the title's top is 1920 - 100 = 1820.
    EXPECT_EQ(title->Rect()->Rect().Max().y, 1820);
    auto* timer = loaded.Find("Timer")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(timer->Value(), 3) << "the scene's value is clamped";
    // The clamped slider is full, so the fill spans the timer's whole 600 units, before any frame
    // has run.
    EXPECT_FLOAT_EQ(loaded.Find("Fill")->GetComponent<RectTransform>()->RectWidth(), 600);
    auto* list = loaded.Find("List")->GetComponent<ScrollView>();
    EXPECT_EQ(list->movementType, ScrollView::MovementType::Clamped);
    EXPECT_FALSE(list->vertical);

    // The grid arranges its cells and fits its width during a frame, so its results are read only
    // after this one.
    loaded.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(list->content->RectWidth(), 400) << "the grid fitted its two cells";
    // The 600 wide list is centred on 1080 units, so its left edge is at (1080 - 600) / 2 = 240.
    // Cell A starts there and B one cell of 200 further on.
    EXPECT_FLOAT_EQ(loaded.Find("B")->GetComponent<RectTransform>()->Rect().x, 240 + 200);

    // Tapping Play sends StartGame to the object the file named.
    screen.BeginFrame();
    screen.PressPrimary({540, 960});
    // Press and release fall in the same frame here and must still count as a click. The list also
    // covers this point, but neither it nor its cells carry an Image; adding one could take the
    // tap away from Play.
    screen.ReleasePrimary({540, 960});
    loaded.Frame(1.0f / 60.0f);
    EXPECT_EQ(loaded.Find("Menu")->GetComponent<MenuReceiver>()->starts, 1);
}

}  // namespace
}  // namespace to
