// Collects sounds, music, textures and font atlases and puts them on disk.
#include "AssetGenerator.h"

#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "FontAtlases.h"
#include "MusicTracks.h"
#include "OggFile.h"
#include "SkinTextures.h"
#include "SoundEffects.h"
#include "SpriteTextures.h"
#include "WavFile.h"

namespace to::assetgen {
namespace {

// A missing or unreadable file counts as different, so the caller goes on to write it. The size is
// compared first, so the old contents are read only when the lengths agree.
bool SameBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    return old == bytes;
}

}  // namespace

// Files are appended to out in the order effects, music, textures, font atlases. A failure stops
// at once and leaves the entries added so far in out, so out is complete only when this returns
// true.
bool GenerateAssets(std::vector<GeneratedFile>& out, std::string& error) {
    for (const NamedSound& s : MakeSoundEffects()) {
        out.push_back({"Sounds/" + s.name + ".wav", EncodeWav(s.samples, s.sampleRate)});
    }
    for (const NamedSound& s : MakeMusicTracks()) {
        std::vector<uint8_t> ogg = EncodeOgg(s.samples, s.sampleRate);
        // An empty buffer is how the encoder's failure shows here; without this check a zero-byte
        // track would join the output.
        if (ogg.empty()) {
            error = "could not encode the music track " + s.name;
            return false;
        }
        out.push_back({"Sounds/" + s.name + ".ogg", std::move(ogg)});
    }
    std::vector<NamedImage> images;
    if (!PaintCharacterTextures(images, error)) return false;
    if (!PaintSprites(images, error)) return false;
    for (const NamedImage& image : images) {
        std::vector<uint8_t> png = image.image.EncodePng();
        if (png.empty()) {
            error = "could not encode the texture " + image.name;
            return false;
        }
        out.push_back({"Textures/" + image.name + ".png", std::move(png)});
    }
    return BakeFontAtlases(TALLORDER_FONT_FILE, "DejaVuSans-Bold", out, error);
}

// Works in two passes: first it brings each file up to date, then it clears leftovers. A failure
// in the first pass returns before anything is deleted, though files already replaced stay
// replaced.
bool WriteAssets(const std::filesystem::path& root, const std::vector<GeneratedFile>& files,
                 std::string& error) {
    for (const GeneratedFile& f : files) {
        const std::filesystem::path target = root / f.path;
        std::error_code ec;
        std::filesystem::create_directories(target.parent_path(), ec);
        if (ec) {
            error = "cannot create " + target.parent_path().string() + ": " + ec.message();
            return false;
        }
        // Skipping an identical file keeps its modification time, so a repeat run does not make it
        // look changed.
        if (SameBytes(target, f.bytes)) continue;
        // The new bytes go to a neighbour first, such as Sounds/a.wav.tmp for Sounds/a.wav, so a
        // write that fails here leaves the old target as it was. Being in the same folder lets the
        // rename replace the target without a copy.
        std::filesystem::path temp = target;
        temp += ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(f.bytes.data()),
                      static_cast<std::streamsize>(f.bytes.size()));
            if (!out) {
                error = "cannot write " + temp.string();
                return false;
            }
        }
        std::filesystem::rename(temp, target, ec);
        if (ec) {
            error = "cannot replace " + target.string() + ": " + ec.message();
            return false;
        }
    }
    // The folders written are the generator's alone: a file it no longer makes (a font size
    // baked once) would otherwise ship with every later build of the same tree.
    std::set<std::filesystem::path> made, folders;
    // Paths are compared as text, so made must be spelt just as the directory walk below spells
    // them: both start from root / f.path.
    for (const GeneratedFile& f : files) {
        made.insert(root / f.path);
        folders.insert((root / f.path).parent_path());
    }
    // Only regular files directly inside these folders can go, including a .tmp left by an
    // interrupted run. Subfolders, and folders that received no file, are left alone; an empty
    // list therefore deletes nothing.
    for (const std::filesystem::path& folder : folders) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.is_regular_file() && !made.count(entry.path()))
                std::filesystem::remove(entry.path(), ec);
    }
    return true;
}

}  // namespace to::assetgen
