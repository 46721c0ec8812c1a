// Show results waiting for the next frame: services collect them and hand them out from Update,
// so a result never reaches the game from inside its own Show call.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/VideoAdService.h"

namespace to {

class AdResultQueue {
  public:
    // `placement` names the show in the line a throwing callback leaves.
    void Push(std::string_view placement, VideoAdService::ResultCallback callback,
              VideoAdService::ShowResult result) {
        waiting.push_back({std::string(placement), std::move(callback), result});
    }
    // Calls every callback queued before this call, oldest first. A callback that queues a
    // new result (by showing again) sees it delivered on the next call; one that throws is
    // logged and the rest still run.
    void Deliver();
    size_t Size() const { return waiting.size(); }

  private:
    struct Waiting {
        std::string placement;
        VideoAdService::ResultCallback callback;
        VideoAdService::ShowResult result;
    };
    std::vector<Waiting> waiting;
};

}  // namespace to
