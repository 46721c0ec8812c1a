#include "platform/render/TextureCache.h"

#include <filesystem>

#include "data/LogCapture.h"
#include "platform/render/PngImage.h"
#include "platform/render/RenderFixture.h"

namespace to {
namespace {

namespace fs = std::filesystem;

// Pictures past the budget are refused before they are decoded and draw as the fallback; what
// already loaded stays, and a refused path is not retried.
TEST_F(RenderTest, TexturesPastTheMemoryBudgetAreOneErrorEachAndTheFallback) {
    EXPECT_EQ(TextureCache::kDefaultBudgetBytes, size_t{256} << 20);
    const fs::path root = fs::temp_directory_path() / "tallorder_texture_budget";
    fs::remove_all(root);
    fs::create_directories(root);
    const std::vector<uint8_t> texels(256 * 256 * 4, 0x80);
    // Appended rather than "t" + ...: GCC 12 misreads that concatenation as an overlap.
    auto name = [](int i) {
        std::string n = "t";
        n += std::to_string(i);
        return n;
    };
    std::string error;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(
            PngImage::Write((root / (name(i) + ".png")).string(), 256, 256, texels.data(), &error))
            << error;

    LogCapture log(LogLevel::Error);
    TextureCache cache(root.string(), 4 * texels.size() + 1000);
    cache.Init();
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 5; ++i) {
            glm::ivec2 got{};
            const GLuint id = cache.Get(name(i), &got);
            EXPECT_EQ(id == cache.Fallback(), i == 4) << i;
            EXPECT_EQ(got, i < 4 ? glm::ivec2(256, 256) : glm::ivec2(8, 8)) << i;
        }
    EXPECT_EQ(cache.DecodedBytes(), 4 * texels.size());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(
        log.lines[0].text.find("t4.png: PNG size 256x256 needs 0.2 MiB, more than the 0.0 MiB"),
        std::string::npos)
        << log.lines[0].text;
    fs::remove_all(root);
}

}  // namespace
}  // namespace to
