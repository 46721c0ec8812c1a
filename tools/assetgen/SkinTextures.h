// Every texture painted on the character's layout: the 63 skins in catalogue order, then the
// placeholders shown for locked skins and the "error" look.
#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace to::assetgen {

struct NamedImage {
    std::string name;
    Image image;
};

// Paints the skins of the skin catalogue and then the placeholders of the texture catalogue,
// all 64 x 64. Fails with a message naming the first texture that has no design.
bool PaintCharacterTextures(std::vector<NamedImage>& out, std::string& error);

}  // namespace to::assetgen
