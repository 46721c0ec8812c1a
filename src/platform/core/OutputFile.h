// Files the game writes for the person running it (reports, screenshots). A file is written in
// full beside its target and renamed over it, so a failed write (a full disk, a closed output)
// leaves whatever was there before and never an empty or half file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace to {

class OutputFile {
  public:
    // False with one line in `error` when `path` cannot be an output: an existing file that is
    // not a regular one (a folder, a device, a pipe), or one of `kept` (files the game owns,
    // such as its settings) by another name.
    static bool Check(const std::string& path, const std::vector<std::string>& kept,
                      std::string* error);
    // Writes all of `data` to `path` ("-" is standard output, flushed and checked); false with
    // one line in `error`, the target untouched.
    static bool Write(const std::string& path, const void* data, size_t size, std::string* error);
};

}  // namespace to
