// The music player kept across loads, its two tracks sharing one playback position, and the two
// sound switches: what they silence and that they are stored at once.
#include "audio/MusicHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioComponents.h"
#include "audio/SoundFxHandler.h"
#include "data/RegistryFixture.h"
#include "data/SettingsKeys.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/PlatformAudioComponents.h"
#include "platform/audio/WavData.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace to {
namespace {

constexpr float kDt = 1.0f / 60.0f;

constexpr const char* kScene = R"({
  "objects": [
    {"name": "MusicHandler", "components": {
      "AudioPlayer": {"clip": "Sounds/menu", "music": true, "loop": true, "playOnStart": true},
      "MusicHandler": {"menuMusic": "Sounds/menu", "gameMusic": "Sounds/game"}}},
    {"name": "Effects", "components": {"SoundFxHandler": {}}},
    {"name": "Hidden", "active": false, "components": {"SoundFxHandler": {}}}
  ]
})";

// Two 20-second tracks written for the test, so positions can be checked well inside them.
void WriteTrack(const std::filesystem::path& file) {
    const int rate = 8000;
    std::vector<uint8_t> samples(static_cast<size_t>(rate) * 20, 128);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(128 + (i % 16));
    const std::vector<uint8_t> wav = WavData::Encode(rate, 1, 8, samples.data(), samples.size());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
}

class MusicHandlerTest : public RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("tallorder-music-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        WriteTrack(root / "Sounds" / "menu.wav");
        WriteTrack(root / "Sounds" / "game.wav");
        audio.SetAssetRoot(root.string());
        RegisterPlatformAudioComponents(registry);
        RegisterAudioComponents(registry);
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        RegistryFixture::TearDown();
    }

    // A fresh scene over the same store, as at the next start of the game.
    std::unique_ptr<Scene> Open() {
        std::string error;
        asset = SceneLoader(registry).LoadText(kScene, "music.json", &error);
        EXPECT_TRUE(asset) << error;
        auto scene = std::make_unique<Scene>();
        scene->Provide<AudioDevice>(&audio);
        scene->SetSource(asset);
        EXPECT_TRUE(scene->Load(&error)) << error;
        Step(*scene);
        return scene;
    }
    void Step(Scene& scene, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Frame(kDt);
            audio.Update(kDt);
        }
    }
    // The music plays, in order, as (clip, start position).
    std::vector<std::pair<std::string, double>> MusicPlays() const {
        std::vector<std::pair<std::string, double>> out;
        for (const NullAudioDevice::PlayRecord& p : audio.Plays())
            if (p.music) out.emplace_back(p.clip, p.start);
        return out;
    }
    static MusicHandler& Handler(const Scene& scene) { return *MusicHandler::Instance(scene); }
    static std::vector<SoundFxHandler*> Switches(const Scene& scene) {
        std::vector<SoundFxHandler*> all;
        scene.FindComponents(all, true);
        return all;
    }

    std::filesystem::path root;
    ComponentRegistry registry;
    NullAudioDevice audio;
    std::shared_ptr<SceneAsset> asset;
};

TEST_F(MusicHandlerTest, TrackChangesKeepThePlaybackPositionAndReloadsKeepOnePlayer) {
    auto scene = Open();
    MusicHandler* kept = &Handler(*scene);
    Step(*scene, 120);  // two seconds of the menu track
    double before = audio.MusicPosition();
    EXPECT_NEAR(before, 2.0, 2 * kDt);
    Handler(*scene).StartGame();
    EXPECT_EQ(audio.MusicClip(), "Sounds/game");
    EXPECT_NEAR(audio.MusicPosition(), before, 1e-9);
    EXPECT_TRUE(audio.IsMusicPlaying());

    Step(*scene, 60);
    before = audio.MusicPosition();
    scene->RequestReload();  // the round is over
    Step(*scene);
    EXPECT_EQ(audio.MusicClip(), "Sounds/menu");
    EXPECT_NEAR(audio.MusicPosition(), before + kDt, 1e-6);
    const auto plays = MusicPlays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].first, "menu");
    EXPECT_EQ(plays[1].first, "game");
    EXPECT_EQ(plays[2].first, "menu");

    // The reloaded scene's own copy destroyed itself: one handler, the first one.
    std::vector<MusicHandler*> handlers;
    scene->FindComponents(handlers, true);
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(handlers[0], kept);
    EXPECT_EQ(scene->Find("MusicHandler")->GetComponent<MusicHandler>(), kept);
    // A second reload while the menu track plays leaves it alone.
    scene->RequestReload();
    Step(*scene);
    EXPECT_EQ(MusicPlays().size(), 3u);
}

TEST_F(MusicHandlerTest, StoredMusicOffStartsSilentAndSwitchingOnStoresAtOnce) {
    store.SetInt(SettingsKeys::MusicEnabled, 0);
    auto scene = Open();
    Step(*scene, 30);
    EXPECT_FALSE(Handler(*scene).musicEnabled);
    EXPECT_FALSE(Handler(*scene).audioSource->Enabled());
    EXPECT_TRUE(MusicPlays().empty());

    // A round started with music off sets the round track without playing it.
    Handler(*scene).StartGame();
    EXPECT_EQ(Handler(*scene).audioSource->Clip(), Handler(*scene).gameMusic);
    EXPECT_FALSE(audio.IsMusicPlaying());

    const int flushes = store.FlushCount();
    EXPECT_TRUE(Handler(*scene).ToggleMusic());
    EXPECT_EQ(store.GetInt(SettingsKeys::MusicEnabled, -1), 1);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_TRUE(Handler(*scene).audioSource->Enabled());

    EXPECT_FALSE(Handler(*scene).ToggleMusic());
    EXPECT_EQ(store.GetInt(SettingsKeys::MusicEnabled, -1), 0);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(MusicHandlerTest, TheSoundSwitchSilencesPresentAndLaterObjectsAndIsStored) {
    auto scene = Open();
    SoundFxHandler& present = *scene->Find("Effects")->GetComponent<SoundFxHandler>();
    EXPECT_TRUE(present.SoundFXEnabled());

    const int flushes = store.FlushCount();
    EXPECT_FALSE(Handler(*scene).ToggleSoundFx());
    EXPECT_EQ(store.GetInt(SettingsKeys::SoundEnabled, -1), 0);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_FALSE(present.SoundFXEnabled());
    // Hidden now and shown later (the in-round interface while the switch is in the menu).
    EXPECT_FALSE(scene->Find("Hidden")->GetComponent<SoundFxHandler>()->SoundFXEnabled());
    // Created later (a coin, the next scene load): read from the store.
    SoundFxHandler& later = scene->CreateObject("Coin").AddComponent<SoundFxHandler>();
    EXPECT_FALSE(later.SoundFXEnabled());
    scene->RequestReload();
    Step(*scene);
    for (SoundFxHandler* s : Switches(*scene))
        EXPECT_FALSE(s->SoundFXEnabled()) << s->Object().Name();

    EXPECT_TRUE(Handler(*scene).ToggleSoundFx());
    EXPECT_EQ(store.GetInt(SettingsKeys::SoundEnabled, -1), 1);
    EXPECT_TRUE(scene->Find("Effects")->GetComponent<SoundFxHandler>()->SoundFXEnabled());
}

TEST_F(MusicHandlerTest, AHoldStopsTheMusicWhereItIsWhateverTheSwitchDoes) {
    auto scene = Open();
    MusicHandler& music = Handler(*scene);
    Step(*scene, 60);
    ASSERT_TRUE(audio.IsMusicPlaying());
    const double at = audio.MusicPosition();
    music.SetHeld(true);
    Step(*scene, 120);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_DOUBLE_EQ(audio.MusicPosition(), at);
    // Switched off and on again while held: still silent, and the switch is stored as on.
    music.ToggleMusic();
    music.ToggleMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(store.GetInt(SettingsKeys::MusicEnabled, -1), 1);

    music.SetHeld(false);
    Step(*scene, 30);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_NEAR(audio.MusicPosition(), at + 0.5, 0.02) << "plays on from where it was held";
    // Let go with the switch off: stays silent.
    music.ToggleMusic();
    music.SetHeld(true);
    music.SetHeld(false);
    Step(*scene);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(MusicHandlerTest, BothSwitchesSurviveARestart) {
    {
        auto scene = Open();
        Handler(*scene).ToggleMusic();
        Handler(*scene).ToggleSoundFx();
    }
    Restart();
    audio.ClearPlays();
    auto scene = Open();
    EXPECT_FALSE(Handler(*scene).musicEnabled);
    EXPECT_FALSE(Handler(*scene).SoundFxEnabled());
    for (SoundFxHandler* s : Switches(*scene)) EXPECT_FALSE(s->SoundFXEnabled());
    EXPECT_TRUE(MusicPlays().empty()) << "the second start is silent as well";
}

}  // namespace
}  // namespace to
