// Parses scene text into a document in one linear pass: keys keep the order they were written
// in, nesting is limited before anything deeper is built, and a repeated key is an error rather
// than a silent overwrite. The library's own parse of an ordered document looks up each key
// among its siblings, and its per-value callback rescans each finished object's siblings; both
// grow with the square of the siblings.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace to {

class JsonReader {
  public:
    // False with the problem in `error` ("nesting deeper than 64 levels", "invalid JSON: ...",
    // "repeated key \"k\"").
    static bool Parse(const std::string& text, int maxDepth, nlohmann::ordered_json& out,
                      std::string* error);
};

}  // namespace to
