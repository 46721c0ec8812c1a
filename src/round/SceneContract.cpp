/*
 * Checks that a scene file holds what the game needs to run a round, by building the scene in a
 * scratch copy and following its references. The order is the round controller, its spawner, the
 * tagged player, the music and menu pages, and last the name tables. The first failure ends the
 * check with one message, so later steps can use what earlier ones found to be set. The scratch
 * scene lives only as long as the call; what remains is the text in problem.
 */
#include "round/SceneContract.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "audio/MusicHandler.h"
#include "data/GameLayers.h"
#include "data/GameTags.h"
#include "menu/MenuPageSwitch.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneAsset.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "play/Box.h"
#include "play/Character.h"
#include "play/Spawner.h"
#include "round/Game.h"
#include "round/MenuController.h"

namespace to {
namespace {

// "/Root/Child", as Scene::FindPath reads it.
std::string PathOf(const SceneObject& object) {
    // Built from the object upwards, each parent put in front: Child gives "/Child", then its
    // parent Root makes it "/Root/Child".
    std::string path;
    for (const SceneObject* o = &object; o; o = o->Parent()) path = "/" + o->Name() + path;
    return path;
}

// Components of the scene's objects, found by walking them: a scene made without running its
// components has not listed them yet.
template <class T>
std::vector<T*> All(const Scene& scene) {
    std::vector<T*> out;
    for (SceneObject* root : scene.Roots()) root->GetComponentsInChildren(out, true);
    return out;
}

// The file's table holds exactly the names of the game's, in any order.
template <size_t N>
bool SameNames(const std::vector<std::string>& file, const std::array<std::string_view, N>& game) {
    // The equal size rules out extra names, and the search finds missing ones. With A and B in the
    // game, a file with A twice has the right size but fails on B.
    return file.size() == N && std::all_of(game.begin(), game.end(), [&](std::string_view n) {
               return std::find(file.begin(), file.end(), n) != file.end();
           });
}

template <size_t N>
std::string Listed(const std::array<std::string_view, N>& names) {
    std::string out;
    // The separator goes before each name but the first, so A and B give "A, B".
    for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

// A template is a description and not a live object, so its components are compared by type name;
// entries without a registered type are passed over.
bool HasComponent(const ObjectDesc& desc, std::string_view type) {
    for (const ComponentDesc& c : desc.components)
        if (c.entry && type == c.entry->name) return true;
    return false;
}

}  // namespace

bool SceneContract::Check(const SceneAsset& asset, std::string* problem) {
    // Made without running a component, as the loader checks the file.
    Scene scratch;
    if (!asset.Instantiate(scratch, problem, false)) return false;
    // Returns false so that a check can report and leave in one statement. The caller may pass a
    // null problem when only the answer matters.
    const auto fail = [&](const std::string& where, const std::string& what) {
        if (problem) *problem = where + ": " + what;
        return false;
    };
    // For references left empty: names the object's path, then the component and field, then what
    // the round would lack.
    const auto unset = [&](const Component& c, const char* field, const char* why) {
        return fail(PathOf(c.Object()),
                    std::string(c.TypeName()) + "." + field + " is not set: " + why);
    };

    const std::vector<Game*> games = All<Game>(scratch);
    // Exactly one is required: none and several both fail, each with its own message.
    if (games.size() != 1)
        return fail("/objects", games.empty() ? "no object has a Game component to run rounds"
                                              : "more than one object has a Game component");
    const Game& game = *games[0];
    if (!game.Menu) return unset(game, "Menu", "no menu starts a round");
    if (!game.spawner) return unset(game, "spawner", "no boxes come");
    if (!game.retry) return unset(game, "retry", "a continued round has no countdown");
    if (!game.player) return unset(game, "player", "the round has no character");
    if (!game.GameCanvas) return unset(game, "GameCanvas", "the round has no interface");

    const Spawner& spawner = *game.spawner;
    if (!spawner.box) return unset(spawner, "box", "no box template to launch");
    if (!HasComponent(*spawner.box.Desc(), Box::kTypeName))
        return fail(spawner.box.Desc()->path, "the box template has no Box component");
    if (!spawner.stack) return unset(spawner, "stack", "landed boxes go nowhere");
    if (!spawner.game) return unset(spawner, "game", "boxes cannot tell the round");
    // The coin template and its target are required only when coins are switched on; a scene
    // without coins passes without them.
    if (spawner.spawnCoins) {
        if (!spawner.coin) return unset(spawner, "coin", "spawnCoins is on without a template");
        if (!scratch.Find("MenuCoin"))
            return fail("/objects", "no object named \"MenuCoin\" for collected coins to fly to");
    }

    // Looked up by tag and not through game.player, because MenuController::StartGame finds the
    // character's object the same way.
    const SceneObject* player = scratch.FindWithTag(GameTags::Player);
    const Character* character = player ? player->GetComponent<Character>() : nullptr;
    if (!character)
        return fail("/objects", "no object tagged \"Player\" carries a Character to play");
    if (!character->game) return unset(*character, "game", "the character cannot see the round");
    if (!character->anims) return unset(*character, "anims", "the character cannot move");
    if (!character->startCube) return unset(*character, "startCube", "nothing to stand on");

    if (!MusicHandler::Find(scratch))
        return fail("/objects", "no object named \"MusicHandler\" with a MusicHandler");
    // A scene without menu pages passes; each page present must meet both conditions.
    for (const MenuPageSwitch* p : All<MenuPageSwitch>(scratch)) {
        if (!p->Object().GetComponent<RectTransform>())
            return fail(PathOf(p->Object()), "MenuPageSwitch needs a RectTransform");
        if (!p->Object().GetComponentInParent<MenuController>())
            return fail(PathOf(p->Object()),
                        "MenuPageSwitch has no MenuController on it or above it");
    }
    // The game finds objects by these names; one the file spells differently finds nothing.
    if (!SameNames(asset.tags, GameTags::All))
        return fail("/tags", "the tag table must be the game's: " + Listed(GameTags::All));
    if (!SameNames(asset.layers, GameLayers::All))
        return fail("/layers", "the layer table must be the game's: " + Listed(GameLayers::All));
    return true;
}

}  // namespace to
