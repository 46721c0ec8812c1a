// The game's own options: --autoplay[=SKILL] lets the built-in player play, --rounds N ends
// the run once N rounds have closed.
#pragma once

#include <cstdint>

#include "platform/app/GameOptions.h"

namespace to {

class AutoplayOptions final : public GameOptions {
  public:
    std::string Usage() const override;
    Parsed Parse(OptionArgument& argument) override;
    bool Check(const AppOptions& app, std::string& error) const override;

    bool autoplay = false;
    float skill = 0.8f;
    int64_t rounds = 0;  // 0: no limit
};

}  // namespace to
