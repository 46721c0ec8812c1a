// The game scene on screens of other shapes than 9:16: a taller phone shows the same width of
// the world and of the interface, more height, and the interface at its top and bottom edges; a
// wide window keeps the 9:16 column between bars.
#include <gtest/gtest.h>

#include <string>

#include <algorithm>

#include "fx/ScoreAddTracker.h"
#include "platform/core/ViewportBox.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace to {
namespace {

constexpr const char* kScore = "MainCamera/MenuCanvas/Menu/DragArea/Pages/Main/HighScore";
constexpr const char* kHints = "MainCamera/MenuCanvas/Menu/PageIndicator";
constexpr const char* kPlay =
    "MainCamera/MenuCanvas/Menu/DragArea/Pages/Main/MenuButtons/PlayButton";

// What a screen of one shape shows, in units of its own width so that shapes compare.
struct Seen {
    float worldWidth = 0.0f, worldHeight = 0.0f;
    float canvasWidth = 0.0f;
    float scoreFromTop = 0.0f;     // the best score's top edge below the screen's top
    float hintsFromBottom = 0.0f;  // the page dots' bottom edge above the screen's bottom
    float characterBelowCentre = 0.0f;
    float playBottom = 0.0f, characterTop = 0.0f;  // pixels from the top
};

Seen Look(glm::ivec2 screen) {
    Seen seen;
    TestWorld world;
    world.input.SetScreenSize(screen);
    std::string error;
    EXPECT_TRUE(world.Load(&error)) << error;
    world.Step(3);
    Scene& scene = world.GetScene();
    const Camera* camera = Camera::Main(scene);
    EXPECT_NE(camera, nullptr);
    if (!camera) return seen;
    const float w = static_cast<float>(screen.x);
    seen.worldWidth = 2.0f * camera->orthographicSize * camera->Aspect();
    seen.worldHeight = 2.0f * camera->orthographicSize;
    const RectTransform& score = *scene.FindPath(kScore)->GetComponent<RectTransform>();
    const RectTransform& hints = *scene.FindPath(kHints)->GetComponent<RectTransform>();
    const RectTransform& play = *scene.FindPath(kPlay)->GetComponent<RectTransform>();
    seen.canvasWidth = score.GetCanvas()->Size().x;
    seen.scoreFromTop = score.ScreenRect().y / w;
    const UiRect dots = hints.ScreenRect();
    seen.hintsFromBottom = (static_cast<float>(screen.y) - (dots.y + dots.height)) / w;
    const glm::vec3 feet =
        camera->WorldToScreenPoint(scene.FindWithTag("Player")->GetTransform().Position(), screen);
    seen.characterBelowCentre = (feet.y - static_cast<float>(screen.y) / 2.0f) / w;
    seen.playBottom = play.ScreenRect().y + play.ScreenRect().height;
    seen.characterTop = feet.y - 0.1f * w;  // the character stands about a tenth of a width tall
    return seen;
}

TEST(ScreenShapeTest, ATallerScreenShowsTheSameWidthAndTheInterfaceAtItsEdges) {
    const Seen portrait = Look(TestWorld::kScreen);
    const glm::ivec2 tallScreen{1080, 2340};  // 9:19.5
    const Seen tall = Look(tallScreen);
    // The window of a 16:9 monitor shows the 9:16 column, which is the portrait screen again.
    const glm::ivec2 column = ViewportBox::Column({1920, 1080}).Size();
    EXPECT_EQ(column, glm::ivec2(608, 1080));
    const Seen wide = Look(column);

    for (const Seen* s : {&tall, &wide}) {
        EXPECT_NEAR(s->worldWidth, portrait.worldWidth, 1e-3f);
        EXPECT_NEAR(s->canvasWidth, portrait.canvasWidth, 0.5f);
        EXPECT_NEAR(s->scoreFromTop, portrait.scoreFromTop, 2e-3f);
        EXPECT_NEAR(s->hintsFromBottom, portrait.hintsFromBottom, 2e-3f);
        EXPECT_NEAR(s->characterBelowCentre, portrait.characterBelowCentre, 2e-3f)
            << "the world is scaled by the width alone";
    }
    EXPECT_NEAR(tall.worldHeight / portrait.worldHeight, 2340.0f / 1920.0f, 1e-3f)
        << "the height follows the screen";
    EXPECT_NEAR(wide.worldHeight / portrait.worldHeight, 1.0f, 2e-3f) << "a column of whole pixels";
    for (const Seen* s : {&portrait, &tall, &wide})
        EXPECT_LT(s->playBottom, s->characterTop) << "the play control stays above the character";
}

TEST(ScreenShapeTest, TheRisingPointsStayBelowTheComboLabel) {
    // On the portrait screen the two are closest: a taller one moves the combo further up.
    TestWorld world;
    std::string error;
    ASSERT_TRUE(world.Load(&error)) << error;
    world.Step(2);
    Scene& scene = world.GetScene();
    SceneObject& pointsObject = *scene.FindPath("MainCamera/MenuCanvas/GameCanvas/Points");
    SceneObject& comboObject = *scene.FindPath("MainCamera/MenuCanvas/GameCanvas/Combo");
    const ScoreAddTracker& points = *pointsObject.GetComponent<ScoreAddTracker>();
    const RectTransform& pointsRect = *pointsObject.GetComponent<RectTransform>();
    const RectTransform& comboRect = *comboObject.GetComponent<RectTransform>();
    float rise = 0.0f;
    for (int i = 0; i <= 100; ++i) rise = std::max(rise, points.zoom.Evaluate(0.01f * float(i)));
    // The glyphs fill about a font size, centred in their rectangles.
    const float atRest =
        pointsRect.Rect().Center().y - (pointsRect.AnchoredPosition().y - points.origin.y);
    const float pointsTop = atRest + rise + 0.5f * pointsObject.GetComponent<Text>()->fontSize;
    const float comboBottom =
        comboRect.Rect().Center().y - 0.5f * comboObject.GetComponent<Text>()->fontSize;
    EXPECT_LT(pointsTop + 20.0f, comboBottom) << "the highest \"+N\" runs into \"COMBO\"";
}

}  // namespace
}  // namespace to
