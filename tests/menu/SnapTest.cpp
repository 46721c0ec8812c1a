// The snapping list: it comes to rest on whole cells within its bounds and selects the preview
// at the snap point.
#include "menu/Snap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/RegistryFixture.h"
#include "fx/CharacterLook.h"
#include "menu/CharacterPreview.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace to {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Five cells 200 wide: h = 100, so the content rests between x = 100 - 5 x 199 = -895 and -100.
class SnapTest : public RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        scene.Provide<Input>(&input);
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& view = scene.CreateObject("View", &canvas);
        view.AddComponent<RectTransform>().SetSizeDelta({600, 300});
        scroll = &view.AddComponent<ScrollView>();
        // The scroll view is given no limits of its own, so it is the snapping that brings the
        // content back into bounds.
        scroll->movementType = ScrollView::MovementType::Unrestricted;
        SceneObject& content = scene.CreateObject("Content", &view);
        contentRect = &content.AddComponent<RectTransform>();
        // Five cells of 200 in a row fill this width exactly.
        contentRect->SetSizeDelta({1000, 300});
        auto& grid = content.AddComponent<GridLayout>();
        grid.cellSize = {200, 300};
        grid.constraint = GridLayout::Constraint::FixedRowCount;
        scroll->content = Ref<RectTransform>(contentRect);
        for (int i = 0; i < 5; ++i) {
            SceneObject& cell = scene.CreateObject("Cell" + std::to_string(i), &content);
            cell.AddComponent<RectTransform>();
            SceneObject& preview = scene.CreateObject("Preview", &cell);
            preview.AddComponent<CharacterLook>().skin = i;
            previews.push_back(&preview.AddComponent<CharacterPreview>());
        }
        snap = &view.AddComponent<Snap>();
        // Both references have to be set before the first frame, which is run at the end of this
        // set-up.
        snap->scrollRect = Ref<ScrollView>(scroll);
        snap->grid = Ref<GridLayout>(&grid);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            input.BeginFrame();
            scene.Frame(kDt);
        }
    }
    float X() const { return contentRect->AnchoredPosition().x; }
    // Gives the index of the first selected preview, or -1 if none is; it would not notice a
    // second one being selected too.
    int Selected() const {
        for (size_t i = 0; i < previews.size(); ++i)
            if (previews[i]->selected) return static_cast<int>(i);
        return -1;
    }

    Input input;
    Scene scene;
    ScrollView* scroll = nullptr;
    RectTransform* contentRect = nullptr;
    Snap* snap = nullptr;
    std::vector<CharacterPreview*> previews;
};

TEST_F(SnapTest, ARestingListEasesOntoTheNearestCellWithinItsBounds) {
    struct Case {
        const char* what;
        float from;
        float rest;
        int selected;
    };
    // Cell k snaps at -100 - 200k. From -350 the index is (350 - 100) / 200 = 1.25, which rounds
    // to 1 and rests at -300. From -200 it is 0.5, which goes to the even 0. From -1200 the
    // content stops at the bound of -895, 5 short of cell 4's own point at -900, and cell 4 is
    // still the nearest.
    const Case cases[] = {
        {"between cells 1 and 2", -350.0f, -300.0f, 1},
        {"a half rounds to the even cell", -200.0f, -100.0f, 0},
        {"past the right end", 300.0f, -100.0f, 0},
        // The left bound lies n units right of the last cell's snap point.
        {"past the left end", -1200.0f, -895.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contentRect->SetAnchoredPosition({c.from, 0.0f});
        // The list eases instead of jumping, so it gets 1.5 s to settle, and the check allows half
        // a unit.
        Frames(90);
        EXPECT_NEAR(X(), c.rest, 0.5f);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(snap->snapSelect.Get(), previews[static_cast<size_t>(c.selected)]);
    }
}

TEST_F(SnapTest, AFastOrDraggedListIsLeftAloneUntilItSlows) {
    contentRect->SetAnchoredPosition({-350.0f, 0.0f});
    // The drag callbacks are called directly, without a pointer. Left to itself the list would
    // ease from -350 to -300, so staying put for 30 frames shows that the drag holds the snapping
    // off.
    snap->OnBeginDrag(PointerEventData{});
    Frames(30);
    EXPECT_FLOAT_EQ(X(), -350.0f);
    snap->OnEndDrag(PointerEventData{});
    // The speed is set after the drag has ended, so that speed alone decides. The two values lie
    // either side of the limit: 400 keeps coasting, 250 is stopped.
    scroll->SetVelocity({400.0f, 0.0f});
    Frames(1);
    EXPECT_GT(scroll->Velocity().x, 300.0f) << "still fast: left to coast";
    scroll->SetVelocity({250.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f)) << "slow enough to snap";
    // Out of bounds, any speed is dropped.
    contentRect->SetAnchoredPosition({-2000.0f, 0.0f});
    // This is faster than the 400 that was left to coast within bounds, so only the position,
    // beyond -895, can explain the stop.
    scroll->SetVelocity({-900.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace to
