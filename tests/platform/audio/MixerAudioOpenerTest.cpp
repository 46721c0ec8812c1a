// The audio output opened on a thread of its own: the device taken from it plays, a failed or
// untaken open leaves neither the output nor SDL's audio behind, and it is taken only once.
#include "platform/audio/MixerAudioOpener.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestSupport.h"
#include "platform/audio/MixerAudioDevice.h"

namespace to {
namespace {

bool OutputOpen() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &channels) != 0;
}

TEST(MixerAudioOpenerTest, TheDeviceTakenFromTheThreadPlaysAndIsTakenOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::TempAssets assets;
    assets.Write("Sounds/hum.wav", test::ToneWav(0.5));
    test::LoudestOut probe;
    {
        MixerAudioOpener opener(true);
        std::string error;
        std::unique_ptr<MixerAudioDevice> device = opener.Take(&error);
        if (!device) GTEST_SKIP() << "no dummy audio output here: " << error;
        device->SetAssetRoot(assets.Root());
        Mix_SetPostMix(&test::LoudestOut::Listen, &probe);
        device->PlaySound(device->AddPlayer("a"), *device->Load("Sounds/hum"), 1.0f, true, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (probe.peak < 1000 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GT(probe.peak, 1000) << "the effect reaches the output";

        EXPECT_EQ(opener.Take(&error), nullptr);
        EXPECT_EQ(error, "the audio output was taken already");
        Mix_SetPostMix(nullptr, nullptr);
        // The device closes the output it was given, while the opener still lives.
        device.reset();
        EXPECT_FALSE(OutputOpen());
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(MixerAudioOpenerTest, AFailedOrUntakenOpenLeavesNothingOpen) {
    struct Case {
        const char* driver;
        bool take;
    };
    for (const Case c : {Case{"dummy", false}, Case{"no-such-driver", true}}) {
        SCOPED_TRACE(c.driver);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        {
            MixerAudioOpener opener(true);
            if (c.take) {
                std::string error;
                EXPECT_EQ(opener.Take(&error), nullptr);
                EXPECT_NE(error.find("audio"), std::string::npos) << error;
                EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
            }
        }
        EXPECT_FALSE(OutputOpen());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
}

}  // namespace
}  // namespace to
