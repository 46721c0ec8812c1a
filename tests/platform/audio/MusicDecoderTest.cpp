// Streamed music against the same track decoded whole: every block the audio thread renders,
// wherever it starts, holds exactly the samples the whole conversion has there, and a file
// that lies about its length turns silent where its audio runs out.
#include "platform/audio/MusicDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AudioTestSupport.h"

namespace to {
namespace {

std::vector<int16_t> Rendered(MusicDecoder& d, size_t first, size_t count, int channels) {
    std::vector<int16_t> out(count * size_t(channels));
    d.Render(first, out.data(), count);
    return out;
}

TEST(MusicDecoder, BlocksMatchTheWholeConversionWhereverTheyStart) {
    const auto ogg = test::MenuMusicOgg();
    if (!ogg) GTEST_SKIP() << "TALLORDER_ASSETS has no music_menu.ogg";
    const std::vector<int16_t> whole = test::WholeConverted(*ogg, 44100, 2);
    ASSERT_FALSE(whole.empty());
    std::string error;
    auto d = MusicDecoder::Open(ogg, 44100, 2, &error);
    ASSERT_NE(d, nullptr) << error;
    ASSERT_EQ(d->Frames() * 2, whole.size()) << "the track is as long as its whole conversion";
    const size_t end = d->Frames();
    // Reading on, jumping back and forward (track changes), odd output frames that fall
    // between two source frames, and the track's last frames, where the last one holds.
    const struct {
        size_t first, count;
    } cases[] = {{0, 1024},           {1024, 1024},       {2048, 9000},     {1234567, 777},
                 {1000001, 1024},     {end - 3000, 3000}, {end - 1, 1},     {3, 5},
                 {end / 2 + 1, 8191}, {44100 * 17, 1024}, {end - 513, 513}, {0, 1}};
    for (const auto& c : cases) {
        const std::vector<int16_t> got = Rendered(*d, c.first, c.count, 2);
        const std::vector<int16_t> want(whole.begin() + std::ptrdiff_t(c.first * 2),
                                        whole.begin() + std::ptrdiff_t((c.first + c.count) * 2));
        EXPECT_EQ(got, want) << "from frame " << c.first;
    }
    EXPECT_FALSE(d->Damaged());
}

TEST(MusicDecoder, AnyRateSeeksToTheSameSamplesItReadsOnTo) {
    const auto ogg = test::MenuMusicOgg();
    if (!ogg) GTEST_SKIP() << "TALLORDER_ASSETS has no music_menu.ogg";
    // 48 kHz is no whole multiple of the track's 22 kHz; one channel takes the mono as is.
    for (const int channels : {1, 2}) {
        std::string error;
        auto reader = MusicDecoder::Open(ogg, 48000, channels, &error);
        auto seeker = MusicDecoder::Open(ogg, 48000, channels, &error);
        ASSERT_NE(reader, nullptr) << error;
        ASSERT_EQ(reader->Frames(), size_t(48000) * 64);
        const size_t block = 1000;
        const std::vector<int16_t> run = Rendered(*reader, 0, 60 * block, channels);
        for (size_t first : {size_t(58 * block + 17), size_t(7), size_t(31 * block + 999),
                             size_t(12345), size_t(0)}) {
            const std::vector<int16_t> got = Rendered(*seeker, first, block, channels);
            const auto at = run.begin() + std::ptrdiff_t(first * size_t(channels));
            EXPECT_TRUE(std::equal(got.begin(), got.end(), at)) << first << " of " << channels;
        }
    }
}

TEST(MusicDecoder, AFileShortOfItsLengthTurnsSilentWhereItsAudioEnds) {
    const auto ogg = test::MenuMusicOgg();
    if (!ogg) GTEST_SKIP() << "TALLORDER_ASSETS has no music_menu.ogg";
    const std::vector<int16_t> whole = test::WholeConverted(*ogg, 44100, 2);
    auto lying = std::make_shared<std::vector<uint8_t>>(test::OggLyingAboutItsLength(*ogg));
    std::string error;
    auto d = MusicDecoder::Open(lying, 44100, 2, &error);
    ASSERT_NE(d, nullptr) << error;
    ASSERT_EQ(d->Frames(), size_t(44100) * 64);
    // The start is intact.
    const std::vector<int16_t> start = Rendered(*d, 0, 44100, 2);
    EXPECT_TRUE(std::equal(start.begin(), start.end(), whole.begin()));
    EXPECT_FALSE(d->Damaged());
    // Past the gap: silence, whether reached by reading on or by a jump.
    const std::vector<int16_t> run = Rendered(*d, 44100, 44100 * 40, 2);
    const std::vector<int16_t> jump = Rendered(*d, 44100 * 50, 4096, 2);
    EXPECT_TRUE(d->Damaged());
    EXPECT_TRUE(std::all_of(run.end() - 44100 * 4, run.end(), [](int16_t s) { return s == 0; }));
    EXPECT_TRUE(std::all_of(jump.begin(), jump.end(), [](int16_t s) { return s == 0; }));
    // And a loop's wrap finds the intact start again.
    EXPECT_EQ(Rendered(*d, 0, 1024, 2), std::vector<int16_t>(whole.begin(), whole.begin() + 2048));
}

}  // namespace
}  // namespace to
