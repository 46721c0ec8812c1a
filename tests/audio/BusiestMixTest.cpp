// The game's busiest moment, mixed by the real output on SDL's silent "dummy" driver: the round
// music at its loudest, and at once the sounds of a perfect landing on a combo, a coin and the
// high-score fanfare. What reaches the output must stay below full scale: a clipped sample is
// heard as a crackle.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "data/SoundCatalog.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/audio/WavData.h"
#include "support/TestWorld.h"

namespace to {
namespace {

struct PeakProbe {
    std::atomic<int> peak{0};
    std::atomic<int> clipped{0};
    std::atomic<long> samples{0};
    static void Listen(void* self, Uint8* stream, int length) {
        auto* probe = static_cast<PeakProbe*>(self);
        const Sint16* s = reinterpret_cast<const Sint16*>(stream);
        int loudest = probe->peak, clips = 0;
        for (int i = 0; i < length / 2; ++i) {
            const int v = std::abs(int(s[i]));
            loudest = std::max(loudest, v);
            clips += v >= 32767;
        }
        probe->peak = loudest;
        probe->clipped += clips;
        probe->samples += length / 2;
    }
};

// Seconds into a 16-bit track at which its loudest sample lies. The device keeps music
// compressed, so the track is decoded whole here, as nothing in the game does.
double LoudestMoment(const std::string& path) {
    WavData d;
    std::string error;
    EXPECT_TRUE(VorbisDecoder::Load(path, d, &error)) << error;
    const auto* s = reinterpret_cast<const int16_t*>(d.Samples());
    const size_t count = d.SampleBytes() / 2;
    if (!s || count == 0 || d.channels <= 0) return 0.0;
    size_t at = 0;
    for (size_t i = 1; i < count; ++i)
        if (std::abs(int(s[i])) > std::abs(int(s[at]))) at = i;
    return double(at / size_t(d.channels)) / d.sampleRate;
}

// The volume the game scene gives a player on the object at `path`.
float SceneVolume(Scene& scene, const char* path) {
    const SceneObject* o = scene.FindPath(path);
    const AudioPlayer* p = o ? o->GetComponent<AudioPlayer>() : nullptr;
    EXPECT_NE(p, nullptr) << path;
    return p ? p->volume : 1.0f;
}

TEST(BusiestMixTest, MusicLandingComboCoinAndFanfareTogetherStayBelowFullScale) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::Open(&error);
    if (!device) GTEST_SKIP() << "no dummy audio output here: " << error;
    const char* root = std::getenv("TALLORDER_ASSETS");
    device->SetAssetRoot(root ? root : "assets");

    TestWorld world;
    ASSERT_TRUE(world.Load(&error)) << error;
    Scene& scene = world.GetScene();
    const float musicVolume = SceneVolume(scene, "MusicHandler");
    const float stackVolume = SceneVolume(scene, "Stack");
    const float heroVolume = SceneVolume(scene, "Character");
    const float scoreVolume = SceneVolume(scene, "MainCamera/MenuCanvas/GameCanvas/Score");

    const auto music = device->Load("Sounds/music_game");
    const auto combo = device->Load(PathOf(SoundEffect::Combo5));
    const auto land = device->Load(PathOf(SoundEffect::Land));
    const auto coin = device->Load(PathOf(SoundEffect::CoinSuccess));
    const auto fanfare = device->Load(PathOf(SoundEffect::HighScore));
    for (const auto* clip : {&music, &combo, &land, &coin, &fanfare})
        ASSERT_FALSE((*clip)->IsSilent()) << (*clip)->Path();
    const AudioDevice::PlayerId player = device->AddPlayer("mix");

    const double loudest =
        LoudestMoment(std::string(root ? root : "assets") + "/Sounds/music_game.ogg");
    EXPECT_GT(loudest, 0.01) << "the track's loudest moment is somewhere in it";

    PeakProbe probe;
    Mix_SetPostMix(&PeakProbe::Listen, &probe);
    // Everything starts in the same output buffer, the effects' attacks on the music's peak.
    SDL_LockAudio();
    device->PlayMusic(player, *music, musicVolume, true, loudest - 0.01, 0);
    device->PlaySound(player, *combo, stackVolume, false, 0);
    device->PlaySound(player, *land, heroVolume, false, 0);
    device->PlaySound(player, *coin, 1.0f, false, 0);
    device->PlaySound(player, *fanfare, scoreVolume, false, 0);
    probe.peak = 0;
    probe.clipped = 0;
    probe.samples = 0;
    SDL_UnlockAudio();
    const double longest =
        std::max({combo->Length(), land->Length(), coin->Length(), fanfare->Length()});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (probe.samples < long((longest + 0.1) * 44100 * 2) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Mix_SetPostMix(nullptr, nullptr);

    ASSERT_GE(probe.samples, long(longest * 44100 * 2)) << "the output stalled";
    const int peak = probe.peak;
    std::printf("busiest mix: peak %d of 32767 (%.1f dBFS) over %.2f s, %d clipped samples\n", peak,
                20.0 * std::log10(peak / 32767.0), static_cast<double>(probe.samples / 2) / 44100.0,
                int(probe.clipped));
    EXPECT_EQ(probe.clipped, 0);
    EXPECT_LT(peak, 32767);
    // And not so timid that the game turns quiet: the mix still reaches a third of full scale.
    EXPECT_GT(peak, 32767 / 3);
}

}  // namespace
}  // namespace to
