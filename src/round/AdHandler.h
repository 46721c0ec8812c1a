// The game's one contact with the video-ad service: initialises it, says whether a video can be
// shown now and shows one, turning the service's three results into finished or not.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/VideoAdService.h"

namespace to {

class AdHandler {
  public:
    using Callback = std::function<void(bool finished)>;

    // Asks the service to initialise in test mode; repeated on every scene load, which the
    // service accepts. The scene's stand-in service offers no videos at all.
    explicit AdHandler(VideoAdService& service);

    // Initialised, supported and ready for the default placement, asked in that order.
    bool CanShowAd() const;
    // Neither tests CanShowAd; the callback is kept by the service until it reports, so it may
    // run after this handler is gone and must not rely on it.
    void ShowForcedAd(Callback callback);
    void ShowRewardedAd(Callback callback);

    const std::string& AppId() const { return appId; }

  private:
    void Show(const char* placement, Callback callback);
    static void HandleShowResult(VideoAdService::ShowResult result, const Callback& callback);

    std::string appId;
    VideoAdService& service;
};

}  // namespace to
