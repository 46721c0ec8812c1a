// Reads a whole file the game was pointed at (a scene, a texture, a font). Only regular files
// are read: a pipe would block the game and a folder has no bytes to give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace to {

class InputFile {
  public:
    // False with one line in `error` ("<path>: <problem>") when the file is missing, not a
    // regular file, empty, larger than `maxBytes` or cannot be read.
    static bool Read(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                     std::string* error);
    static bool Read(const std::string& path, size_t maxBytes, std::string& out,
                     std::string* error);
};

}  // namespace to
