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

// A path that is refused resolves to an empty string. The rule for ".." looks at whole path
// segments: "Sounds/.." is refused, while "Sounds/..hidden" is an ordinary file name. The
// extension is added only where it is absent, so "jump5" and "jump5.wav" name one file.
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
    // The null check comes first because getenv returns null for an unset variable; an empty value
    // skips too.
    if (!root || !*root) GTEST_SKIP() << "TALLORDER_ASSETS is not set";
    SoundClipCache cache;
    cache.SetAssetRoot(root);
    // Capturing starts before the first Load, so a complaint about any clip in the loop is seen
    // below.
    test::LogCapture log;
    std::vector<std::string> names;
    for (const SoundEffectDef& e : kSoundEffects) names.emplace_back(e.name);
    for (const MusicTrackDef& m : kMusicTracks) names.emplace_back(m.name);
    for (const std::string& name : names) {
        auto clip = cache.Load("Sounds/" + name);
        EXPECT_FALSE(clip->IsSilent()) << name;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.05) << name;
    }
    // front() is evaluated only when the expectation fails, so it never runs on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // A track change keeps its place only if both tracks are as long.
    EXPECT_DOUBLE_EQ(cache.Load("Sounds/music_menu")->Length(),
                     cache.Load("Sounds/music_game")->Length());
}

TEST(SoundClipCache, AClipPastTheBudgetAsPlayedIsOneErrorLineAndSilence) {
    test::TempAssets assets;
    // A second of 8-bit mono at 8 kHz: 8000 bytes on file, 176400 at 44.1 kHz 16-bit stereo.
    for (const char* name : {"a", "b", "c"})
        assets.Write(std::string("Sounds/") + name + ".wav", test::ToneWav(1.0));
    constexpr size_t kPlayed = 44100 * 2 * 2;
    // Room for two and a half clips, 441000 bytes: two take 352800, and the 88200 left cannot hold
    // a third. Counted at their 8000 bytes on file, all three would fit.
    SoundClipCache cache(2 * kPlayed + kPlayed / 2);
    cache.SetAssetRoot(assets.Root());
    // Set before the first Load, so that "a" is already charged at its converted size.
    cache.SetOutputFormat(44100, 2, 2);
    test::LogCapture log;
    EXPECT_FALSE(cache.Load("Sounds/a")->IsSilent());
    EXPECT_FALSE(cache.Load("Sounds/b")->IsSilent());
    EXPECT_EQ(cache.BytesUsed(), 2 * kPlayed);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(cache.Load("Sounds/c")->IsSilent());
    EXPECT_TRUE(cache.Load("Sounds/c")->IsSilent());
    // ASSERT stops the test here, since the lines below index the first entry.
    ASSERT_EQ(log.lines.size(), 1u) << "one line, however often it is asked for";
    EXPECT_NE(log.lines[0].find("\"Sounds/c\""), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("plays as silence"), std::string::npos) << log.lines[0];
    EXPECT_EQ(cache.BytesUsed(), 2 * kPlayed) << "a refused clip takes nothing";

    // Where nothing converts the samples, a clip costs what it holds.
    SoundClipCache raw(3 * 8000);
    // No output format is set here, and the three clips fill the 24000 bytes exactly: reaching the
    // budget is allowed, passing it is not.
    raw.SetAssetRoot(assets.Root());
    for (const char* name : {"Sounds/a", "Sounds/b", "Sounds/c"})
        EXPECT_FALSE(raw.Load(name)->IsSilent()) << name;
}

}  // namespace
}  // namespace to
