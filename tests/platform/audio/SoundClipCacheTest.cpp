// Resource paths to files, and the game's generated clips loading by path from the build tree.
#include "platform/audio/SoundClipCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "data/MusicCatalog.h"
#include "data/SoundCatalog.h"

namespace to {
namespace {

TEST(SoundClipCache, ResourcePathsNameWavFilesInsideTheAssetFolder) {
    SoundClipCache cache;
    cache.SetAssetRoot("/game/assets");
    // A missing extension is added and a present one is not doubled. Absolute paths and any ".."
    // component give an empty result, even "Sounds/..", which would not climb above the root;
    // "..hidden" merely begins with two dots and is an ordinary name.
    const std::pair<const char*, const char*> cases[] = {
        {"Sounds/jump5", "/game/assets/Sounds/jump5.wav"},
        {"Sounds/jump5.wav", "/game/assets/Sounds/jump5.wav"},
        {"Sounds/..hidden", "/game/assets/Sounds/..hidden.wav"},
        {"", ""},
        {"/etc/passwd", ""},
        {"../jump5", ""},
        {"Sounds/../../jump5", ""},
        {"Sounds/..", ""},
    };
    for (const auto& [path, file] : cases) EXPECT_EQ(cache.Resolve(path), file) << path;
}

TEST(SoundClipCache, EveryGeneratedClipLoadsByItsPath) {
    const char* root = std::getenv("TALLORDER_ASSETS");
    // An empty variable counts as unset, and the test is skipped instead of failing.
    if (!root || !*root) GTEST_SKIP() << "TALLORDER_ASSETS is not set";
    SoundClipCache cache;
    cache.SetAssetRoot(root);
    // In place before the first load, so a warning or error from any clip is kept for the check
    // after the loop.
    test::LogCapture log;
    std::vector<std::string> names;
    for (const SoundEffectDef& e : kSoundEffects) names.emplace_back(e.name);
    for (const MusicTrackDef& m : kMusicTracks) names.emplace_back(m.name);
    for (const std::string& name : names) {
        auto clip = cache.Load("Sounds/" + name);
        EXPECT_FALSE(clip->IsSilent()) << name;
        // The clip's name is the catalog name, without the "Sounds/" folder it was loaded through.
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.05) << name;
    }
    // The message is evaluated only when the check fails, so front() is reached only with at least
    // one line present.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // A track change keeps its place only if both tracks are as long.
    EXPECT_DOUBLE_EQ(cache.Load("Sounds/music_menu")->Length(),
                     cache.Load("Sounds/music_game")->Length());
}

}  // namespace
}  // namespace to
