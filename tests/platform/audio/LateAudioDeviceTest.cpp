// The device whose output opens late: what was asked for before is carried over to the output
// where it stands (players, music position, loops, clips), ids given before stay valid, and a
// failed opening leaves the stand-in for good with one line.
#include "platform/audio/LateAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestSupport.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/MixerAudioOpener.h"

namespace to {
namespace {

class LateAudioDeviceTest : public ::testing::Test {
  protected:
    LateAudioDeviceTest() {
        assets.Write("Sounds/theme.wav", test::ToneWav(4.0, 220));
        assets.Write("Sounds/beep.wav", test::ToneWav(0.5, 880));
        assets.Write("Sounds/hum.wav", test::ToneWav(1.0, 110));
        late.SetAssetRoot(assets.Root());
    }

    // Opens on the `calls`-th time it is asked, handing over to a recording device.
    void OpenOnCall(int calls) {
        late.Await([this, calls](std::unique_ptr<AudioDevice>& device, std::string&) {
            if (++asked < calls) return false;
            auto made = std::make_unique<NullAudioDevice>();
            output = made.get();
            device = std::move(made);
            return true;
        });
    }

    test::TempAssets assets;
    LateAudioDevice late;
    NullAudioDevice* output = nullptr;
    int asked = 0;
};

TEST_F(LateAudioDeviceTest, WhatWasAskedForBeforeGoesOnWhereItStandsOnceTheOutputOpens) {
    const auto theme = late.Load("Sounds/theme");
    const auto beep = late.Load("Sounds/beep");
    const auto hum = late.Load("Sounds/hum");
    const AudioDevice::PlayerId music = late.AddPlayer("music");
    const AudioDevice::PlayerId fx = late.AddPlayer("fx");
    late.RemovePlayer(late.AddPlayer("gone"));
    late.PlayMusic(music, *theme, 0.7f, true, 0.5, 3);
    EXPECT_EQ(late.PlaySound(fx, *beep, 1.0f, false, 4), 0u) << "nobody would hear it";
    const AudioDevice::VoiceId loop = late.PlaySound(fx, *hum, 0.4f, true, 4);
    EXPECT_TRUE(late.IsSoundPlaying(loop));
    late.SetMuted(true);

    OpenOnCall(3);
    late.Update(0.25f);
    late.Update(0.25f);
    EXPECT_FALSE(late.Opened());
    EXPECT_NEAR(late.MusicPosition(), 1.0, 1e-6) << "the music's time runs on meanwhile";
    late.Update(0.25f);
    ASSERT_TRUE(late.Opened());
    ASSERT_NE(output, nullptr);

    // The output starts what plays, as it stands, for the players that are still there.
    ASSERT_EQ(output->Plays().size(), 2u);
    const NullAudioDevice::PlayRecord& hummed = output->Plays()[0];
    EXPECT_EQ(hummed.clip, "hum");
    EXPECT_EQ(hummed.player, "fx");
    EXPECT_TRUE(hummed.loop);
    EXPECT_FLOAT_EQ(hummed.volume, 0.4f);
    const NullAudioDevice::PlayRecord& track = output->Plays()[1];
    EXPECT_TRUE(track.music);
    EXPECT_EQ(track.player, "music");
    EXPECT_NEAR(track.start, 1.25, 1e-6);
    EXPECT_FLOAT_EQ(track.volume, 0.7f);
    EXPECT_TRUE(track.loop);
    EXPECT_TRUE(output->Muted());
    EXPECT_NEAR(late.MusicPosition(), 1.25, 1e-6);

    // The ids given before still name the same things; the clips stay the same clips.
    EXPECT_EQ(late.MusicOwner(), music);
    EXPECT_TRUE(late.IsSoundPlaying(loop));
    late.StopSound(loop);
    EXPECT_FALSE(late.IsSoundPlaying(loop));
    EXPECT_EQ(output->ActiveSounds(), 0u);
    EXPECT_EQ(late.Load("Sounds/beep"), beep);
    const AudioDevice::VoiceId now = late.PlaySound(fx, *beep, 1.0f, false, 9);
    EXPECT_TRUE(late.IsSoundPlaying(now));
    EXPECT_EQ(output->Plays().back().player, "fx");
    const AudioDevice::PlayerId later = late.AddPlayer("later");
    late.PlaySound(later, *beep, 1.0f, false, 9);
    EXPECT_EQ(output->Plays().back().player, "later");
    late.RemovePlayer(music);
    EXPECT_EQ(output->MusicOwner(), 0u);
    EXPECT_EQ(late.MusicOwner(), 0u);

    late.Update(0.25f);
    EXPECT_EQ(asked, 3) << "not asked again once open";
}

TEST_F(LateAudioDeviceTest, AFailedOpeningSaysSoOnceAndTheStandInGoesOn) {
    test::LogCapture log;
    const auto theme = late.Load("Sounds/theme");
    late.PlayMusic(late.AddPlayer("music"), *theme, 1.0f, true, 0.0, 1);
    late.Await([this](std::unique_ptr<AudioDevice>&, std::string& why) {
        ++asked;
        why = "cannot open the audio output: none here";
        return true;
    });
    for (int i = 0; i < 4; ++i) late.Update(0.5f);
    EXPECT_FALSE(late.Opened());
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no sound: cannot open the audio output: none here"),
              std::string::npos)
        << log.lines[0];
    EXPECT_NEAR(late.MusicPosition(), 2.0, 1e-6);
    EXPECT_TRUE(late.IsMusicPlaying());
}

TEST_F(LateAudioDeviceTest, AClipLoadedBeforeTheMixerOpensIsConvertedForItAndHeard) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto hum = late.Load("Sounds/hum");
    const AudioDevice::VoiceId loop = late.PlaySound(late.AddPlayer("fx"), *hum, 1.0f, true, 0);
    test::LoudestOut probe;
    // Asked by the device only while this test runs.
    MixerAudioOpener opener(true);
    std::string failed;
    late.Await([&](std::unique_ptr<AudioDevice>& device, std::string& why) {
        if (!opener.Ready()) return false;
        device = opener.Take(&why);
        failed = why;
        return true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!late.Opened() && failed.empty() && std::chrono::steady_clock::now() < deadline)
        late.Update(0.01f);
    if (!late.Opened()) GTEST_SKIP() << "no dummy audio output here: " << failed;
    EXPECT_TRUE(hum->Data().wav.empty()) << "only the output's own copy is kept";
    Mix_SetPostMix(&test::LoudestOut::Listen, &probe);
    while (probe.peak < 1000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(probe.peak, 1000) << "the loop started before the output is heard on it";
    EXPECT_TRUE(late.IsSoundPlaying(loop));
    Mix_SetPostMix(nullptr, nullptr);
}

}  // namespace
}  // namespace to
