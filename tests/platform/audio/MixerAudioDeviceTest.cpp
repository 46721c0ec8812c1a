// The SDL_mixer device on SDL's silent "dummy" output: channels belong to their player, the music
// stream starts at and moves to exact positions, streamed music reaches the output as the whole
// track would, and what reaches the output follows mute and pause.
#include "platform/audio/MixerAudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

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

// Every output buffer with the music frame it started at, read back from the stream's own
// position right after the buffer was mixed.
struct MusicCapture {
    struct Buffer {
        size_t start = 0;
        std::vector<int16_t> samples;
    };
    const MixerAudioDevice* device = nullptr;
    size_t trackFrames = 0;
    std::mutex lock;
    std::vector<Buffer> buffers;

    static void Listen(void* self, Uint8* stream, int length) {
        auto* c = static_cast<MusicCapture*>(self);
        const size_t frames = size_t(length) / 4;
        const auto after = size_t(std::llround(c->device->MusicPosition() * 44100));
        Buffer b;
        b.start = (after + c->trackFrames - frames % c->trackFrames) % c->trackFrames;
        b.samples.resize(frames * 2);
        std::memcpy(b.samples.data(), stream, size_t(length));
        std::lock_guard<std::mutex> guard(c->lock);
        c->buffers.push_back(std::move(b));
    }
    // Forgets what came so far and waits for `count` more buffers; false if the output stalled.
    bool Fresh(size_t count) {
        {
            std::lock_guard<std::mutex> guard(lock);
            buffers.clear();
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                std::lock_guard<std::mutex> guard(lock);
                if (buffers.size() >= count) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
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

TEST_F(MixerAudioDeviceTest, StreamedMusicReachesTheOutputAsTheWholeTrackAcrossItsLoop) {
    const auto ogg = test::MenuMusicOgg();
    if (!ogg) GTEST_SKIP() << "TALLORDER_ASSETS has no music_menu.ogg";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (rate != 44100 || channels != 2) GTEST_SKIP() << "the dummy output is not 44.1 kHz stereo";
    const std::vector<int16_t> whole = test::WholeConverted(*ogg, 44100, 2);
    ASSERT_FALSE(whole.empty());
    assets.Write("Sounds/menu.ogg", *ogg);
    const auto track = device->Load("Sounds/menu");
    ASSERT_NE(track->Compressed(), nullptr) << "music stays compressed until it plays";
    ASSERT_DOUBLE_EQ(track->Length(), 64.0);

    MusicCapture capture;
    capture.device = device.get();
    capture.trackFrames = whole.size() / 2;
    const AudioDevice::PlayerId p = device->AddPlayer("music");
    // At full scale the output holds the stream's samples unchanged.
    device->PlayMusic(p, *track, 1.0f / MixerAudioDevice::kMusicGain, true, 0.0, 0);
    Mix_SetPostMix(&MusicCapture::Listen, &capture);
    // A kept position a little before the loop's end, and one a muted stretch later: muted
    // music is not decoded, so the stream has to find its exact place again.
    for (const bool muteFirst : {false, true}) {
        device->SetMusicPosition((muteFirst ? 63.3 : 63.7) + 1.0 / 7);
        if (muteFirst) {
            device->SetMuted(true);
            ASSERT_TRUE(capture.Fresh(3));
            device->SetMuted(false);
        }
        ASSERT_TRUE(capture.Fresh(32)) << "the output stalled";
        std::lock_guard<std::mutex> guard(capture.lock);
        size_t wrapped = 0;
        // The first buffers may have been mixed before the change above.
        for (size_t i = 2; i < capture.buffers.size(); ++i) {
            const MusicCapture::Buffer& b = capture.buffers[i];
            std::vector<int16_t> want;
            for (size_t f = 0; f < b.samples.size() / 2; ++f) {
                const size_t at = (b.start + f) % capture.trackFrames;
                want.push_back(whole[at * 2]);
                want.push_back(whole[at * 2 + 1]);
            }
            wrapped += b.start + b.samples.size() / 2 > capture.trackFrames;
            ASSERT_EQ(b.samples, want)
                << "buffer from frame " << b.start << ", muted first " << muteFirst;
        }
        EXPECT_EQ(wrapped, 1u) << "a buffer straddles the loop's wrap, muted first " << muteFirst;
    }
    Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(MixerAudioDeviceTest, DamagedMusicIsOneErrorLineAndSilence) {
    const auto ogg = test::MenuMusicOgg();
    if (!ogg) GTEST_SKIP() << "TALLORDER_ASSETS has no music_menu.ogg";
    assets.Write("Sounds/cut.ogg", std::vector<uint8_t>(ogg->begin(), ogg->begin() + 300));
    assets.Write("Sounds/lying.ogg", test::OggLyingAboutItsLength(*ogg));
    OutputProbe probe;
    Mix_SetPostMix(&OutputProbe::Listen, &probe);
    const AudioDevice::PlayerId p = device->AddPlayer("music");
    {
        // Cut inside its headers: refused at load.
        test::LogCapture log;
        const auto cut = device->Load("Sounds/cut");
        EXPECT_TRUE(cut->IsSilent());
        device->Load("Sounds/cut");
        device->PlayMusic(p, *cut, 1.0f, true, 0.0, 0);
        EXPECT_FALSE(device->IsMusicPlaying());
        EXPECT_EQ(probe.PeakAfterChange(), 0);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("cut"), std::string::npos) << log.lines[0];
    }
    {
        // Sound headers, audio missing past the middle: found out only while it plays.
        test::LogCapture log;
        const auto lying = device->Load("Sounds/lying");
        ASSERT_FALSE(lying->IsSilent());
        EXPECT_TRUE(log.lines.empty());
        device->PlayMusic(p, *lying, 1.0f, true, 1.0, 0);
        EXPECT_GT(probe.PeakAfterChange(), 1000) << "its intact start is heard";
        device->SetMusicPosition(50.0);
        EXPECT_EQ(probe.PeakAfterChange(), 0) << "where the audio is missing: silence";
        for (int frame = 0; frame < 3; ++frame) device->Update(1 / 60.0f);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("lying"), std::string::npos) << log.lines[0];
        EXPECT_TRUE(device->IsMusicPlaying()) << "the stream itself carries on";
    }
}

}  // namespace
}  // namespace to
