// The event system: which element is hit, and the press, click, hover and drag events it routes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace to {
namespace {

using test::UiFixture;
using Log = std::vector<std::string>;

// The reference screen maps canvas units 1:1 to pixels with y flipped: canvas (x, y) is pixel
// (x, 1920 - y).
glm::vec2 Px(float x, float y) {
    // Canvas (10, 260) becomes pixel (10, 1660). Tests that pass canvas positions go through here,
    // while the drag threshold cases use pixels directly.
    return {x, 1920.0f - y};
}

TEST_F(UiFixture, TheTopMostElementIsHit) {
    // Overlapping at canvas (150, 150): a parent, its child, a later sibling, and a canvas of
    // higher sort order created before all of them.
    SceneObject& front = scene.CreateObject("FrontCanvas");
    // This canvas is created first, so creation order would leave it underneath. Popup winning at
    // (150, 150) therefore has to come from the sort order.
    front.AddComponent<Canvas>().sortOrder = 5;
    RectTransform& popup = Box("Popup", {140, 140}, {20, 20}, &front);
    RectTransform& parent = Box("Parent", {0, 0}, {300, 300});
    // The position is relative to Parent, so Child spans 100 to 200 on both axes. Later spans x
    // 120 to 220, which is why (130, 110) falls in both and (105, 105) falls in Child but not in
    // Later.
    RectTransform& child = Box("Child", {100, 100}, {100, 100}, &parent.Object());
    RectTransform& later = Box("Later", {120, 0}, {100, 300});
    RectTransform& label = Box("Label", {0, 250}, {300, 50});
    // The label carries an Image and a Text, and either could take the hit. With the Image off,
    // the (10, 260) probe also relies on a new Text not being a raycast target, until the flag is
    // set further down.
    label.Object().GetComponent<Image>()->raycastTarget = false;
    auto& text = label.Object().AddComponent<Text>();

    struct Probe {
        const char* what;
        glm::vec2 at;
        // Null means that the raycast must find nothing.
        const RectTransform* expected;
    };
    // Parent spans x from 0 to 300 and a point at exactly x = 300 misses it, so two boxes that
    // share such an edge can't both claim it.
    const Probe probes[] = {
        {"higher sort order wins", {150, 150}, &popup},
        {"later sibling over the earlier one's child", {130, 110}, &later},
        {"child over its parent", {105, 105}, &child},
        {"parent alone", {10, 10}, &parent},
        {"label without raycast target lets the parent through", {10, 260}, &parent},
        {"outside everything", {500, 500}, nullptr},
        {"right and top edges are outside", {300, 10}, nullptr},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(events.Raycast(Px(p.at.x, p.at.y)), p.expected ? &p.expected->Object() : nullptr);
    }

    text.raycastTarget = true;
    EXPECT_EQ(events.Raycast(Px(10, 260)), &label.Object()) << "a raycast label is hit";
    // From here each step builds on the one before, taking away the current winner at (150, 150)
    // to expose the next: Popup, Later, then Child. Deactivating Parent last removes Child with
    // it, and Later's Image is still disabled, so nothing remains.
    popup.Object().SetActive(false);
    EXPECT_EQ(events.Raycast(Px(150, 150)), &later.Object()) << "inactive objects are not hit";
    later.Object().GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(events.Raycast(Px(150, 150)), &child.Object()) << "disabled images are not hit";
    parent.Object().SetActive(false);
    EXPECT_EQ(events.Raycast(Px(150, 150)), nullptr) << "nor anything below an inactive parent";
}

TEST_F(UiFixture, OnlyTheTopMostReceiverGetsThePress) {
    RectTransform& back = Box("Back", {0, 0}, {300, 300});
    RectTransform& front = Box("Front", {0, 0}, {100, 100});
    Listen(back);
    Listen(front);
    Press(Px(50, 50));
    Release(Px(50, 50));
    // Back covers the same point but hears nothing, not even an enter.
    EXPECT_EQ(TakeLog(), (Log{"Front:enter", "Front:down", "Front:up", "Front:click"}));
    // An element without a receiver passes the events to the nearest ancestor with one.
    Box("Icon", {0, 0}, {50, 50}, &front.Object());
    Press(Px(20, 20));
    Release(Px(20, 20));
    // There is no second enter: the pointer was already over Front, and moving onto Icon still
    // resolves to Front as the receiver.
    EXPECT_EQ(TakeLog(), (Log{"Front:down", "Front:up", "Front:click"}));
}

TEST_F(UiFixture, AClickNeedsPressAndReleaseOverTheSameElement) {
    RectTransform& a = Box("A", {0, 0}, {100, 100});
    RectTransform& b = Box("B", {200, 0}, {100, 100});
    Listen(a);
    Listen(b);
    struct Case {
        const char* what;
        glm::vec2 press, release;
        Log expected;
    };
    const Case cases[] = {
        {"press and release on A", {50, 50}, {52, 48}, {"A:down", "A:up", "A:click"}},
        {"release on B", {50, 50}, {250, 50}, {"A:down", "A:up"}},
        {"release on nothing", {50, 50}, {150, 50}, {"A:down", "A:up"}},
        {"press on nothing, release on A", {150, 50}, {50, 50}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Press(Px(c.press.x, c.press.y));
        Release(Px(c.release.x, c.release.y));
        Log got = TakeLog();
        // Hover events depend on where the previous case left the pointer, so they are dropped to
        // keep each case independent of its place in the table.
        std::erase_if(got, [](const std::string& s) {
            return s.ends_with(":enter") || s.ends_with(":exit");
        });
        EXPECT_EQ(got, c.expected);
    }
    // Press and release within one frame is a tap too.
    Step([&] {
        // Both calls fall inside one Step, so the press must be noticed even though the button is
        // already up again when the frame ends.
        input.PressPrimary(Px(10, 10));
        input.ReleasePrimary(Px(10, 10));
    });
    // This log is not filtered. No enter is expected because the last case released at (50, 50),
    // already over A; a new final case that ends elsewhere would change this.
    EXPECT_EQ(TakeLog(), (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(UiFixture, EnterAndExitFollowThePointer) {
    Listen(Box("A", {0, 0}, {100, 100}));
    Listen(Box("B", {100, 0}, {100, 100}));
    Move(Px(50, 50));
    Move(Px(60, 50));
    Move(Px(150, 50));
    Move(Px(500, 50));
    // The move from x = 50 to 60 stays within A and logs nothing. Crossing into B reports the exit
    // from A before the enter.
    EXPECT_EQ(TakeLog(), (Log{"A:enter", "A:exit", "B:enter", "B:exit"}));
}

TEST_F(UiFixture, PointerOverInterface) {
    RectTransform& panel = Box("Panel", {0, 0}, {200, 200});
    RectTransform& caption = Box("Caption", {300, 0}, {100, 100});
    caption.Object().GetComponent<Image>()->raycastTarget = false;
    // A scroll view clips its content: the part outside the viewport is not there to hit.
    RectTransform& view = Box("View", {0, 500}, {200, 200});
    // The view's own Image is switched off so that a hit inside the viewport can only come from
    // Content.
    view.Object().GetComponent<Image>()->raycastTarget = false;
    auto& scroll = view.Object().AddComponent<ScrollView>();
    // Content is 600 wide in a view 200 wide, so (350, 600) lies on Content but beyond the clip,
    // while (150, 600) lies within both.
    scroll.content = Ref<RectTransform>(Box("Content", {0, 0}, {600, 200}, &view.Object()));
    // A mask clips the same way without taking drags.
    RectTransform& window = Box("Window", {0, 900}, {200, 200});
    window.Object().GetComponent<Image>()->raycastTarget = false;
    window.Object().AddComponent<RectMask>();
    Box("Listed", {0, 0}, {600, 200}, &window.Object());
    // A backdrop behind the controls catches presses but covers nothing, while a control on it
    // still counts.
    RectTransform& backdrop = Box("Backdrop", {0, 1300}, {600, 300});
    backdrop.Object().GetComponent<Image>()->backdrop = true;
    Box("Control", {0, 0}, {100, 100}, &backdrop.Object());

    struct Case {
        const char* what;
        glm::vec2 at;
        bool over;
    };
    const Case cases[] = {
        {"on the panel", {100, 100}, true},
        {"beside it", {250, 100}, false},
        {"on an element that lets the pointer through", {350, 50}, false},
        {"on scroll content inside the viewport", {150, 600}, true},
        {"on scroll content outside the viewport", {350, 600}, false},
        {"on masked content inside the window", {150, 1000}, true},
        {"on masked content outside the window", {350, 1000}, false},
        {"on a backdrop alone", {400, 1450}, false},
        {"on a control over a backdrop", {50, 1350}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Move(Px(c.at.x, c.at.y));
        EXPECT_EQ(events.IsPointerOverInterface(), c.over);
    }
    Move(Px(100, 100));
    // The pointer changes through input with no Step before the check, so the answer must follow
    // the current state, not the last frame's.
    input.ClearPointer();
    EXPECT_FALSE(events.IsPointerOverInterface()) << "no pointer, nothing under it";
    // The pointer goes back over Panel first; otherwise the next check would pass merely because
    // there is no pointer.
    input.MovePointer(Px(100, 100));
    panel.Object().SetActive(false);
    EXPECT_FALSE(events.IsPointerOverInterface()) << "a hidden panel is not under the pointer";
}

struct DragCase {
    const char* what;
    int threshold;
    std::vector<glm::vec2> path;  // press at the first point, move through the rest
    // This may differ from the last path point; the remaining movement is then handled in the
    // release frame.
    glm::vec2 release;
    Log expected;
};

TEST_F(UiFixture, DragThresholdDecidesBetweenClickAndDrag) {
    // Fills the screen, so the paths below are plain pixels.
    Listen(Box("A", {0, 0}, {1080, 1920}), true);
    // The threshold is inclusive and measured from the press: with 10, x = 109 is still a click
    // and x = 110 starts a drag. Begin and the first drag carry the same delta, (10,0) here rather
    // than the 5 since the last move. In the third case the repeated (150, 90) adds no event, and
    // releasing at (160, 80) adds a drag of (10,-10) before the up. Once a drag has begun, up and
    // end follow without a click.
    const DragCase cases[] = {
        {"below the threshold is a click",
         10,
         {{100, 100}, {105, 100}, {109, 100}},
         {109, 100},
         {"A:down", "A:up", "A:click"}},
        {"at the threshold a drag begins; deltas run from the press",
         10,
         {{100, 100}, {105, 100}, {110, 100}},
         {110, 100},
         {"A:down", "A:begin(10,0)", "A:drag(10,0)", "A:up", "A:end(0,0)"}},
        {"deltas are the movement since the last event",
         10,
         {{100, 100}, {104, 99}, {120, 103}, {150, 90}, {150, 90}},
         {160, 80},
         {"A:down", "A:begin(20,3)", "A:drag(20,3)", "A:drag(30,-13)", "A:drag(10,-10)", "A:up",
          "A:end(0,0)"}},
        {"a raised threshold keeps it a click",
         50,
         {{100, 100}, {140, 100}},
         {140, 100},
         {"A:down", "A:up", "A:click"}},
        {"a long move within the release frame is still a drag",
         10,
         {{100, 100}},
         {300, 100},
         {"A:down", "A:begin(200,0)", "A:drag(200,0)", "A:up", "A:end(0,0)"}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The event system is shared by all the cases, so each one sets its threshold before
        // pressing, or the 50 would carry over into the next.
        events.SetDragThreshold(c.threshold);
        Press(c.path[0]);
        for (size_t i = 1; i < c.path.size(); ++i) Move(c.path[i]);
        Release(c.release);
        Log got = TakeLog();
        std::erase_if(got, [](const std::string& s) {
            return s.ends_with(":enter") || s.ends_with(":exit");
        });
        EXPECT_EQ(got, c.expected);
        EXPECT_FALSE(events.Pressing());
    }
}

TEST_F(UiFixture, DragsBubbleToTheNearestDragReceiver) {
    // A button inside a page container that follows drags: pressing the button and dragging
    // moves the container, and the button does not click.
    RectTransform& pages = Box("Pages", {0, 0}, {1000, 1000});
    // With its Image off, Pages can't be hit itself, so the drags it logs must have come up from
    // Play.
    pages.Object().GetComponent<Image>()->raycastTarget = false;
    Listen(pages, true);
    RectTransform& play = Box("Play", {100, 100}, {200, 100}, &pages.Object());
    auto& button = play.Object().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    Press(Px(150, 150));
    EXPECT_TRUE(button.Pressed());
    Move(Px(150 + 40, 150));
    Release(Px(150 + 40, 150));
    // The release at x = 190 is still over Play, which spans 100 to 300, so it is the drag that
    // cancels the click and not the place of release.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.Pressed());
    EXPECT_EQ(TakeLog(), (Log{"Pages:begin(40,0)", "Pages:drag(40,0)", "Pages:end(0,0)"}));

    Press(Px(150, 150));
    // Two pixels stay below the threshold, which this test leaves at its default; the 40 above
    // exceeds it.
    Release(Px(152, 150));
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
    EXPECT_TRUE(TakeLog().empty()) << "the container only hears drags";
}

TEST_F(UiFixture, ADestroyedTargetEndsThePressQuietly) {
    RectTransform& a = Box("A", {0, 0}, {100, 100});
    Listen(a, true);
    Press(Px(10, 10));
    // The target goes away while it is held down. The 70 pixel move that follows would otherwise
    // begin a drag, yet no begin, up or exit may be logged.
    scene.Destroy(a.Object());
    Move(Px(80, 10));
    Release(Px(80, 10));
    EXPECT_EQ(TakeLog(), (Log{"A:enter", "A:down"}));
    // The release must end the press even with no target left to receive it.
    EXPECT_FALSE(events.Pressing());
}

}  // namespace
}  // namespace to
