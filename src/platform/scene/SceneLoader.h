// Reads a scene file (JSON) into its parsed form and checks it completely before any of it runs.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneAsset.h"

namespace to {

class SceneLoader {
  public:
    // Files larger than this are refused before they are read.
    static constexpr size_t kMaxFileBytes = 8u << 20;
    // Deeper nesting is refused while parsing.
    static constexpr int kMaxDepth = 64;
    // What one file may make, templates expanded (each template's description counted once,
    // and again for every object made from it): objects, and the values of their fields.
    static constexpr size_t kMaxObjects = 20000;
    static constexpr size_t kMaxFieldValues = 1000000;

    explicit SceneLoader(const ComponentRegistry& registryIn) : registry(registryIn) {}

    // Null on any problem, with one line in `error`: "<file>: <JSON path>: <problem>".
    std::shared_ptr<SceneAsset> LoadFile(const std::string& path, std::string* error) const;
    std::shared_ptr<SceneAsset> LoadText(const std::string& text, const std::string& fileName,
                                         std::string* error) const;

  private:
    const ComponentRegistry& registry;
};

}  // namespace to
