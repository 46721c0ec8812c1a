// What the game needs of a scene before it can play it: a round controller wired to its menu,
// spawner and countdown, a box template, a character tagged "Player", music, the coin counter
// coins fly to, and the tag and layer tables the game's code names. A scene that parses but
// lacks one of them would only fail in play, one log line at a time; the app refuses it at load
// instead.
#pragma once

#include <string>

namespace to {

class SceneAsset;

class SceneContract {
  public:
    // False with "<object or JSON path>: <problem>" in `problem` for the first thing missing.
    static bool Check(const SceneAsset& asset, std::string* problem);
};

}  // namespace to
