// The ad service of tests: the test decides readiness and which result each show gets and
// when; every call is recorded. Results still arrive only from Update, as from a real network.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdResultQueue.h"
#include "platform/ads/VideoAdService.h"

namespace to {

class ScriptedAdService final : public VideoAdService {
  public:
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override;
    bool IsSupported() const override;
    bool IsReady(std::string_view placement = {}) const override;
    // A show while not initialised or not ready fails (answered on the next Update); any other
    // waits for Answer, or takes the result set by AnswerEveryShowWith.
    void Show(std::string_view placement, ShowOptions options) override;
    void Update(float dt) override;
    bool IsShowing() const override { return !open.empty(); }

    // What the service answers; it starts not initialised, supported and not ready.
    void SetInitialized(bool on) { initialized = on; }
    void SetSupported(bool on) { supported = on; }
    void SetReady(bool on) { ready = on; }
    // Answers the oldest open show; its callback runs on the next Update. False when none is open.
    bool Answer(ShowResult result);
    // Every later show is answered with `result` at the next Update; nullopt to stop.
    void AnswerEveryShowWith(std::optional<ShowResult> result) { autoResult = result; }

    // Shows waiting for an answer, oldest first, by placement.
    std::vector<std::string> OpenShows() const;
    // Every call in order: "Initialize(1000001, test)", "IsInitialized", "IsSupported",
    // "IsReady()", "IsReady(video)", "Show(rewardedVideo)".
    const std::vector<std::string>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }
    int InitializeCount() const { return initializeCount; }
    const std::string& GameId() const { return gameId; }
    bool TestMode() const { return testMode; }
    // Results handed to callbacks so far.
    int Delivered() const { return delivered; }

  private:
    struct OpenShow {
        std::string placement;
        ResultCallback callback;
    };
    bool initialized = false;
    bool supported = true;
    bool ready = false;
    std::optional<ShowResult> autoResult;
    std::deque<OpenShow> open;
    AdResultQueue results;
    mutable std::vector<std::string> calls;
    int initializeCount = 0;
    std::string gameId;
    bool testMode = false;
    int delivered = 0;
};

}  // namespace to
