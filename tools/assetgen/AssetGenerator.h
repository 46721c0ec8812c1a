// Produces every generated asset in memory and writes them under an assets folder:
// Sounds/<clip>.wav, Textures/<name>.png and the Fonts/ glyph atlases.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace to::assetgen {

struct GeneratedFile {
    std::string path;  // relative to the assets folder, e.g. "Sounds/jump5.wav"
    std::vector<uint8_t> bytes;
};

// Everything, in a fixed order. Fails with a message when a texture has no design or the font
// cannot be baked.
bool GenerateAssets(std::vector<GeneratedFile>& out, std::string& error);

// Writes each file through a temporary name and a rename, so a reader never sees half a file,
// and leaves files whose bytes are already right untouched; removes any other file from the
// folders it writes.
bool WriteAssets(const std::filesystem::path& root, const std::vector<GeneratedFile>& files,
                 std::string& error);

}  // namespace to::assetgen
