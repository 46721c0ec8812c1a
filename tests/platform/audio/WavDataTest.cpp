// WAV files from outside: the formats we play, and one clear refusal for each kind of bad file.
#include "platform/audio/WavData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "AudioTestSupport.h"

namespace to {
namespace {

// Builds a file chunk by chunk so each case can break exactly one thing.
struct WavBuilder {
    // Every method appends here, so the order of the chained calls is the order of the chunks in
    // the file. Nothing is checked on the way in, which is what lets a case leave a chunk out,
    // swap two or lie about a size.
    std::vector<uint8_t> bytes;
    explicit WavBuilder(const char* riff = "RIFF", const char* wave = "WAVE") {
        Tag(riff);
        U32(0);  // patched by Done
        Tag(wave);
    }
    // Exactly four bytes are copied and no terminator, so t must hold at least four characters;
    // that is why the format tag is written "fmt " with its space.
    WavBuilder& Tag(const char* t) {
        bytes.insert(bytes.end(), t, t + 4);
        return *this;
    }
    // Low byte first, as WAV stores numbers: 8000 is 0x1f40 and goes out as 40 1f 00 00.
    WavBuilder& U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
    WavBuilder& U16(uint16_t v) {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
        return *this;
    }
    // A negative blockAlign means work it out: 2 channels of 16 bits give 4 bytes a frame. Passing
    // one makes a header that contradicts itself, such as 16-bit stereo with an align of 1, or
    // keeps the align nonzero when the channel count is 0.
    WavBuilder& Fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                    int blockAlign = -1) {
        const uint16_t align =
            blockAlign < 0 ? uint16_t(channels * bits / 8) : uint16_t(blockAlign);
        return Tag("fmt ")
            .U32(16)
            .U16(format)
            .U16(channels)
            .U32(rate)
            .U32(rate * align)
            .U16(align)
            .U16(bits);
    }
    // UINT32_MAX stands for "declare the real count", so that one size cannot be declared through
    // here; the case that needs it writes the tag and size by hand. Unlike Chunk this adds no pad
    // byte, so keep count even if another chunk follows. Byte i holds i modulo 256, which lets a
    // test check the order of the samples.
    WavBuilder& Data(size_t count, uint32_t declared = UINT32_MAX) {
        Tag("data").U32(declared == UINT32_MAX ? uint32_t(count) : declared);
        for (size_t i = 0; i < count; ++i) bytes.push_back(uint8_t(i));
        return *this;
    }
    WavBuilder& Chunk(const char* tag, size_t count) {
        Tag(tag).U32(uint32_t(count));
        // Chunks start on even offsets, and the pad byte is not counted in the size: a count of 5
        // declares 5 but writes 6 bytes.
        bytes.insert(bytes.end(), count + (count & 1), 0x55);
        return *this;
    }
    // The RIFF size leaves out its own tag and size field, hence the 8. Fmt(1, 1, 8000, 8) with
    // Data(100) makes 12 + 24 + 108 = 144 bytes and a size of 136. The constructor has already
    // written 12 bytes, so the subtraction cannot wrap.
    std::vector<uint8_t> Done() {
        uint32_t size = uint32_t(bytes.size() - 8);
        std::memcpy(bytes.data() + 4, &size, 4);
        return bytes;
    }
};

TEST(WavData, AcceptsPlainPcmAndRewritesItCanonically) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int rate, channels, bits;
        size_t frames;
    };
    // The expected frames are the data bytes divided by the bytes in a frame: 400 / 4 = 100 for
    // 16-bit stereo, 64 / 2 = 32 for 16-bit mono, and 10 / 4 rounded down to 2 for the partial
    // one.
    const Case cases[] = {
        {"8-bit mono", WavBuilder().Fmt(1, 1, 8000, 8).Data(100).Done(), 8000, 1, 8, 100},
        {"16-bit stereo", WavBuilder().Fmt(1, 2, 44100, 16).Data(400).Done(), 44100, 2, 16, 100},
        // Other chunks, an odd-sized one with its pad byte among them, are stepped over.
        {"extra chunks",
         WavBuilder().Chunk("LIST", 5).Fmt(1, 1, 22050, 16).Chunk("fact", 4).Data(64).Done(), 22050,
         1, 16, 32},
        // A data size that leaves half a frame over keeps only the whole frames.
        {"partial frame", WavBuilder().Fmt(1, 2, 8000, 16).Data(10).Done(), 8000, 2, 16, 2},
    };
    for (const Case& c : cases) {
        WavData wav;
        std::string error;
        ASSERT_TRUE(WavData::Parse(c.file.data(), c.file.size(), wav, &error))
            << c.name << ": " << error;
        EXPECT_EQ(wav.sampleRate, c.rate) << c.name;
        EXPECT_EQ(wav.channels, c.channels) << c.name;
        EXPECT_EQ(wav.bitsPerSample, c.bits) << c.name;
        EXPECT_EQ(wav.frames, c.frames) << c.name;
        // For the partial frame this is 2 * 4 = 8 bytes, not the 10 in the file: the leftover half
        // frame must not reach the samples.
        EXPECT_EQ(wav.SampleBytes(), c.frames * size_t(c.channels * c.bits / 8)) << c.name;
        // Fatal on a mismatch, because the checks below read at fixed offsets and at the last
        // sample byte.
        ASSERT_EQ(wav.wav.size(), WavData::kHeaderBytes + wav.SampleBytes()) << c.name;
        // Offset 36 is 12 bytes of RIFF header plus 24 of format chunk, so finding the tag there
        // shows that the LIST and fact chunks were dropped.
        EXPECT_EQ(std::memcmp(wav.wav.data() + 36, "data", 4), 0) << c.name;
        // The samples are the file's, in order (the builder writes 0, 1, 2...).
        EXPECT_EQ(wav.Samples()[0], 0) << c.name;
        // The cast wraps just as the builder does: the last of 400 bytes has index 399 and holds
        // 143.
        EXPECT_EQ(wav.Samples()[wav.SampleBytes() - 1], uint8_t(wav.SampleBytes() - 1)) << c.name;
        // The rewritten file reads back the same.
        WavData again;
        ASSERT_TRUE(WavData::Parse(wav.wav.data(), wav.wav.size(), again, &error)) << c.name;
        // Rewriting a rewritten file must change nothing, byte for byte.
        EXPECT_EQ(again.wav, wav.wav) << c.name;
    }
}

TEST(WavData, RefusesDamagedAndUnsupportedFilesWithOneLine) {
    struct Case {
        std::vector<uint8_t> file;
        const char* expected;
    };
    // At 13 bytes this is longer than the 12-byte RIFF header, so being short is not what gives it
    // away.
    const std::vector<uint8_t> garbage = {'O', 'g', 'g', 'S', 0, 0, 0, 0, 1, 2, 3, 4, 5};
    // Each file is matched to a fragment of its message, so some rows also fix which complaint
    // wins. The 4-bit format 2 row has an align of 4 / 8 = 0, yet must be refused as not PCM
    // rather than as a damaged format.
    const Case cases[] = {
        {{}, "not a WAV file"},
        {garbage, "not a WAV file"},
        {WavBuilder("RIFF", "AVI ").Fmt(1, 1, 8000, 8).Data(8).Done(), "not a WAV file"},
        {WavBuilder().Fmt(1, 1, 8000, 8).Data(8, 1000).Done(), "truncated"},
        // A size near 4 GiB must not wrap the reader around.
        {WavBuilder().Fmt(1, 1, 8000, 8).Data(8, 0xfffffff0u).Done(), "truncated"},
        {WavBuilder().Chunk("LIST", 4).Tag("junk").U32(0xffffffffu).Done(), "truncated"},
        {WavBuilder().Data(8).Fmt(1, 1, 8000, 8).Done(), "before its format"},
        {WavBuilder().Fmt(1, 1, 8000, 8).Done(), "no data chunk"},
        {WavBuilder().Chunk("LIST", 3).Done(), "no format chunk"},
        {WavBuilder().Fmt(1, 1, 8000, 8).Data(0).Done(), "no samples"},
        {WavBuilder().Fmt(3, 1, 8000, 32).Data(8).Done(), "only PCM"},
        {WavBuilder().Fmt(2, 1, 8000, 4).Data(8).Done(), "only PCM"},
        {WavBuilder().Fmt(1, 6, 8000, 16).Data(24).Done(), "6 channels"},
        {WavBuilder().Fmt(1, 0, 8000, 16, 2).Data(24).Done(), "0 channels"},
        {WavBuilder().Fmt(1, 1, 8000, 24).Data(24).Done(), "24-bit"},
        {WavBuilder().Fmt(1, 1, 0, 16).Data(8).Done(), "sample rate 0"},
        {WavBuilder().Fmt(1, 1, 4000000, 16).Data(8).Done(), "sample rate 4000000"},
        {WavBuilder().Fmt(1, 2, 8000, 16, 1).Data(8).Done(), "damaged WAV format"},
        {WavBuilder().Tag("fmt ").U32(8).U16(1).U16(1).U32(8000).Done(), "damaged WAV format"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        WavData wav;
        std::string error;
        EXPECT_FALSE(WavData::Parse(c.file.data(), c.file.size(), wav, &error)) << "case " << i;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "case " << i << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "case " << i;
    }
}

TEST(WavData, LoadRefusesMissingOversizedAndNonFiles) {
    test::TempAssets dir;
    const std::string big = dir.Root() + "/big.wav";
    // A sparse file: over the cap without writing 32 MiB.
    dir.Write("big.wav", test::ToneWav(0.1));
    // One byte over the cap is the smallest size that must be refused. The file still starts with
    // a proper tone, so its size is the only thing against it.
    std::filesystem::resize_file(big, WavData::kMaxFileBytes + 1);
    struct Case {
        std::string path;
        const char* expected;
    };
    const Case cases[] = {
        {dir.Root() + "/missing.wav", "no file"},
        {dir.Root() + "/Sounds", "no file"},
        {big, "larger than 32 MiB"},
    };
    for (const Case& c : cases) {
        WavData wav;
        std::string error;
        EXPECT_FALSE(WavData::Load(c.path, wav, &error)) << c.path;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // The same kind of tone at a normal size loads, so the refusals above do not come from the
    // tone or the folder.
    dir.Write("ok.wav", test::ToneWav(0.25));
    WavData wav;
    std::string error;
    ASSERT_TRUE(WavData::Load(dir.Root() + "/ok.wav", wav, &error)) << error;
    EXPECT_DOUBLE_EQ(wav.Seconds(), 0.25);
}

}  // namespace
}  // namespace to
