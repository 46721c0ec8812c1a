// The game scene with one thing the game needs taken away at a time: each is refused at load
// with the place and the problem, where it used to fail in play, a log line at a time.
#include "round/SceneContract.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "game/TallOrderGame.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace to {
namespace {

using Json = nlohmann::ordered_json;

// The first object named `name`, at any depth, among the roots and their children.
Json* Named(Json& objects, const std::string& name) {
    // Depth first: an object is compared before its children, and its whole subtree before its
    // next sibling. Iterating by reference makes the result point into the caller's document, so
    // edits through it change that scene.
    for (Json& o : objects) {
        // An object with no name compares as the empty string instead of throwing.
        if (o.value("name", "") == name) return &o;
        if (o.contains("children"))
            if (Json* found = Named(o["children"], name)) return found;
    }
    // Null tells the caller one level up to go on with the next sibling. The cases below
    // dereference the result unchecked, so the names they look up have to exist in the game scene.
    return nullptr;
}

TEST(SceneContractTest, EachThingThePlayNeedsIsCheckedAtLoad) {
    std::ifstream in(TestWorld::GameScenePath());
    ASSERT_TRUE(in) << TestWorld::GameScenePath();
    // Parsed once and kept const, as the untouched base that each case copies.
    const Json scene = Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    ComponentRegistry registry;
    TallOrderGame().RegisterComponents(registry);
    SceneLoader loader(registry);

    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        const char* problem;  // empty: the scene plays
    };
    // The spelled-out return type matters: a deduced one would return a copy, and the edits would
    // be lost.
    const auto spawner = [](Json& s) -> Json& {
        return (*Named(s["objects"], "Spawner"))["components"]["Spawner"];
    };
    const Case cases[] = {
        {"the game scene", [](Json&) {}, ""},
        {"no box template", [&](Json& s) { spawner(s).erase("box"); },
         "/Spawner: Spawner.box is not set: no box template to launch"},
        {"a box template without a box",
         [](Json& s) { s["templates"]["Box"]["components"].erase("Box"); },
         "/templates/Box: the box template has no Box component"},
        {"no coin counter", [](Json& s) { (*Named(s["objects"], "MenuCoin"))["name"] = "Coins"; },
         "/objects: no object named \"MenuCoin\""},
        {"no coin counter, no coins",
         [&](Json& s) {
             (*Named(s["objects"], "MenuCoin"))["name"] = "Coins";
             // With coins off the missing counter is no longer a problem, so the same rename as in
             // the case before now passes.
             spawner(s)["spawnCoins"] = false;
         },
         ""},
        {"no player", [](Json& s) { (*Named(s["objects"], "Character"))["tag"] = "Untagged"; },
         "no object tagged \"Player\""},
        {"no music", [](Json& s) { (*Named(s["objects"], "MusicHandler"))["name"] = "Tunes"; },
         "no object named \"MusicHandler\""},
        {"a scene of another kind",
         [](Json& s) { s = Json::parse(R"({"objects": [{"name": "Main Camera"}]})"); },
         "/objects: no object has a Game component"},
        {"a tag the game does not know", [](Json& s) { s["tags"].push_back("Crate"); },
         "/tags: the tag table must be the game's: Player, MenuController, box, stack"},
        {"a tag spelt otherwise",
         [](Json& s) {
             // Table entry and template tag change together, so the scene still agrees with itself
             // and differs only from the game's own table.
             s["tags"][2] = "Box";
             s["templates"]["Box"]["tag"] = "Box";
         },
         "/tags: the tag table must be the game's"},
        {"a layer missing", [](Json& s) { s["layers"].erase(2); },
         "/layers: the layer table must be the game's: Default, box, stack, coin, character"},
        {"no menu",
         [](Json& s) { (*Named(s["objects"], "Game"))["components"]["Game"].erase("Menu"); },
         "Game.Menu is not set"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one removal from leaking into the next.
        Json changed = scene;
        c.change(changed);
        std::string error;
        auto asset = loader.LoadText(changed.dump(), "game.json", &error);
        // Every changed scene must still load as an asset; the refusal under test comes from the
        // contract check after it.
        ASSERT_TRUE(asset) << c.name << ": " << error;
        std::string problem;
        const bool plays = SceneContract::Check(*asset, &problem);
        EXPECT_EQ(plays, *c.problem == '\0') << c.name << ": " << problem;
        if (!plays) {
            // A substring match, so a case may give only part of the message, such as leaving out
            // the place before "Game.Menu is not set".
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        }
    }
}

}  // namespace
}  // namespace to
