/*
 * Records the setup, readiness and show calls as text and answers them from values the test has
 * set. Show queues a result at once when it must fail or a preset answer exists; otherwise it
 * parks the callback until Answer moves it to the queue. Update empties the queue into the
 * callbacks.
 */
#include "platform/ads/ScriptedAdService.h"

namespace to {

void ScriptedAdService::Initialize(const std::string& id, bool test) {
    calls.push_back("Initialize(" + id + (test ? ", test)" : ", live)"));
    ++initializeCount;
    gameId = id;
    testMode = test;
}

bool ScriptedAdService::IsInitialized() const {
    calls.emplace_back("IsInitialized");
    return initialized;
}

bool ScriptedAdService::IsSupported() const {
    calls.emplace_back("IsSupported");
    return supported;
}

bool ScriptedAdService::IsReady(std::string_view placement) const {
    calls.push_back("IsReady(" + std::string(placement) + ")");
    return ready;
}

void ScriptedAdService::Show(std::string_view placement, ShowOptions options) {
    calls.push_back("Show(" + std::string(placement) + ")");
    // Checked before the preset answer, so a show while not ready fails even with Finished preset.
    if (!initialized || !ready) {
        results.Push(placement, std::move(options.resultCallback), ShowResult::Failed);
    } else if (autoResult) {
        results.Push(placement, std::move(options.resultCallback), *autoResult);
    } else {
        open.push_back({std::string(placement), std::move(options.resultCallback)});
    }
}

bool ScriptedAdService::Answer(ShowResult result) {
    if (open.empty()) return false;
    results.Push(open.front().placement, std::move(open.front().callback), result);
    open.pop_front();
    return true;
}

void ScriptedAdService::Update(float) {
    // Counted first because Deliver empties the queue; results that callbacks push meanwhile count
    // in the next Update.
    delivered += int(results.Size());
    results.Deliver();
}

std::vector<std::string> ScriptedAdService::OpenShows() const {
    std::vector<std::string> out;
    for (const OpenShow& s : open) out.push_back(s.placement);
    return out;
}

}  // namespace to
