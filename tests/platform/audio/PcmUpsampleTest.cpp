// Clips put straight into the output's format: the in-between samples, the channels, and the
// formats left to the general converter.
#include "platform/audio/PcmUpsample.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace to {
namespace {

// Builds a clip from interleaved samples, so the frame count is the sample count divided by the
// channels. Each value becomes two bytes whatever `bits` says, so real samples only make sense
// with 16.
WavData Clip(int rate, int channels, int bits, const std::vector<int16_t>& samples) {
    WavData d;
    d.sampleRate = rate;
    d.channels = channels;
    d.bitsPerSample = bits;
    d.frames = samples.size() / size_t(channels);
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) {
        // Low byte first, as WAV data is laid out: -100 is 0xFF9C and goes in as 9C, then FF.
        bytes.push_back(uint8_t(uint16_t(s) & 0xff));
        bytes.push_back(uint8_t(uint16_t(s) >> 8));
    }
    d.wav = WavData::Encode(rate, channels, bits, bytes.data(), bytes.size());
    return d;
}

// Copies whole bytes into half as many samples, so the output must hold an even number of bytes.
std::vector<int16_t> Samples(const std::vector<uint8_t>& out) {
    std::vector<int16_t> s(out.size() / 2);
    std::memcpy(s.data(), out.data(), out.size());
    return s;
}

TEST(PcmUpsample, InBetweenSamplesLieOnTheLineAndMonoFeedsBothSides) {
    struct Case {
        const char* what;
        WavData clip;
        int rate, channels;
        std::vector<int16_t> expected;
    };
    // The last frame has no successor and is held. At a third of the rate, left 0 to 300 gives 0,
    // 100, 200, then 300 three times. The midpoint of -32768 and 32767 is -0.5, expected as -1;
    // their difference of 65535 would not fit in 16 bits.
    const Case cases[] = {
        {"mono at half the rate",
         Clip(22050, 1, 16, {0, 100, -100}),
         44100,
         2,
         {0, 0, 50, 50, 100, 100, 0, 0, -100, -100, -100, -100}},
        {"mono at the rate", Clip(44100, 1, 16, {7, -7}), 44100, 2, {7, 7, -7, -7}},
        {"stereo at a third",
         Clip(16000, 2, 16, {0, 300, 300, 0}),
         48000,
         2,
         {0, 300, 100, 200, 200, 100, 300, 0, 300, 0, 300, 0}},
        {"extremes do not wrap",
         Clip(22050, 1, 16, {-32768, 32767}),
         44100,
         1,
         {-32768, -1, 32767, 32767}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        ASSERT_TRUE(PcmUpsample::To(c.clip, c.rate, c.channels, out)) << c.what;
        EXPECT_EQ(Samples(out), c.expected) << c.what;
    }
}

TEST(PcmUpsample, LeavesOtherFormatsToTheGeneralConverter) {
    // Recognisable bytes, so that the last check can tell an untouched output from a cleared one.
    std::vector<uint8_t> out{1, 2, 3};
    EXPECT_FALSE(PcmUpsample::To(Clip(22050, 1, 16, {1, 2}), 48000, 2, out)) << "no whole ratio";
    EXPECT_FALSE(PcmUpsample::To(Clip(44100, 1, 16, {1, 2}), 22050, 2, out)) << "downsampling";
    EXPECT_FALSE(PcmUpsample::To(Clip(44100, 2, 16, {1, 2}), 44100, 1, out)) << "to mono";
    WavData eightBit = Clip(22050, 1, 8, {});
    // No samples means no frames; claiming one keeps the clip from being empty, so the bit depth
    // is what sets it apart.
    eightBit.frames = 1;
    EXPECT_FALSE(PcmUpsample::To(eightBit, 44100, 2, out)) << "8-bit samples";
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3})) << "a refusal leaves the output alone";
}

}  // namespace
}  // namespace to
