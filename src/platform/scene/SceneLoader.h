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

    explicit SceneLoader(const ComponentRegistry& registryIn) : registry(registryIn) {}

    // Null on any problem, with one line in `error`: "<file>: <JSON path>: <problem>".
    std::shared_ptr<SceneAsset> LoadFile(const std::string& path, std::string* error) const;
    std::shared_ptr<SceneAsset> LoadText(const std::string& text, const std::string& fileName,
                                         std::string* error) const;

  private:
    const ComponentRegistry& registry;
};

}  // namespace to
