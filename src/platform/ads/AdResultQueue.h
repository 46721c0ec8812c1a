// Show results waiting for the next frame: services collect them and hand them out from Update,
// so a result never reaches the game from inside its own Show call.
#pragma once

#include <utility>
#include <vector>

#include "platform/ads/VideoAdService.h"

namespace to {

class AdResultQueue {
  public:
    void Push(VideoAdService::ResultCallback callback, VideoAdService::ShowResult result) {
        waiting.emplace_back(std::move(callback), result);
    }
    // Calls every callback queued before this call, oldest first. A callback that queues a
    // new result (by showing again) sees it delivered on the next call; one that throws is
    // logged and the rest still run.
    void Deliver();
    size_t Size() const { return waiting.size(); }

  private:
    std::vector<std::pair<VideoAdService::ResultCallback, VideoAdService::ShowResult>> waiting;
};

}  // namespace to
