#include "round/AdHandler.h"

#include <utility>

#include "BuildConfig.h"

namespace to {

AdHandler::AdHandler(VideoAdService* serviceIn) : appId(TALLORDER_GAME_ID), service(serviceIn) {
    if (serviceIn) serviceIn->Initialize(appId, true);
}

bool AdHandler::CanShowAd() const {
    return service && service->IsInitialized() && service->IsSupported() && service->IsReady();
}

void AdHandler::ShowForcedAd(Callback callback) {
    Show("video", std::move(callback));
}

void AdHandler::ShowRewardedAd(Callback callback) {
    Show("rewardedVideo", std::move(callback));
}

void AdHandler::Show(const char* placement, Callback callback) {
    if (!service) return;
    // The result callback owns its own copy and nothing of this handler: the scene that asked
    // may have been reloaded by the time the service answers.
    VideoAdService::ShowOptions options;
    options.resultCallback = [cb = std::move(callback)](VideoAdService::ShowResult result) {
        HandleShowResult(result, cb);
    };
    service->Show(placement, std::move(options));
}

void AdHandler::HandleShowResult(VideoAdService::ShowResult result, const Callback& callback) {
    if (callback) callback(result == VideoAdService::ShowResult::Finished);
}

}  // namespace to
