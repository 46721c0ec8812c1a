// Textures the scene needs besides skins: the coin, particle sprites and the white interface
// icons that the interface tints with its colours.
#pragma once

#include <vector>

#include "SkinTextures.h"

namespace to::assetgen {

// coin, particle, particle_star, ui_round, ui_circle, ui_play, ui_music, ui_sound, ui_store,
// ui_star, ui_video, ui_arrow, ui_lock and ui_outline.
std::vector<NamedImage> PaintSprites();

}  // namespace to::assetgen
