#include "platform/core/ViewportBox.h"

#include <gtest/gtest.h>

namespace to {
namespace {

struct BoxCase {
    glm::ivec2 window, origin, size;
};

TEST(ViewportBoxTest, FitsTheLargestCentredPortraitBox) {
    const BoxCase cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},      // exactly 9:16: no bars
        {{1080, 1920}, {0, 0}, {1080, 1920}},  // the reference screen
        {{960, 540}, {328, 0}, {304, 540}},    // landscape: pillars left and right
        {{450, 975}, {0, 87}, {450, 800}},     // taller than 9:16: bars above and below
        {{1000, 1000}, {218, 0}, {563, 1000}},
        {{1, 1000}, {0, 499}, {1, 2}},  // a sliver still gets a box of at least a pixel
        {{0, 0}, {0, 0}, {0, 0}},       // a minimised window: nothing to fit
    };
    for (const BoxCase& c : cases) {
        const ViewportBox box = ViewportBox::Fit(c.window);
        EXPECT_EQ(box.Origin(), c.origin) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(box.Size(), c.size) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(box.HasBars(), c.size != c.window);
    }
}

TEST(ViewportBoxTest, AColumnKeepsPillarsForWideWindowsAndUsesTallOnesWhole) {
    const BoxCase cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},    // exactly 9:16
        {{540, 1170}, {0, 0}, {540, 1170}},  // 9:19.5, today's phones: no bars at all
        {{450, 975}, {0, 0}, {450, 975}},
        {{960, 540}, {328, 0}, {304, 540}},  // landscape: the 9:16 column between pillars
        {{1000, 1000}, {218, 0}, {563, 1000}},
        {{0, 0}, {0, 0}, {0, 0}},
    };
    for (const BoxCase& c : cases) {
        const ViewportBox box = ViewportBox::Column(c.window);
        EXPECT_EQ(box.Origin(), c.origin) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(box.Size(), c.size) << c.window.x << "x" << c.window.y;
    }
}

TEST(ViewportBoxTest, MapsWindowPixelsIntoTheBoxAndGivesGlRowsFromTheBottom) {
    const ViewportBox pillars = ViewportBox::Fit({960, 540});
    EXPECT_EQ(pillars.ToBox({328.0f, 10.0f}), glm::vec2(0.0f, 10.0f));
    EXPECT_EQ(pillars.ToBox({480.0f, 270.0f}), glm::vec2(152.0f, 270.0f));
    // A press in a bar lands outside the box, where no control is.
    EXPECT_LT(pillars.ToBox({100.0f, 270.0f}).x, 0.0f);
    EXPECT_EQ(pillars.GlRect(), glm::ivec4(328, 0, 304, 540));

    const ViewportBox bars = ViewportBox::Fit({450, 976});
    EXPECT_EQ(bars.Origin(), glm::ivec2(0, 88));
    EXPECT_EQ(bars.GlRect(), glm::ivec4(0, 88, 450, 800));
    EXPECT_EQ(bars.ToBox({0.0f, 88.0f}), glm::vec2(0.0f, 0.0f));
}

}  // namespace
}  // namespace to
