// Textures the scene needs besides skins: the coin, particle sprites and the white interface
// icons that the interface tints with its colours.
#pragma once

#include <string>
#include <vector>

#include "SkinTextures.h"

namespace to::assetgen {

// Every sprite of the game's texture catalogue, in its order. Fails with a message naming the
// first one that has no painting.
bool PaintSprites(std::vector<NamedImage>& out, std::string& error);

}  // namespace to::assetgen
