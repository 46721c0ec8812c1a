// Glyph atlases baked from a TrueType font at every size the game draws text at, so the game
// itself never parses a font file.
#pragma once

#include <string>
#include <vector>

#include "AssetGenerator.h"

namespace to::assetgen {

// Appends Fonts/<name>-<size>.png and Fonts/<name>-<size>.glyphs for each baked size; false with
// a message when the font cannot be read or its glyphs do not fit an atlas.
bool BakeFontAtlases(const std::string& ttfPath, const std::string& name,
                     std::vector<GeneratedFile>& out, std::string& error);

}  // namespace to::assetgen
