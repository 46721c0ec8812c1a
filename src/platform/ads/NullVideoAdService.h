// The video-ad service of a scene nobody gave one: never ready, so no video is ever offered.
#pragma once

#include "platform/ads/VideoAdService.h"

namespace to {

class NullVideoAdService final : public VideoAdService {
  public:
    void Initialize(const std::string& /*gameId*/, bool /*testMode*/) override {}
    bool IsInitialized() const override { return false; }
    bool IsSupported() const override { return false; }
    bool IsReady(std::string_view /*placement*/) const override { return false; }
    // Nothing could start, and nobody runs this service's Update to report it: the request is
    // dropped, as a game without a service has always done.
    void Show(std::string_view /*placement*/, ShowOptions /*options*/) override {}
    void Update(float /*dt*/) override {}
};

}  // namespace to
