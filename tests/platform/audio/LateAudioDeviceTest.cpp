// The device whose output opens late, over the recording device: the clips are read when it
// opens, what was asked before reaches the output as it stood then, and nothing asked meanwhile
// sounds late.
#include "platform/audio/LateAudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestSupport.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/MixerAudioOpener.h"
#include "platform/audio/NullAudioDevice.h"

namespace to {
namespace {

class LateAudioDeviceTest : public ::testing::Test {
  protected:
    LateAudioDeviceTest()
        : device([this] {
              auto made = std::make_unique<NullAudioDevice>();
              output = made.get();
              return made;
          }) {
        assets.Write("Sounds/music_menu.wav", test::ToneWav(4.0, 220));
        device.SetAssetRoot(assets.Root());
    }

    test::TempAssets assets;
    NullAudioDevice* output = nullptr;
    LateAudioDevice device;
};

TEST_F(LateAudioDeviceTest, MusicAskedBeforeTheOutputStartsThereAndEffectsAreNotPlayedLate) {
    auto jump = device.Load("Sounds/jump5");
    auto music = device.Load("Sounds/music_menu");
    // A file that comes in after it was asked for, before the output opens, is the one played.
    assets.Write("Sounds/jump5.wav", test::ToneWav(0.25, 880));
    const auto character = device.AddPlayer("Character");
    const auto handler = device.AddPlayer("MusicHandler");
    device.PlayMusic(handler, *music, 0.5f, true, 1.5, 3);
    EXPECT_EQ(device.PlaySound(character, *jump, 1.0f, false, 4), 0u);
    // No output yet: the music holds its place however long that lasts.
    for (int i = 0; i < 30; ++i) device.Update(1.0f / 60.0f);
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_EQ(device.MusicOwner(), handler);
    EXPECT_DOUBLE_EQ(device.MusicPosition(), 1.5);
    EXPECT_EQ(output, nullptr);

    device.Open();
    ASSERT_NE(output, nullptr);
    ASSERT_EQ(output->Plays().size(), 1u);
    const auto& started = output->Plays().front();
    EXPECT_TRUE(started.music);
    EXPECT_EQ(started.path, "Sounds/music_menu");
    EXPECT_EQ(started.player, "MusicHandler");
    EXPECT_DOUBLE_EQ(started.start, 1.5);
    EXPECT_TRUE(started.loop);
    EXPECT_FLOAT_EQ(started.volume, 0.5f);
    EXPECT_EQ(device.MusicOwner(), handler);
    device.Update(0.5f);
    EXPECT_NEAR(device.MusicPosition(), 2.0, 1e-6);

    // The clips handed out before the output opened play on it, as their players.
    EXPECT_NE(device.PlaySound(character, *jump, 1.0f, false, 40), 0u);
    EXPECT_EQ(output->PlayCount("jump5"), 1);
    EXPECT_EQ(output->Plays().back().player, "Character");
    EXPECT_DOUBLE_EQ(device.Load("Sounds/jump5")->Length(), 0.25);
}

TEST_F(LateAudioDeviceTest, WhatChangedBeforeTheOutputOpenedIsWhatItOpensWith) {
    auto music = device.Load("Sounds/music_menu");
    const auto gone = device.AddPlayer("Coin");
    const auto handler = device.AddPlayer("MusicHandler");
    device.PlayMusic(gone, *music, 1.0f, true, 0.0, 0);
    device.RemovePlayer(gone);
    EXPECT_EQ(device.MusicOwner(), 0u);
    device.PlayMusic(handler, *music, 1.0f, true, 0.0, 0);
    device.SetMusicPosition(6.5);  // wraps into the 4 s looping clip
    device.PauseMusic();
    device.SetMuted(true);
    device.SetPaused(true);

    device.Open();
    EXPECT_TRUE(output->Muted());
    EXPECT_TRUE(output->MusicPaused());
    ASSERT_EQ(output->Plays().size(), 1u);
    EXPECT_EQ(output->Plays().front().player, "MusicHandler");
    EXPECT_NEAR(output->Plays().front().start, 2.5, 1e-6);
    EXPECT_FALSE(device.IsMusicPlaying());
    // The removed player never reaches the output: its effects cannot be started there.
    EXPECT_EQ(device.PlaySound(gone, *music, 1.0f, false, 0), 0u);
    device.RemovePlayer(handler);
    EXPECT_EQ(device.MusicOwner(), 0u);
}

TEST(LateAudioDeviceWithoutOutputTest, KeepsItsClipsAndPlayersWhenNoOutputCanBeMade) {
    test::TempAssets assets;
    assets.Write("Sounds/jump5.wav", test::ToneWav(0.25, 880));
    LateAudioDevice device([] { return std::unique_ptr<AudioDevice>(); });
    device.SetAssetRoot(assets.Root());
    auto jump = device.Load("Sounds/jump5");
    const auto player = device.AddPlayer("Character");
    device.Open();
    device.Open();
    EXPECT_TRUE(device.IsOpen());
    EXPECT_FALSE(device.Load("Sounds/jump5")->IsSilent());
    device.PlayMusic(player, *jump, 1.0f, false, 0.0, 0);
    device.Update(0.1f);
    EXPECT_EQ(device.MusicOwner(), player);
    device.RemovePlayer(player);
}

// The app's way: the output opens on a thread after the scene has loaded its clips, and is taken
// over once it is ready; a looping clip started on it then is heard.
TEST(LateAudioDeviceOnTheMixerTest, AClipLoadedBeforeTheOutputOpenedIsHeardOnIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::TempAssets assets;
    assets.Write("Sounds/hum.wav", test::ToneWav(1.0, 110));
    std::unique_ptr<MixerAudioOpener> opener;
    std::string failed;
    LateAudioDevice device([&]() -> std::unique_ptr<AudioDevice> { return opener->Take(&failed); });
    device.SetAssetRoot(assets.Root());
    const auto hum = device.Load("Sounds/hum");
    const AudioDevice::PlayerId player = device.AddPlayer("fx");

    opener = std::make_unique<MixerAudioOpener>(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!opener->Ready() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    device.Open();
    if (!failed.empty()) GTEST_SKIP() << "no dummy audio output here: " << failed;
    EXPECT_TRUE(hum->Data().wav.empty()) << "the stand-in holds no samples: the output has them";
    test::LoudestOut probe;
    Mix_SetPostMix(&test::LoudestOut::Listen, &probe);
    EXPECT_NE(device.PlaySound(player, *hum, 1.0f, true, 0), 0u);
    while (probe.peak < 1000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(probe.peak, 1000) << "the clip read before the output opened reaches it";
    Mix_SetPostMix(nullptr, nullptr);
}

}  // namespace
}  // namespace to
