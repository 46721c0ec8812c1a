// Every asset the catalogues declare is generated into the build's asset folder, decodes through
// the engine's own loaders, and is used: named by the scene file or, through its catalogue id,
// by game code. An asset nobody uses is dead weight in every install, so it fails here too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "data/MusicCatalog.h"
#include "data/SkinCatalog.h"
#include "data/SoundCatalog.h"
#include "data/TextureCatalog.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/audio/WavData.h"
#include "platform/render/PngImage.h"

namespace to {
namespace {

namespace fs = std::filesystem;

// Decides the folder, the file extension and the decoder: effects are WAV and music is Ogg Vorbis,
// both under Sounds/, while textures are PNG under Textures/.
enum class Kind { Effect, Music, Texture };

// One catalogued asset; `symbol` is how game code names it ("SoundEffect::Jump"), empty for
// assets only the scene file or a catalogue of its own names.
struct Asset {
    Kind kind;
    std::string name;
    std::string path;  // the catalogue row's resource path, "Textures/coin"
    std::string symbol;
    bool usedByItsCatalogue = false;  // a skin's texture: the skin table is its user
};

std::string ResourcePath(const Asset& a) {
    return a.path;
}

std::string FileOf(const Asset& a) {
    const char* ext = a.kind == Kind::Effect ? ".wav" : a.kind == Kind::Music ? ".ogg" : ".png";
    return ResourcePath(a) + ext;
}

std::vector<Asset> CataloguedAssets() {
    std::vector<Asset> out;
    auto add = [&out](Kind kind, const auto& row, std::string symbol, bool byCatalogue = false) {
        out.push_back(
            {kind, std::string(row.name), std::string(row.path), std::move(symbol), byCatalogue});
    };
    for (const SoundEffectDef& e : kSoundEffects)
        add(Kind::Effect, e, "SoundEffect::" + std::string(e.symbol));
    for (const MusicTrackDef& m : kMusicTracks) add(Kind::Music, m, "");
    for (const TextureDef& t : kSpriteTextures) add(Kind::Texture, t, "");
    for (const PlaceholderTextureDef& p : kPlaceholderTextures)
        add(Kind::Texture, p, "PlaceholderTexture::" + std::string(p.symbol));
    // A skin is named by its index; its texture is the asset.
    for (const SkinDef& skin : kSkins)
        out.push_back({Kind::Texture, std::string(skin.texture), std::string(skin.path), "", true});
    return out;
}

// "<file>: <why>" for each asset missing from root or not decoding there.
std::vector<std::string> UnloadableAssets(const fs::path& root, const std::vector<Asset>& assets) {
    std::vector<std::string> problems;
    for (const Asset& a : assets) {
        const std::string file = (root / FileOf(a)).string();
        std::string error;
        bool ok = false;
        if (a.kind == Kind::Texture) {
            PngImage image;
            // A successful load is not enough: an image without width or height fails as well.
            ok = PngImage::Load(file, image, &error) && image.width > 0 && image.height > 0;
        } else {
            WavData sound;
            // Both audio loaders fill the same WavData, so one frame count check serves effects
            // and music.
            ok = a.kind == Kind::Effect ? WavData::Load(file, sound, &error)
                                        : VorbisDecoder::Load(file, sound, &error);
            ok = ok && sound.frames > 0;
        }
        // The loader's own message is reported if there is one. A file that decodes to nothing
        // leaves none, and its reason becomes "empty".
        if (!ok) problems.push_back(FileOf(a) + ": " + (error.empty() ? "empty" : error));
    }
    return problems;
}

// Every string of the scene file that is a resource path.
void CollectResources(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // rfind with position 0 can match only at the start, so this is a prefix test. The set
        // drops repeated names.
        if (s.rfind("Sounds/", 0) == 0 || s.rfind("Textures/", 0) == 0) out.insert(s);
    } else if (j.is_structured()) {
        // Iterating an object yields its values, not its keys, so a path used as a key is not
        // collected. Numbers, booleans and nulls are passed over.
        for (const auto& item : j) CollectResources(item, out);
    }
}

bool IdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Code names the symbol outside a comment, as a whole identifier.
bool Names(const std::string& code, const std::string& symbol) {
    // A rejected match does not end the search: it resumes one character further on, so a later
    // real use is still found.
    for (size_t at = code.find(symbol); at != std::string::npos; at = code.find(symbol, at + 1)) {
        const size_t end = at + symbol.size();
        // Looking for "SoundEffect::Jump", this turns down "SoundEffect::JumpHigh", since an H
        // follows the match.
        if (end < code.size() && IdentifierChar(code[end])) continue;
        // A longer name in front is turned down too, but "to::SoundEffect::Jump" passes because a
        // colon is no identifier character.
        if (at > 0 && IdentifierChar(code[at - 1])) continue;
        const size_t line = code.rfind('\n', at);
        // Takes the first "//" from the start of the match's line, or of the text on its first
        // line. Only one ahead of the match hides it, so a use with a trailing comment still
        // counts.
        const size_t comment = code.find("//", line == std::string::npos ? 0 : line);
        if (comment != std::string::npos && comment < at) continue;
        return true;
    }
    return false;
}

// "<resource>: <why>" for each asset neither the scene nor the code uses, and for each
// resource the scene names that no catalogue declares.
std::vector<std::string> UnusedAssets(const std::vector<Asset>& assets,
                                      const std::string& sceneText,
                                      const std::vector<std::string>& gameCode) {
    std::set<std::string> named;
    // Malformed text makes parse throw, so the test fails instead of treating the scene as one
    // that names nothing.
    CollectResources(nlohmann::json::parse(sceneText), named);
    std::vector<std::string> problems;
    std::set<std::string> declared;
    for (const Asset& a : assets) {
        // Recorded before the skip below, or assets already known to be used would look undeclared
        // in the second loop.
        declared.insert(ResourcePath(a));
        if (a.usedByItsCatalogue || named.count(ResourcePath(a))) continue;
        // Assets without a symbol stay out of the code search, where an empty search text would
        // match almost any source.
        const bool inCode = !a.symbol.empty() && std::any_of(gameCode.begin(), gameCode.end(),
                                                             [&](const std::string& code) {
                                                                 return Names(code, a.symbol);
                                                             });
        if (!inCode) problems.push_back(ResourcePath(a) + ": generated but used by nobody");
    }
    // The opposite direction: scene names with no catalogue entry. These follow the unused assets,
    // in the set's sorted order, so the result can be compared as a whole list.
    for (const std::string& resource : named)
        if (!declared.count(resource))
            problems.push_back(resource + ": named by the scene but in no catalogue");
    return problems;
}

std::string ReadText(const fs::path& path) {
    // A file that cannot be opened yields an empty string and no error, which is why the caller
    // checks for empty text.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's sources; the catalogues that declare the ids do not count as using them.
std::vector<std::string> GameCode(const fs::path& src) {
    std::vector<std::string> code;
    // Throws if the folder does not exist, so a wrong source root fails the test.
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h"))
            continue;
        if (p.filename() == "SoundCatalog.h" || p.filename() == "TextureCatalog.h") continue;
        code.push_back(ReadText(p));
    }
    return code;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

class AssetCatalogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* assetDir = std::getenv("TALLORDER_ASSETS");
        const char* source = std::getenv("TALLORDER_SOURCE");
        // GTEST_SKIP returns from SetUp and the test body is then not run, so a body can count on
        // both paths being set.
        if (!assetDir || !source) GTEST_SKIP() << "run through ctest: TALLORDER_ASSETS and _SOURCE";
        built = assetDir;
        sourceRoot = source;
    }

    fs::path built, sourceRoot;
    // GoogleTest builds a new fixture object for each test, so each gets its own list.
    const std::vector<Asset> assets = CataloguedAssets();
};

TEST_F(AssetCatalogTest, EveryCataloguedAssetIsGeneratedAndDecodes) {
    const std::vector<std::string> problems = UnloadableAssets(built, assets);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(AssetCatalogTest, EveryCataloguedAssetIsUsedAndTheSceneNamesOnlyCataloguedOnes) {
    const std::string scene = ReadText(sourceRoot / "assets/scenes/game.json");
    // Stops here if the scene could not be read, before the JSON parser gets an empty text.
    ASSERT_FALSE(scene.empty());
    const std::vector<std::string> code = GameCode(sourceRoot / "src");
    // With no sources, each asset that relies on its symbol would be reported as unused, hiding
    // the real cause.
    ASSERT_FALSE(code.empty());
    const std::vector<std::string> problems = UnusedAssets(assets, scene, code);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The checks above on small fixtures, each holding one fault they must report.
TEST(AssetCatalogChecks, ReportMissingUndecodableUnusedAndUndeclaredAssets) {
    const fs::path root =
        fs::temp_directory_path() / ("asset_catalog_" + std::to_string(::getpid()));
    fs::create_directories(root / "Sounds");
    fs::create_directories(root / "Textures");
    std::ofstream(root / "Sounds/jump5.wav", std::ios::binary) << "RIFF, but not really";
    const std::vector<Asset> fixture = {
        {Kind::Effect, "jump5", "Sounds/jump5", "SoundEffect::Jump"},
        {Kind::Music, "music_menu", "Sounds/music_menu", ""},
        {Kind::Texture, "coin", "Textures/coin", ""},
        {Kind::Texture, "c_ninja", "Textures/c_ninja", "", true}};

    const std::vector<std::string> unloadable = UnloadableAssets(root, fixture);
    ASSERT_EQ(unloadable.size(), 4u) << Joined(unloadable);
    EXPECT_EQ(unloadable[0].rfind("Sounds/jump5.wav: ", 0), 0u) << unloadable[0];
    EXPECT_EQ(unloadable[1].rfind("Sounds/music_menu.ogg: ", 0), 0u) << unloadable[1];
    EXPECT_EQ(unloadable[2].rfind("Textures/coin.png: ", 0), 0u) << unloadable[2];
    fs::remove_all(root);

    struct Case {
        const char* what;
        const char* scene;
        std::vector<std::string> code;
        std::vector<std::string> problems;
    };
    const std::string sceneUsingAll =
        R"({"objects": [{"a": "Sounds/music_menu"}, {"b": ["Textures/coin"]}]})";
    const Case cases[] = {
        {"all used", sceneUsingAll.c_str(), {"sounds.Play(SoundEffect::Jump);"}, {}},
        {"an effect only in a comment",
         sceneUsingAll.c_str(),
         {"// sounds.Play(SoundEffect::Jump);"},
         {"Sounds/jump5: generated but used by nobody"}},
        {"an effect only as a longer name",
         sceneUsingAll.c_str(),
         {"SoundEffect::JumpHigh"},
         {"Sounds/jump5: generated but used by nobody"}},
        {"a texture the scene does not name",
         R"({"objects": [{"a": "Sounds/music_menu"}]})",
         {"SoundEffect::Jump"},
         {"Textures/coin: generated but used by nobody"}},
        {"a resource in no catalogue",
         R"({"objects": [{"a": "Sounds/music_menu", "b": "Textures/coin", "c": "Textures/ui_x"}]})",
         {"SoundEffect::Jump"},
         {"Textures/ui_x: named by the scene but in no catalogue"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnusedAssets(fixture, c.scene, c.code), c.problems) << c.what;
}

}  // namespace
}  // namespace to
