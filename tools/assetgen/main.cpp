// assetgen OUTPUT_DIR: writes the game's generated sounds, music, textures and font atlases into
// OUTPUT_DIR/Sounds, OUTPUT_DIR/Textures and OUTPUT_DIR/Fonts. The build runs it; the output
// depends on nothing but this program and the system's DejaVu font, so every build writes the
// same bytes.
#include <cstdio>
#include <string>
#include <vector>

#include "AssetGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR\n");
        return 2;
    }
    std::vector<to::assetgen::GeneratedFile> files;
    std::string error;
    if (!to::assetgen::GenerateAssets(files, error) ||
        !to::assetgen::WriteAssets(argv[1], files, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 2;
    }
    return 0;
}
