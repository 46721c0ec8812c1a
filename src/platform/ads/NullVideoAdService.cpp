/*
 * Logs a warning and gives the caller ownership of a new NullVideoAdService.
 */
#include "platform/ads/NullVideoAdService.h"

#include "platform/core/Log.h"

namespace to {

std::unique_ptr<VideoAdService> VideoAdService::MakeNull() {
    LogWarning("no video-ad service: videos are never offered");
    return std::make_unique<NullVideoAdService>();
}

}  // namespace to
