// The simulated ad network: readiness after about a second, repeated initialise requests, the
// test video's results and what it draws, and the instant and none modes.
#include "platform/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/OverlayPainter.h"

namespace to {
namespace {

using Result = VideoAdService::ShowResult;
// Drives the simulated ad network by hand, with Update as its only clock, and checks when it
// becomes ready, how a video ends and what each requester is told. Advance plays the part of the
// frame loop, Requester collects the results of its own shows, and TextPainter stands in for the
// screen. A show goes through the same path each time: Show takes the callback, time or a press on
// the close control ends the video, and a later Update delivers the result. The checks therefore
// sit on both sides of an Update.
constexpr float kDt = 1.0f / 60.0f;
constexpr glm::ivec2 kScreen{1080, 1920};

// Runs whole frames, rounded to the nearest: 0.5 s is 30 updates, and passing kDt itself gives
// exactly one.
void Advance(VideoAdService& ads, float seconds) {
    for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) ads.Update(kDt);
}

// Collects the results handed to one requester's callback.
struct Requester {
    std::vector<Result> results;
    // The callback holds this object's address, so a Requester must stay alive and in place until
    // its result has been delivered.
    VideoAdService::ShowOptions Options() {
        return {[this](Result r) { results.push_back(r); }};
    }
};

struct TextPainter final : OverlayPainter {
    std::vector<std::string> texts;
    int rects = 0;
    void Rect(glm::vec2, glm::vec2, const Color&) override { ++rects; }
    void Text(std::string_view text, glm::vec2, float, const Color&) override {
        // Copies the text, since a string_view need not outlive the call that passed it.
        texts.emplace_back(text);
    }
    bool Shows(std::string_view text) const {
        for (const std::string& t : texts)
            if (t == text) return true;
        return false;
    }
};

// Asks the network for the box instead of repeating its numbers, so the presses still land if the
// control is moved or resized.
glm::vec2 CloseCentre() {
    SimulatedAdNetwork::PixelBox box = SimulatedAdNetwork::CloseControl(kScreen);
    return (box.min + box.max) * 0.5f;
}

TEST(SimulatedAdNetwork, GetsReadyAboutASecondAfterInitialiseAndAcceptsRepeats) {
    SimulatedAdNetwork ads;
    Advance(ads, 2.0f);
    EXPECT_FALSE(ads.IsInitialized()) << "nothing happens before initialise is asked";
    EXPECT_FALSE(ads.IsReady());

    ads.Initialize("1000001", true);
    EXPECT_TRUE(ads.IsSupported());
    Advance(ads, 0.5f);
    EXPECT_FALSE(ads.IsInitialized());
    // Every menu load asks again; that must not restart the wait.
    ads.Initialize("1000001", true);
    Advance(ads, 0.4f);
    EXPECT_FALSE(ads.IsReady());
    // 1.1 s after the first request but only 0.6 s after the second, so being ready here shows
    // that the repeat did not restart the wait.
    Advance(ads, 0.2f);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(ads.IsReady());
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));

    // Once ready, more requests change nothing, and another game's is refused.
    ads.Initialize("1000001", true);
    ads.Initialize("2000002", false);
    Advance(ads, kDt);
    EXPECT_TRUE(ads.IsReady());
    EXPECT_EQ(ads.GameId(), "1000001");
    EXPECT_TRUE(ads.TestMode());

    SimulatedAdNetwork blank;
    blank.Initialize("", true);
    // About twice the normal wait, so a network that was merely slow would have come up by now.
    Advance(blank, 2.0f);
    EXPECT_FALSE(blank.IsInitialized()) << "no game identifier, no ads";
}

class ShowingAd : public ::testing::Test {
  protected:
    ShowingAd() {
        ads.Initialize("1000001", true);
        // Just past the wait of about a second, so each test starts with a network that can show a
        // video.
        Advance(ads, 1.1f);
    }
    SimulatedAdNetwork ads;
};

TEST_F(ShowingAd, AVideoWatchedToTheEndFinishesOnTheFrameLoop) {
    Requester a;
    ads.Show("rewardedVideo", a.Options());
    EXPECT_TRUE(a.results.empty()) << "never from inside Show";
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_FALSE(ads.IsReady()) << "one video at a time";
    Advance(ads, 4.9f);
    EXPECT_TRUE(a.results.empty());
    EXPECT_TRUE(ads.IsShowing());
    // 5.1 s in all. With nothing delivered at 4.9 s, this places the end of the video at about 5
    // s.
    Advance(ads, 0.2f);
    EXPECT_EQ(a.results, std::vector<Result>{Result::Finished});
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_TRUE(ads.IsReady());
    // Longer than another whole video, so a show that restarted or reported twice would add a
    // second result.
    Advance(ads, 6.0f);
    EXPECT_EQ(a.results.size(), 1u) << "one result per show";
}

TEST_F(ShowingAd, TheCloseControlSkipsOnceItHasBeenUpForItsGraceAndEveryPressIsTaken) {
    EXPECT_FALSE(ads.HandlePointer(CloseCentre(), kScreen)) << "no video, the game gets it";
    Requester a;
    ads.Show("video", a.Options());
    Advance(ads, 1.0f);
    EXPECT_TRUE(ads.HandlePointer(CloseCentre(), kScreen));
    EXPECT_TRUE(ads.HandlePointer({540, 960}, kScreen));
    // One Update, so that a close wrongly accepted above would have had its chance to take effect.
    Advance(ads, kDt);
    EXPECT_TRUE(ads.IsShowing()) << "the close control is not there before 2 s";

    // The video is now about 2.12 s in and the control has been up for about 0.12 s, which is
    // still within its grace. CanClose is already true then, so it tells that the control is up,
    // not that a press will work.
    Advance(ads, 1.1f);
    ASSERT_TRUE(ads.CanClose());
    EXPECT_TRUE(ads.HandlePointer(CloseCentre(), kScreen));
    EXPECT_TRUE(ads.IsShowing()) << "a tap the moment the control came up was meant for the game";
    Advance(ads, SimulatedAdNetwork::kCloseGraceSeconds);
    EXPECT_TRUE(ads.HandlePointer({540, 960}, kScreen));
    EXPECT_TRUE(ads.IsShowing()) << "a press beside the control does not close";
    EXPECT_TRUE(ads.HandlePointer(CloseCentre(), kScreen));
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_TRUE(a.results.empty()) << "the result waits for the next frame";
    Advance(ads, kDt);
    EXPECT_EQ(a.results, std::vector<Result>{Result::Skipped});
}

TEST_F(ShowingAd, EachResultReachesItsOwnCallback) {
    Requester first, refused, second;
    ads.Show("video", first.Options());
    ads.Show("rewardedVideo", refused.Options());  // one is showing already
    // Far enough for the control to be up and past its grace, so the press below skips the first
    // video. The refused show gets its Failed from an Update in between and doesn't disturb the
    // one playing.
    Advance(ads, 2.5f);
    ads.HandlePointer(CloseCentre(), kScreen);
    Advance(ads, kDt);
    ads.Show("rewardedVideo", second.Options());
    Advance(ads, 5.1f);
    EXPECT_EQ(first.results, std::vector<Result>{Result::Skipped});
    EXPECT_EQ(refused.results, std::vector<Result>{Result::Failed});
    EXPECT_EQ(second.results, std::vector<Result>{Result::Finished});

    // A callback that shows again gets that show's answer later, not inside its own call.
    Requester chained;
    // The new show is accepted only if the finished video is cleared before its callback runs;
    // otherwise it would be refused as a second video at once.
    ads.Show("video", {[&](Result) { ads.Show("video", chained.Options()); }});
    Advance(ads, 5.1f);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_TRUE(chained.results.empty());
}

TEST_F(ShowingAd, DrawsATestBannerACountdownAndTheCloseControlFromTwoSeconds) {
    TextPainter idle;
    ads.DrawOverlay(idle, kScreen);
    EXPECT_EQ(idle.rects + int(idle.texts.size()), 0) << "nothing while no video shows";

    Requester a;
    ads.Show("video", a.Options());
    Advance(ads, kDt);
    // A new painter for each drawing, because texts pile up and an old countdown would still be
    // found.
    TextPainter start;
    ads.DrawOverlay(start, kScreen);
    EXPECT_TRUE(start.Shows("TEST AD"));
    EXPECT_TRUE(start.Shows("Video ends in 5"));
    EXPECT_FALSE(start.Shows("X"));

    Advance(ads, 2.5f);
    TextPainter later;
    ads.DrawOverlay(later, kScreen);
    EXPECT_TRUE(later.Shows("TEST AD"));
    // The countdown rounds up: about 2.52 s have passed, 2.48 s remain, and it reads 3. Rounding
    // to the nearest would read 2.
    EXPECT_TRUE(later.Shows("Video ends in 3"));
    EXPECT_TRUE(later.Shows("X"));
    // The control sits inside the screen, where a thumb can reach it.
    SimulatedAdNetwork::PixelBox box = SimulatedAdNetwork::CloseControl(kScreen);
    EXPECT_GE(box.min.x, 0.0f);
    EXPECT_LE(box.max.x, float(kScreen.x));
    EXPECT_GE(box.min.y, 0.0f);
    EXPECT_GT(box.max.x - box.min.x, 50.0f);
}

TEST(SimulatedAdNetwork, InstantModeIsReadyAtOnceAndFinishesEveryShowNextFrame) {
    SimulatedAdNetwork ads(SimulatedAdNetwork::Mode::Instant);
    EXPECT_FALSE(ads.IsReady());
    ads.Initialize("1000001", true);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(ads.IsReady());
    Requester a, b;
    ads.Show("video", a.Options());
    // Accepted while the first is still unanswered: in this mode no video occupies the screen, so
    // shows don't exclude each other and one Update answers both.
    ads.Show("rewardedVideo", b.Options());
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_TRUE(a.results.empty());
    ads.Update(kDt);
    EXPECT_EQ(a.results, std::vector<Result>{Result::Finished});
    EXPECT_EQ(b.results, std::vector<Result>{Result::Finished});
}

// Here initialised and supported are both true while no ad can be had, so a caller has to ask
// IsReady before offering one. A show made regardless is still answered, on the next Update.
TEST(SimulatedAdNetwork, NoneModeIsNeverReadyAndAShowAnywayFails) {
    SimulatedAdNetwork ads(SimulatedAdNetwork::Mode::None);
    ads.Initialize("1000001", true);
    Advance(ads, 3.0f);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(ads.IsSupported());
    EXPECT_FALSE(ads.IsReady());
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    Requester a;
    ads.Show("rewardedVideo", a.Options());
    EXPECT_FALSE(ads.IsShowing());
    ads.Update(kDt);
    EXPECT_EQ(a.results, std::vector<Result>{Result::Failed});
}

TEST(SimulatedAdNetwork, ModesParseFromTheirNames) {
    using Mode = SimulatedAdNetwork::Mode;
    const std::pair<const char*, Mode> good[] = {
        {"simulated", Mode::Simulated}, {"instant", Mode::Instant}, {"none", Mode::None}};
    for (const auto& [text, mode] : good) {
        Mode parsed = Mode::None;
        EXPECT_TRUE(SimulatedAdNetwork::ParseMode(text, parsed)) << text;
        EXPECT_EQ(parsed, mode) << text;
    }
    // Names must match whole and in lower case: a capital letter or a trailing space is enough to
    // be refused.
    for (const char* bad : {"", "Instant", "real", "none "}) {
        Mode parsed = Mode::Instant;
        EXPECT_FALSE(SimulatedAdNetwork::ParseMode(bad, parsed)) << bad;
    }
}

}  // namespace
}  // namespace to
