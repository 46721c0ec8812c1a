// Runs the asset generator into fresh folders and checks what it writes: every named clip and
// texture, the same bytes on every run, skins that differ and cover the character layout,
// seamless music and level, unclipped sound effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "data/MusicCatalog.h"
#include "data/SkinCatalog.h"
#include "data/SoundCatalog.h"
#include "data/TextureCatalog.h"
#include "look/CharacterModel.h"
#include "platform/render/FontAtlasFormat.h"

#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"
#include "stb_vorbis.h"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "stb_truetype.h"
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

// What the generator must write: straight from the game's catalogues, so the generator, the
// game and this test cannot drift apart.
template <class Table>
std::vector<std::string> Names(const Table& table) {
    std::vector<std::string> names;
    for (const auto& row : table) names.emplace_back(row.name);
    return names;
}
std::vector<std::string> SkinTextures() {
    std::vector<std::string> names;
    for (const to::SkinDef& skin : to::kSkins) names.emplace_back(skin.texture);
    return names;
}
const std::vector<std::string> kSkins = SkinTextures();
const std::vector<std::string> kPlaceholders = Names(to::kPlaceholderTextures);
const std::vector<std::string> kSprites = Names(to::kSpriteTextures);
const std::vector<std::string> kEffects = Names(to::kSoundEffects);
const std::vector<std::string> kMusic = Names(to::kMusicTracks);

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under root, by path relative to it.
std::map<std::string, std::vector<uint8_t>> ReadTree(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).generic_string()] = ReadFile(entry.path());
        }
    }
    return files;
}

int RunGenerator(const std::string& args) {
    const std::string command = std::string("\"") + TALLORDER_ASSETGEN + "\" " + args;
    return std::system(command.c_str());
}

struct Wav {
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<int16_t> samples;
};

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Parses a RIFF/WAVE file chunk by chunk; nullopt when anything is malformed or missing.
std::optional<Wav> ParseWav(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || Le32(b, 4) != b.size() - 8) {
        return std::nullopt;
    }
    Wav wav;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string tag(b.begin() + at, b.begin() + at + 4);
        const uint32_t size = Le32(b, at + 4);
        if (at + 8 + size > b.size()) return std::nullopt;
        if (tag == "fmt " && size >= 16) {
            wav.format = Le16(b, at + 8);
            wav.channels = Le16(b, at + 10);
            wav.rate = static_cast<int>(Le32(b, at + 12));
            wav.bits = Le16(b, at + 22);
            haveFormat = true;
        } else if (tag == "data") {
            for (uint32_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<int16_t>(Le16(b, at + 8 + i)));
            }
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
}

// Decodes an Ogg Vorbis file whole; nullopt when it does not decode. Reported as 16-bit PCM.
std::optional<Wav> DecodeOgg(const std::vector<uint8_t>& b) {
    if (b.empty()) return std::nullopt;
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_memory(b.data(), static_cast<int>(b.size()), &channels, &rate, &decoded);
    if (frames <= 0 || !decoded) return std::nullopt;
    Wav wav;
    wav.format = 1;
    wav.channels = channels;
    wav.rate = rate;
    wav.bits = 16;
    wav.samples.assign(decoded,
                       decoded + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    std::free(decoded);
    return wav;
}

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
    bool SameTexel(const Picture& o, int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return std::equal(rgba.begin() + i, rgba.begin() + i + 4, o.rgba.begin() + i);
    }
};

// Checks the declared size before decoding, as the game's loader must.
std::optional<Picture> DecodePng(const std::vector<uint8_t>& bytes) {
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n) ||
        w <= 0 || h <= 0 || w > 1024 || h > 1024) {
        return std::nullopt;
    }
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (data == nullptr) return std::nullopt;
    Picture p{w, h, std::vector<uint8_t>(data, data + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(data);
    return p;
}

// The texels the character model samples: every face rectangle of every part.
std::vector<std::pair<int, int>> LayoutTexels() {
    std::set<std::pair<int, int>> texels;
    for (const auto& part : to::kCharacterParts) {
        for (const auto& f : part.faces) {
            for (int y = f.y; y < f.y + f.h; ++y) {
                for (int x = f.x; x < f.x + f.w; ++x) texels.insert({x, y});
            }
        }
    }
    return {texels.begin(), texels.end()};
}

int ZeroCrossings(const std::vector<int16_t>& s, size_t count) {
    int n = 0;
    for (size_t i = 1; i < std::min(count, s.size()); ++i) {
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    }
    return n;
}

// RMS of the loudest 50 ms, as a share of full scale.
double LoudestWindowRms(const std::vector<int16_t>& s, int rate) {
    const size_t window = static_cast<size_t>(rate / 20);
    double best = 0, sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
        if (i + 1 >= window) best = std::max(best, sum / static_cast<float>(window));
    }
    return std::sqrt(best) / 32767.0;
}

class AssetgenTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        base = fs::temp_directory_path() / ("assetgen-test-" + std::to_string(::getpid()));
        fs::remove_all(base);
        for (const char* run : {"first", "second"}) {
            const fs::path dir = base / run;
            if (run[0] == 's') {
                // A tree an older generator wrote into, beside what the build copies there.
                fs::create_directories(dir / "Fonts");
                fs::create_directories(dir / "scenes");
                std::ofstream(dir / "Fonts/DejaVuSans-Bold-7.png") << "old";
                std::ofstream(dir / "scenes/game.json") << "{}";
            }
            // Appended rather than concatenated: GCC 12 at -O2 warns falsely (-Wrestrict) on
            // a literal plus a string.
            std::string quoted = "\"";
            quoted += dir.string();
            quoted += '"';
            exitCodes.push_back(RunGenerator(quoted));
            trees.push_back(fs::exists(dir) ? ReadTree(dir)
                                            : std::map<std::string, std::vector<uint8_t>>{});
        }
    }
    static void TearDownTestSuite() { fs::remove_all(base); }

    static const std::vector<uint8_t>& File(const std::string& path) {
        static const std::vector<uint8_t> none;
        const auto it = trees[0].find(path);
        return it == trees[0].end() ? none : it->second;
    }
    static std::optional<Picture> Texture(const std::string& name) {
        return DecodePng(File("Textures/" + name + ".png"));
    }
    static std::optional<Wav> Sound(const std::string& name) {
        return ParseWav(File("Sounds/" + name + ".wav"));
    }
    static std::optional<Wav> Music(const std::string& name) {
        return DecodeOgg(File("Sounds/" + name + ".ogg"));
    }

    static inline fs::path base;
    static inline std::vector<int> exitCodes;
    static inline std::vector<std::map<std::string, std::vector<uint8_t>>> trees;
};

TEST_F(AssetgenTest, TwoRunsAndTheBuildWriteTheSameBytes) {
    ASSERT_EQ(exitCodes, (std::vector<int>{0, 0}));
    ASSERT_FALSE(trees[0].empty());
    auto second = trees[1];
    EXPECT_EQ(second.erase("scenes/game.json"), 1u) << "a folder it does not write is left alone";
    EXPECT_TRUE(trees[0] == second)
        << "a second run wrote different files or bytes, or left a file it no longer makes";
    // The build's own output, made by an earlier run of the same generator.
    const auto built = ReadTree(TALLORDER_BUILT_ASSETS);
    for (const auto& [path, bytes] : trees[0]) {
        const auto it = built.find(path);
        ASSERT_NE(it, built.end()) << path << " is missing from the build tree";
        EXPECT_TRUE(it->second == bytes) << path << " differs from the build tree's copy";
    }
}

TEST_F(AssetgenTest, WritesExactlyTheNamedFilesAndTheyDecode) {
    std::set<std::string> expected;
    for (const std::string& n : kEffects) expected.insert(std::string("Sounds/") + n + ".wav");
    for (const std::string& n : kMusic) expected.insert(std::string("Sounds/") + n + ".ogg");
    for (const std::string& n : kSkins) expected.insert("Textures/" + n + ".png");
    for (const std::string& n : kPlaceholders)
        expected.insert(std::string("Textures/") + n + ".png");
    for (const std::string& n : kSprites) expected.insert(std::string("Textures/") + n + ".png");
    for (int px : to::font_atlas::kSizes) {
        const std::string stem = "Fonts/DejaVuSans-Bold-" + std::to_string(px);
        expected.insert({stem + ".png", stem + ".glyphs"});
        // The atlas is one grey channel, as square as the side its metrics name.
        const std::vector<uint8_t>& atlas = File(stem + ".png");
        const std::vector<uint8_t>& glyphs = File(stem + ".glyphs");
        int w = 0, h = 0, n = 0;
        ASSERT_TRUE(stbi_info_from_memory(atlas.data(), int(atlas.size()), &w, &h, &n)) << stem;
        ASSERT_GE(glyphs.size(), to::font_atlas::kHeaderBytes) << stem;
        const int side = glyphs[12] | glyphs[13] << 8 | glyphs[14] << 16 | glyphs[15] << 24;
        EXPECT_EQ(n, 1) << stem;
        EXPECT_EQ(w, side) << stem;
        EXPECT_EQ(h, side) << stem;
    }
    std::set<std::string> written;
    for (const auto& [path, bytes] : trees[0]) written.insert(path);
    EXPECT_EQ(written, expected);

    for (const std::string& n : kEffects) {
        const auto wav = Sound(n);
        ASSERT_TRUE(wav) << n;
        EXPECT_EQ(wav->format, 1) << n;
        EXPECT_EQ(wav->channels, 1) << n;
        EXPECT_EQ(wav->bits, 16) << n;
        EXPECT_EQ(wav->rate, 44100) << n;
        EXPECT_GT(wav->samples.size(), 44100u / 20) << n;
        EXPECT_LT(wav->samples.size(), 44100u * 3 / 2) << n << " is not a short effect";
    }
    for (const std::string& n : kMusic) {
        const auto wav = Music(n);
        ASSERT_TRUE(wav) << n;
        EXPECT_EQ(wav->format, 1) << n;
        EXPECT_EQ(wav->channels, 1) << n;
        EXPECT_EQ(wav->bits, 16) << n;
        EXPECT_EQ(wav->rate, 22050) << n;
    }
    std::vector<std::string> characterTextures = kSkins;
    characterTextures.insert(characterTextures.end(), std::begin(kPlaceholders),
                             std::end(kPlaceholders));
    for (const std::string& n : characterTextures) {
        const auto p = Texture(n);
        ASSERT_TRUE(p) << n;
        EXPECT_EQ(p->w, to::kCharacterTextureSize) << n;
        EXPECT_EQ(p->h, to::kCharacterTextureSize) << n;
    }
    for (const std::string& n : kSprites) {
        const auto p = Texture(n);
        ASSERT_TRUE(p) << n;
        EXPECT_GE(p->w, 32) << n;
        EXPECT_EQ(p->w, p->h) << n;
        // Sprites are shapes on a transparent ground (the rounded panel fills its corners only
        // partly), so each must have some clear and some solid texels.
        int clear = 0, solid = 0;
        for (int y = 0; y < p->h; ++y) {
            for (int x = 0; x < p->w; ++x) {
                clear += p->Alpha(x, y) == 0;
                solid += p->Alpha(x, y) == 255;
            }
        }
        EXPECT_GT(clear, 0) << n;
        EXPECT_GT(solid, 0) << n;
    }
}

// The game uploads a whole atlas for each size it shows, so an atlas holds little but glyphs,
// and no glyph touches another or the edge: filtering would blend in its neighbour's ink.
TEST_F(AssetgenTest, FontAtlasesPackTheirGlyphsApartAndTightly) {
    namespace fa = to::font_atlas;
    struct Box {
        uint32_t x0, y0, x1, y1;  // x1 and y1 one past the glyph
        bool operator<(const Box& o) const {
            return std::tie(x0, y0, x1, y1) < std::tie(o.x0, o.y0, o.x1, o.y1);
        }
    };
    for (int px : fa::kSizes) {
        const std::string stem = "Fonts/DejaVuSans-Bold-" + std::to_string(px);
        const std::vector<uint8_t>& g = File(stem + ".glyphs");
        ASSERT_EQ(g.size(), fa::kHeaderBytes + fa::kCount * fa::kGlyphBytes) << stem;
        const auto u16 = [&](size_t at) { return uint32_t(g[at]) | uint32_t(g[at + 1]) << 8; };
        const uint32_t side = u16(12) | u16(14) << 16;
        // Code points without a glyph of their own share one rectangle.
        std::set<Box> boxes;
        for (size_t i = 0; i < fa::kCount; ++i) {
            const size_t at = fa::kHeaderBytes + i * fa::kGlyphBytes;
            const Box b{u16(at), u16(at + 2), u16(at + 4), u16(at + 6)};
            if (b.x1 > b.x0 && b.y1 > b.y0) boxes.insert(b);
        }
        ASSERT_GT(boxes.size(), 150u) << stem;
        double area = 0;
        for (auto a = boxes.begin(); a != boxes.end(); ++a) {
            EXPECT_TRUE(a->x0 >= 1 && a->y0 >= 1 && a->x1 < side && a->y1 < side)
                << stem << " glyph at " << a->x0 << "," << a->y0 << " touches the edge";
            // A glyph with its one-pixel gap on the right and below.
            area += double(a->x1 - a->x0 + 1) * double(a->y1 - a->y0 + 1);
            for (auto b = std::next(a); b != boxes.end(); ++b) {
                const bool apart = a->x1 < b->x0 || b->x1 < a->x0 || a->y1 < b->y0 || b->y1 < a->y0;
                EXPECT_TRUE(apart) << stem << " glyphs at " << a->x0 << "," << a->y0 << " and "
                                   << b->x0 << "," << b->y0 << " touch";
            }
        }
        EXPECT_GT(area, 0.75 * double(side) * double(side)) << stem << " wastes its atlas";
    }
}

// The atlas holds distances, and the game draws a glyph where they cross the outline: drawn so
// at the size baked, each glyph covers the pixels the font's own rasteriser covers, and its
// rectangle leaves half the range clear round the ink for a ring.
TEST_F(AssetgenTest, FontDistancesDrawEachGlyphAsTheFontDoes) {
    namespace fa = to::font_atlas;
    const std::vector<uint8_t> ttf = ReadFile(TALLORDER_FONT_FILE);
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, ttf.data(), 0));
    for (int px : fa::kSizes) {
        const std::string stem = "Fonts/DejaVuSans-Bold-" + std::to_string(px);
        const std::vector<uint8_t>& g = File(stem + ".glyphs");
        const std::vector<uint8_t>& png = File(stem + ".png");
        int side = 0, h = 0, n = 0;
        stbi_uc* atlas = stbi_load_from_memory(png.data(), int(png.size()), &side, &h, &n, 1);
        ASSERT_TRUE(atlas) << stem;
        const auto f32 = [&](size_t at) {
            const uint32_t v = Le32(g, at);
            float f;
            std::memcpy(&f, &v, 4);
            return f;
        };
        const float range = f32(28);
        ASSERT_GT(range, 1.0f) << stem;
        const float scale = stbtt_ScaleForPixelHeight(&info, float(px));
        for (uint32_t c :
             {uint32_t('A'), uint32_t('g'), uint32_t('W'), uint32_t('@'), 0xe9u, 0xc5u}) {
            const size_t at = fa::kHeaderBytes + (c - fa::kFirst) * fa::kGlyphBytes;
            const int ax0 = Le16(g, at), ay0 = Le16(g, at + 2), ax1 = Le16(g, at + 4),
                      ay1 = Le16(g, at + 6);
            const int w = ax1 - ax0, hh = ay1 - ay0;
            ASSERT_EQ(float(w), f32(at + 16) - f32(at + 8)) << stem << " " << c;
            // The font's coverage where the quad puts it.
            std::vector<uint8_t> coverage(size_t(w) * size_t(hh), 0);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBox(&info, int(c), scale, scale, &x0, &y0, &x1, &y1);
            const int ox = x0 - int(f32(at + 8)), oy = y0 - int(f32(at + 12));
            ASSERT_GE(ox, int(range / 2)) << stem << " " << c << ": no room for a ring";
            ASSERT_GE(oy, int(range / 2)) << stem << " " << c << ": no room for a ring";
            stbtt_MakeCodepointBitmap(&info, &coverage[size_t(oy) * size_t(w) + size_t(ox)],
                                      x1 - x0, y1 - y0, w, scale, scale, int(c));
            double difference = 0;
            float worst = 0, nearest = range;
            for (int y = 0; y < hh; ++y)
                for (int x = 0; x < w; ++x) {
                    const float byte =
                        float(atlas[size_t(ay0 + y) * size_t(side) + size_t(ax0 + x)]);
                    const float inside = (byte / 255.0f - 0.5f) * range;
                    const float drawn = std::clamp(inside + 0.5f, 0.0f, 1.0f);
                    const float diff = std::fabs(
                        drawn - float(coverage[size_t(y) * size_t(w) + size_t(x)]) / 255.0f);
                    difference += diff;
                    worst = std::max(worst, diff);
                    if (x == 0 || y == 0 || x == w - 1 || y == hh - 1)
                        nearest = std::min(nearest, -inside);
                }
            const double ink = double(w) * double(hh);
            EXPECT_LT(difference / ink, 0.02) << stem << " " << c;
            EXPECT_LT(worst, 0.5f) << stem << " " << c;
            EXPECT_GE(nearest, range / 2 - 1.5f) << stem << " " << c << ": ink near the edge";
        }
        stbi_image_free(atlas);
    }
}

TEST_F(AssetgenTest, CharacterTexturesCoverTheLayoutAndDifferPairwise) {
    const auto texels = LayoutTexels();
    std::vector<std::pair<std::string, Picture>> looks;
    for (const std::string& n : kSkins) looks.push_back({n, Texture(n).value_or(Picture{})});
    for (const std::string& n : kPlaceholders) looks.push_back({n, Texture(n).value_or(Picture{})});
    for (const auto& [name, p] : looks) {
        ASSERT_EQ(p.w, to::kCharacterTextureSize) << name;
        int holes = 0;
        for (auto [x, y] : texels) holes += p.Alpha(x, y) != 255;
        EXPECT_EQ(holes, 0) << name << " leaves texels of the model see-through";
    }
    // Near-copies are as bad as copies: demand that a good share of the model looks different.
    const size_t minimum = texels.size() / 5;
    for (size_t i = 0; i < looks.size(); ++i) {
        for (size_t j = i + 1; j < looks.size(); ++j) {
            size_t differ = 0;
            for (auto [x, y] : texels) differ += !looks[i].second.SameTexel(looks[j].second, x, y);
            EXPECT_GE(differ, minimum) << looks[i].first << " and " << looks[j].first;
        }
    }
}

TEST(CharacterModelTest, FacesFitTheTextureAndNetsDoNotOverlap) {
    // Parts that share a net (the two arms, the two legs) may share texels; different nets not.
    std::map<std::pair<int, int>, std::string> owner;
    for (const auto& part : to::kCharacterParts) {
        const std::string net = std::string(part.name).substr(std::string(part.name).find('_') + 1);
        for (const auto& f : part.faces) {
            ASSERT_GE(f.x, 0);
            ASSERT_GE(f.y, 0);
            ASSERT_LE(f.x + f.w, to::kCharacterTextureSize) << part.name;
            ASSERT_LE(f.y + f.h, to::kCharacterTextureSize) << part.name;
            for (int y = f.y; y < f.y + f.h; ++y) {
                for (int x = f.x; x < f.x + f.w; ++x) {
                    auto [it, fresh] = owner.emplace(std::pair{x, y}, net);
                    EXPECT_TRUE(fresh || it->second == net)
                        << part.name << " overlaps " << it->second << " at " << x << "," << y;
                }
            }
        }
        // A face's texel rectangle matches the box's size at one texel per 0.025 units.
        const auto& front = part.faces[static_cast<int>(to::CharacterFace::PosZ)];
        const auto& side = part.faces[static_cast<int>(to::CharacterFace::PosX)];
        EXPECT_NEAR(static_cast<float>(front.w) * to::kCharacterTexelSize, part.size[0], 1e-6f)
            << part.name;
        EXPECT_NEAR(static_cast<float>(front.h) * to::kCharacterTexelSize, part.size[1], 1e-6f)
            << part.name;
        EXPECT_NEAR(static_cast<float>(side.w) * to::kCharacterTexelSize, part.size[2], 1e-6f)
            << part.name;
    }
    // Feet on the ground, about one unit tall.
    float bottom = 1e9f, top = -1e9f;
    for (const auto& part : to::kCharacterParts) {
        bottom = std::min(bottom, part.centre[1] - part.size[1] / 2);
        top = std::max(top, part.centre[1] + part.size[1] / 2);
    }
    EXPECT_NEAR(bottom, 0.0f, 1e-6f);
    EXPECT_NEAR(top, 1.0f, 1e-6f);
}

TEST_F(AssetgenTest, MusicTracksMatchInLengthAndLoopWithoutAClick) {
    const auto menu = Music("music_menu"), game = Music("music_game");
    ASSERT_TRUE(menu && game);
    // The same length, so a track change keeps its place; a minute or more before a repeat.
    EXPECT_EQ(menu->samples.size(), game->samples.size());
    EXPECT_GE(menu->samples.size(), 22050u * 60);
    for (const auto* track : {&*menu, &*game}) {
        const auto& s = track->samples;
        ASSERT_GT(s.size(), 2u);
        // No shorter loop inside: shifted by a quarter or a half of its length, the track
        // differs from itself about as much as it is loud.
        for (size_t shift : {s.size() / 4, s.size() / 2}) {
            double difference = 0.0, level = 0.0;
            for (size_t i = 0; i < s.size(); ++i) {
                const double a = s[i], b = s[(i + shift) % s.size()];
                difference += (a - b) * (a - b);
                level += a * a;
            }
            EXPECT_GT(std::sqrt(difference / level), 0.5)
                << "repeats after " << shift << " samples";
        }
        // At the loop point the wave continues as between any two neighbouring samples.
        int largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        const int seam = std::abs(s.back() - s.front());
        EXPECT_LE(seam, largestStep);
        EXPECT_LT(seam, 2500);
        EXPECT_GT(LoudestWindowRms(s, 22050), 0.1);
        const int peak = std::abs(*std::max_element(
            s.begin(), s.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
        EXPECT_LT(peak, 32767);
    }
}

TEST_F(AssetgenTest, EffectsAreLevelUnclippedAndStartAndEndSilent) {
    std::vector<double> loudness;
    for (const std::string& n : kEffects) {
        const auto wav = Sound(n);
        ASSERT_TRUE(wav) << n;
        const auto& s = wav->samples;
        int peak = 0;
        for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LT(peak, 32767) << n << " clips";
        EXPECT_GT(peak, 32767 / 5) << n << " is nearly silent";
        EXPECT_LT(std::abs(s.front()), 200) << n << " starts with a click";
        EXPECT_LT(std::abs(s.back()), 200) << n << " ends with a click";
        loudness.push_back(LoudestWindowRms(s, 44100));
    }
    // One loudness for all: the loudest 50 ms of each within 3 dB of the others, and not faint.
    const auto [lo, hi] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(20 * std::log10(*hi / *lo), 3.0);
    EXPECT_GT(*lo, 0.12);
}

TEST_F(AssetgenTest, OffSwitchIconsAreTheOnIconsStruckThrough) {
    for (const char* n : {"ui_music", "ui_sound", "ui_vibration"}) {
        const auto on = Texture(n), off = Texture(std::string(n) + "_off");
        ASSERT_TRUE(on && off) << n;
        ASSERT_EQ(on->w, off->w);
        int struck = 0, kept = 0, cleared = 0;
        for (int y = 0; y < on->h; ++y)
            for (int x = 0; x < on->w; ++x) {
                const bool a = on->Alpha(x, y) == 255, b = off->Alpha(x, y) == 255;
                struck += !a && b;
                kept += a && b;
                cleared += a && !b;
            }
        // A stroke of ink where there was none, a gap cut round it, and most of the icon kept.
        EXPECT_GT(struck, 500) << n;
        EXPECT_GT(cleared, 100) << n;
        EXPECT_GT(kept, cleared) << n;
        for (int at : {24, 64, 104}) EXPECT_EQ(off->Alpha(at, at), 255) << n << " at " << at;
    }
}

TEST_F(AssetgenTest, ComboSoundsRiseInPitch) {
    int previous = 0;
    for (int level = 1; level <= 5; ++level) {
        const auto wav = Sound("sound_combo" + std::to_string(level));
        ASSERT_TRUE(wav);
        const int crossings = ZeroCrossings(wav->samples, 44100 / 5);
        EXPECT_GT(crossings, previous) << "sound_combo" << level;
        previous = crossings;
    }
}

TEST(AssetgenArgumentsTest, RefusesAMissingOutputFolderArgument) {
    EXPECT_NE(RunGenerator("> /dev/null 2>&1"), 0);
}

}  // namespace
