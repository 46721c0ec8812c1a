// The table of the game's 63 skins, from which the registry builds its catalog once.
#pragma once

#include <memory>
#include <vector>

#include "data/Skin.h"

namespace to {

// In table order; a skin's position is its index and its Name.
std::vector<std::unique_ptr<Skin>> MakeSkinData();

}  // namespace to
