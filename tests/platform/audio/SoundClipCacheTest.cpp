// Resource paths to files, and the game's generated clips loading by path from the build tree.
#include "platform/audio/SoundClipCache.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestSupport.h"

namespace to {
namespace {

TEST(SoundClipCache, ResourcePathsNameWavFilesInsideTheAssetFolder) {
    SoundClipCache cache;
    cache.SetAssetRoot("/game/assets");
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
    if (!root || !*root) GTEST_SKIP() << "TALLORDER_ASSETS is not set";
    SoundClipCache cache;
    cache.SetAssetRoot(root);
    test::LogCapture log;
    for (const char* name :
         {"purchase1", "sound_combo1", "sound_combo2", "sound_combo3", "sound_combo4",
          "sound_combo5", "jump5", "land2", "land_nocombo2", "death2", "coin_success3",
          "coin_failure2", "highscore2", "music_menu", "music_game"}) {
        auto clip = cache.Load(std::string("Sounds/") + name);
        EXPECT_FALSE(clip->IsSilent()) << name;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.05) << name;
    }
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // A track change keeps its place only if both tracks are as long.
    EXPECT_DOUBLE_EQ(cache.Load("Sounds/music_menu")->Length(),
                     cache.Load("Sounds/music_game")->Length());
}

}  // namespace
}  // namespace to
