#include "round/MenuCoinUpdate.h"

#include <cstdint>
#include <string>

#include "data/GameData.h"
#include "platform/ui/Text.h"

namespace to {

void MenuCoinUpdate::OnFrame() {
    Text* label = Object().GetComponent<Text>();
    if (!label) return;
    GameStatistics& stats = GameData::Statistics();
    // Summed wide: a balance near the top of int32 plus the round's coins must not wrap.
    const int64_t shown = int64_t{stats.Credits()} + stats.Round().Credits();
    label->SetText(std::to_string(shown));
}

}  // namespace to
