// The ad wrapper: initialisation with the build's game identifier, the readiness test in its
// order, the placements and the mapping of the three results.
#include "round/AdHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "platform/ads/ScriptedAdService.h"

namespace to {
namespace {

using Result = VideoAdService::ShowResult;
using Calls = std::vector<std::string>;

// Drives AdHandler against a scripted service that records the calls it gets and answers when the
// test tells it to. Each test sets the service's state, calls the handler and compares the
// recorded calls or the values its callback received. A result takes two steps: Answer chooses it
// and Update delivers it, so nothing may arrive between the two.
TEST(AdHandlerTest, InitialisesInTestModeWithTheBuildsGameId) {
    ScriptedAdService ads;
    AdHandler first(ads);
    AdHandler second(ads);  // every scene load makes a new one
    EXPECT_EQ(first.AppId(), TALLORDER_GAME_ID);
    // Construction alone makes the call, once per handler. A guard shared between handlers would
    // leave a single entry here and fail.
    EXPECT_EQ(ads.Calls(), (Calls{std::string("Initialize(") + TALLORDER_GAME_ID + ", test)",
                                  std::string("Initialize(") + TALLORDER_GAME_ID + ", test)"}));
}

TEST(AdHandlerTest, CanShowAdAsksInOrderAndStopsAtTheFirstNo) {
    struct Case {
        bool initialized, supported, ready, expected;
        Calls calls;
    };
    // The recorded calls prove the early stop: in the first row support and readiness are both
    // true, yet neither is asked about.
    const Case cases[] = {
        {false, true, true, false, {"IsInitialized"}},
        {true, false, true, false, {"IsInitialized", "IsSupported"}},
        {true, true, false, false, {"IsInitialized", "IsSupported", "IsReady()"}},
        {true, true, true, true, {"IsInitialized", "IsSupported", "IsReady()"}},
    };
    for (const Case& c : cases) {
        ScriptedAdService ads;
        AdHandler handler(ads);
        ads.SetInitialized(c.initialized);
        ads.SetSupported(c.supported);
        ads.SetReady(c.ready);
        // The constructor has already recorded its Initialize call, which would otherwise stand at
        // the front of the expected list.
        ads.ClearCalls();
        EXPECT_EQ(handler.CanShowAd(), c.expected);
        EXPECT_EQ(ads.Calls(), c.calls);
    }
    // The stand-in of a scene without a service never offers a video.
    std::unique_ptr<VideoAdService> nothing = VideoAdService::MakeNull();
    AdHandler none(*nothing);
    EXPECT_FALSE(none.CanShowAd());
}

TEST(AdHandlerTest, EachShowUsesItsPlacementAndMapsTheResult) {
    struct Case {
        bool rewarded;
        Result result;
        const char* placement;
        bool finished;
    };
    // Finished alone maps to true; a skipped and a failed video look the same to the callback.
    const Case cases[] = {
        {true, Result::Finished, "rewardedVideo", true},
        {true, Result::Skipped, "rewardedVideo", false},
        {true, Result::Failed, "rewardedVideo", false},
        {false, Result::Finished, "video", true},
        {false, Result::Skipped, "video", false},
    };
    for (const Case& c : cases) {
        ScriptedAdService ads;
        ads.SetInitialized(true);
        ads.SetReady(true);
        AdHandler handler(ads);
        std::vector<bool> got;
        // Collecting the values in a list catches a callback that runs twice or not at all, which
        // a single bool would hide.
        auto callback = [&got](bool finished) { got.push_back(finished); };
        if (c.rewarded)
            handler.ShowRewardedAd(callback);
        else
            handler.ShowForcedAd(callback);
        EXPECT_EQ(ads.OpenShows(), Calls{c.placement});
        ASSERT_TRUE(ads.Answer(c.result));
        EXPECT_TRUE(got.empty()) << "results come from the service's update, not from Show";
        ads.Update(0.0f);
        EXPECT_EQ(got, std::vector<bool>{c.finished})
            << c.placement << " " << ShowResultName(c.result);
    }
}

TEST(AdHandlerTest, AResultAfterTheHandlerIsGoneStillReachesItsCallback) {
    ScriptedAdService ads;
    ads.SetInitialized(true);
    ads.SetReady(true);
    // The empty optional tells a callback that never ran from one that reported false. It lives
    // outside the block below because the callback holds a reference to it.
    std::optional<bool> got;
    {
        // The handler dies at the end of this block while its video is still open, so the pending
        // callback must not reach back into it.
        auto handler = std::make_unique<AdHandler>(ads);
        handler->ShowRewardedAd([&got](bool finished) { got = finished; });
    }
    ads.Answer(Result::Finished);
    ads.Update(0.0f);
    EXPECT_EQ(got, std::optional<bool>(true));
}

}  // namespace
}  // namespace to
