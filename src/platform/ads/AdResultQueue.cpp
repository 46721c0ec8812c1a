#include "platform/ads/AdResultQueue.h"

#include <exception>
#include <new>

#include "platform/core/Log.h"

namespace to {

void AdResultQueue::Deliver() {
    std::vector<std::pair<VideoAdService::ResultCallback, VideoAdService::ShowResult>> now;
    now.swap(waiting);
    for (auto& [callback, result] : now) {
        if (!callback) continue;
        try {
            callback(result);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            LogError("ad result callback (%s) failed: %s", ShowResultName(result), e.what());
        } catch (...) {
            LogError("ad result callback (%s) failed", ShowResultName(result));
        }
    }
}

}  // namespace to
