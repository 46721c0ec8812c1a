// Ogg Vorbis files from outside: the generated music decodes to the samples the game plays, and
// each kind of damage is one clear refusal.
#include "platform/audio/VorbisDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace to {
namespace {

std::vector<uint8_t> MenuMusic() {
    const char* root = std::getenv("TALLORDER_ASSETS");
    if (!root || !*root) return {};
    std::ifstream in(std::string(root) + "/Sounds/music_menu.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(VorbisDecoder, GeneratedMusicDecodesToMonoSamplesOfItsWholeLength) {
    const std::vector<uint8_t> file = MenuMusic();
    if (file.empty()) GTEST_SKIP() << "TALLORDER_ASSETS has no music_menu.ogg";
    WavData data;
    std::string error;
    ASSERT_TRUE(VorbisDecoder::Decode(file.data(), file.size(), data, &error)) << error;
    EXPECT_EQ(data.sampleRate, 22050);
    EXPECT_EQ(data.channels, 1);
    EXPECT_EQ(data.bitsPerSample, 16);
    // The loops run 64 s: 32 bars of 4 beats at 120 a minute.
    EXPECT_EQ(data.frames, 22050u * 64) << "the loop's length survives encoding exactly";
    // The decoded samples are a plain WAV file, which is what the players downstream read.
    WavData again;
    ASSERT_TRUE(WavData::Parse(data.wav.data(), data.wav.size(), again, &error)) << error;
    EXPECT_EQ(again.frames, data.frames);
}

TEST(VorbisDecoder, DamagedFilesAreRefusedWithOneLine) {
    const std::vector<uint8_t> music = MenuMusic();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"not an Ogg file", {'R', 'I', 'F', 'F', 0, 0, 0, 0}},
        {"an Ogg page header and nothing else", {'O', 'g', 'g', 'S', 0, 2, 0, 0}},
    };
    if (!music.empty()) {
        // Cut inside the headers: the codebooks never arrive.
        cases.push_back({"truncated in its headers", {music.begin(), music.begin() + 200}});
        std::vector<uint8_t> scrambled = music;
        for (size_t i = 30; i < 4000 && i < scrambled.size(); ++i) scrambled[i] ^= 0x5a;
        cases.push_back({"scrambled headers", scrambled});
        // The comment header's vendor length runs far past its end (the first page holds the
        // identification header alone).
        std::vector<uint8_t> lying = music;
        const size_t second = 27 + music[26] + music[27];
        const size_t vendor = second + 27 + music[second + 26] + 7;
        for (size_t i = 0; i < 4; ++i) lying[vendor + i] = 0xff;
        cases.push_back({"a comment header that lies about its length", lying});
    }
    for (const Case& c : cases) {
        WavData data;
        std::string error;
        EXPECT_FALSE(VorbisDecoder::Decode(c.bytes.data(), c.bytes.size(), data, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    }
    WavData data;
    std::string error;
    EXPECT_FALSE(VorbisDecoder::Load("/no/such/music.ogg", data, &error));
    EXPECT_NE(error.find("/no/such/music.ogg"), std::string::npos);
}

}  // namespace
}  // namespace to
