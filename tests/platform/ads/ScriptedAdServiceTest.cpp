// The scripted ad service of tests, and the two things every service owes its callers: results
// only from Update, and no harm when the requester is gone or its callback throws.
#include "platform/ads/ScriptedAdService.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

using Result = VideoAdService::ShowResult;
using Calls = std::vector<std::string>;

TEST(ScriptedAdService, RecordsCallsAndAnswersWhatTheTestSays) {
    ScriptedAdService ads;
    ads.Initialize("1000001", true);
    EXPECT_FALSE(ads.IsInitialized());
    std::vector<Result> failed;
    ads.Show("video", {[&](Result r) { failed.push_back(r); }});

    ads.SetInitialized(true);
    ads.SetReady(true);
    EXPECT_TRUE(ads.IsInitialized() && ads.IsSupported() && ads.IsReady());
    std::vector<Result> a, b;
    ads.Show("video", {[&](Result r) { a.push_back(r); }});
    ads.Show("rewardedVideo", {[&](Result r) { b.push_back(r); }});
    EXPECT_EQ(ads.OpenShows(), (Calls{"video", "rewardedVideo"}));
    EXPECT_TRUE(failed.empty()) << "even a refusal waits for Update";
    ads.Update(0.0f);
    EXPECT_EQ(failed, std::vector<Result>{Result::Failed});

    // Answers go to the oldest open show, and arrive on the next Update.
    EXPECT_TRUE(ads.Answer(Result::Skipped));
    EXPECT_TRUE(a.empty());
    ads.Update(0.0f);
    EXPECT_EQ(a, std::vector<Result>{Result::Skipped});
    EXPECT_TRUE(b.empty());
    EXPECT_TRUE(ads.Answer(Result::Finished));
    EXPECT_FALSE(ads.Answer(Result::Finished)) << "nothing left open";
    ads.Update(0.0f);
    EXPECT_EQ(b, std::vector<Result>{Result::Finished});
    EXPECT_EQ(ads.Delivered(), 3);

    ads.AnswerEveryShowWith(Result::Failed);
    std::vector<Result> c;
    ads.Show("video", {[&](Result r) { c.push_back(r); }});
    EXPECT_FALSE(ads.IsShowing());
    ads.Update(0.0f);
    EXPECT_EQ(c, std::vector<Result>{Result::Failed});

    EXPECT_EQ(ads.Calls(), (Calls{"Initialize(1000001, test)", "IsInitialized", "Show(video)",
                                  "IsInitialized", "IsSupported", "IsReady()", "Show(video)",
                                  "Show(rewardedVideo)", "Show(video)"}));
    EXPECT_EQ(ads.InitializeCount(), 1);
    EXPECT_EQ(ads.GameId(), "1000001");
    EXPECT_TRUE(ads.TestMode());
}

// The game side's pattern: a callback holds a Ref to its component and checks it.
struct Offer final : Component {
    TO_COMPONENT(Offer)
    int watched = 0;
};

TEST(AdResults, AResultAfterTheRequesterIsGoneIsHarmless) {
    SimulatedAdNetwork simulated(SimulatedAdNetwork::Mode::Instant);
    simulated.Initialize("1000001", true);
    ScriptedAdService scripted;
    scripted.SetInitialized(true);
    scripted.SetReady(true);
    scripted.AnswerEveryShowWith(Result::Finished);
    for (VideoAdService* ads :
         {static_cast<VideoAdService*>(&simulated), static_cast<VideoAdService*>(&scripted)}) {
        Scene scene;
        Offer& gone = scene.CreateObject("Menu").AddComponent<Offer>();
        Offer& kept = scene.CreateObject("Kept").AddComponent<Offer>();
        int calls = 0;
        for (Offer* offer : {&gone, &kept})
            ads->Show("rewardedVideo", {[ref = Ref<Offer>(offer), &calls](Result) {
                          ++calls;
                          if (ref) ++ref->watched;
                      }});
        // A scene reload between the show and its result takes the first requester away.
        scene.Destroy(gone.Object());
        scene.Frame(1.0f / 60.0f);
        ads->Update(1.0f / 60.0f);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(kept.watched, 1);
    }
}

TEST(AdResults, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    ScriptedAdService ads;
    ads.SetInitialized(true);
    ads.SetReady(true);
    ads.AnswerEveryShowWith(Result::Finished);
    int after = 0;
    ads.Show("video", {[](Result) { throw std::runtime_error("boom"); }});
    ads.Show("video", {[&](Result) { ++after; }});
    ads.Show("video", {});  // no callback at all
    EXPECT_NO_THROW(ads.Update(0.0f));
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace to
