// The SDL_mixer device on SDL's silent "dummy" output: channels belong to their player, the music
// stream starts at and moves to exact positions, and what reaches the output follows mute and
// pause.
#include "platform/audio/MixerAudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestSupport.h"

namespace to {
namespace {

// What the output was last handed: the loudest sample of the latest buffer.
struct OutputProbe {
    std::atomic<int> buffers{0};
    std::atomic<int> peak{0};
    static void Listen(void* self, Uint8* stream, int length) {
        auto* probe = static_cast<OutputProbe*>(self);
        const Sint16* s = reinterpret_cast<const Sint16*>(stream);
        int loudest = 0;
        for (int i = 0; i < length / 2; ++i) loudest = std::max(loudest, std::abs(int(s[i])));
        probe->peak = loudest;
        ++probe->buffers;
    }
    // The peak once a few buffers were mixed after a change; -1 if the output stalled.
    int PeakAfterChange() const {
        const int start = buffers;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (buffers < start + 3)
            if (std::chrono::steady_clock::now() > deadline)
                return -1;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return peak;
    }
};

class MixerAudioDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device = MixerAudioDevice::Open(&error);
        if (!device) GTEST_SKIP() << "no dummy audio output here: " << error;
        assets.Write("Sounds/hum.wav", test::ToneWav(0.5));
        assets.Write("Sounds/track.wav", test::ToneWav(4.0, 220, 22050));
        device->SetAssetRoot(assets.Root());
    }
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }
    test::TempAssets assets;
    std::unique_ptr<MixerAudioDevice> device;
};

TEST_F(MixerAudioDeviceTest, RemovingAPlayerHaltsOnlyItsChannels) {
    const auto hum = device->Load("Sounds/hum");
    const AudioDevice::PlayerId a = device->AddPlayer("a"), b = device->AddPlayer("b");
    const AudioDevice::VoiceId va = device->PlaySound(a, *hum, 1.0f, true, 0);
    const AudioDevice::VoiceId vb = device->PlaySound(b, *hum, 1.0f, true, 0);
    ASSERT_NE(va, 0u);
    EXPECT_TRUE(device->IsSoundPlaying(va));
    EXPECT_TRUE(device->IsSoundPlaying(vb));
    device->RemovePlayer(a);
    EXPECT_FALSE(device->IsSoundPlaying(va));
    EXPECT_TRUE(device->IsSoundPlaying(vb));
    // A missing clip starts nothing.
    EXPECT_EQ(device->PlaySound(b, *device->Load("Sounds/missing"), 1.0f, false, 0), 0u);
}

TEST_F(MixerAudioDeviceTest, MusicStartsAtAndMovesToExactPositions) {
    const auto track = device->Load("Sounds/track");
    const AudioDevice::PlayerId p = device->AddPlayer("music");
    device->PlayMusic(p, *track, 1.0f, true, 1.5, 0);
    EXPECT_TRUE(device->IsMusicPlaying());
    EXPECT_EQ(device->MusicOwner(), p);
    // The output runs on its own thread, so the position may be a buffer or two further on;
    // fractions of a second must survive (whole seconds would drop a track change's place).
    struct Case {
        double set, expected;
    };
    const Case cases[] = {{2.7, 2.7}, {0.25, 0.25}, {5.5, 1.5} /* wraps the 4 s loop */};
    for (const Case& c : cases) {
        device->SetMusicPosition(c.set);
        EXPECT_GE(device->MusicPosition(), c.expected - 1e-3) << c.set;
        EXPECT_LT(device->MusicPosition(), c.expected + 0.15) << c.set;
    }
    device->PauseMusic();
    EXPECT_FALSE(device->IsMusicPlaying());
    device->ResumeMusic();
    EXPECT_TRUE(device->IsMusicPlaying());
    device->RemovePlayer(p);
    EXPECT_EQ(device->MusicOwner(), 0u);
    EXPECT_FALSE(device->IsMusicPlaying());
}

TEST_F(MixerAudioDeviceTest, TheOutputFollowsMuteAndPause) {
    OutputProbe probe;
    Mix_SetPostMix(&OutputProbe::Listen, &probe);
    const AudioDevice::PlayerId p = device->AddPlayer("music");
    device->PlayMusic(p, *device->Load("Sounds/track"), 1.0f, true, 0.0, 0);
    EXPECT_GT(probe.PeakAfterChange(), 1000) << "the music is heard";

    device->SetMuted(true);
    device->PlaySound(p, *device->Load("Sounds/hum"), 1.0f, true, 0);
    EXPECT_EQ(probe.PeakAfterChange(), 0) << "muted: neither music nor effects";
    device->SetMuted(false);
    EXPECT_GT(probe.PeakAfterChange(), 1000);

    device->StopSounds(p);
    device->PauseMusic();
    const double held = device->MusicPosition();
    EXPECT_EQ(probe.PeakAfterChange(), 0) << "paused music is silent";
    EXPECT_DOUBLE_EQ(device->MusicPosition(), held) << "and holds its place";
    device->ResumeMusic();
    EXPECT_GT(probe.PeakAfterChange(), 1000);
    EXPECT_GT(device->MusicPosition(), held);
}

}  // namespace
}  // namespace to
