// Outlined labels drawn once into a texture of their own and composited from it while nothing
// about them changes. The outline is the glyphs stamped two dozen times round a circle; a label
// that stays put would pay that fill every frame, where its picture costs one quad.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace to {

class LabelCache {
  public:
    // Everything a label's pixels follow from besides its text, packed so that one comparison
    // tells whether the kept picture still holds: font and size, layout, colours, where the
    // label lands in the box's pixels and the box's size. Each is rounded to what the picture
    // can show (places to a fraction of a pixel, colours to the bytes the vertices carry), so
    // that the float noise of a transform made anew each frame draws nothing anew.
    static constexpr size_t kValues = 24;
    struct Key {
        const void* label = nullptr;  // which label it is, to find its entry again fast
        const void* font = nullptr;   // never null in a key that has a picture
        std::array<int32_t, kValues> values{};
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        GLuint texture = 0, framebuffer = 0;
        glm::ivec2 size{0, 0};  // of the texture
        glm::ivec4 rect{0};     // box pixels it covers, rows from the bottom; empty for none
        Key key;                // as last seen, whether drawn or not
        std::string text;
        bool holds = false;  // the picture (or its emptiness) shows `key` and `text`
        int64_t lastUsed = 0;
        // The frame `key` or `text` changed last, and in how many frames in a row up to it: a
        // label changing frame after frame (rising, fading, popping) is better drawn straight
        // into the frame, as its picture would be shown once.
        int64_t changed = -2;
        int changedRun = 0;
    };

    LabelCache() = default;
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;
    ~LabelCache();

    // The entry for `key` and `text`; `redraw` is set when its picture does not hold them:
    // then BindForDrawing, KeepEmpty when there is nothing to draw, or Forget.
    Entry& Find(const Key& key, std::string_view text, int64_t frame, bool& redraw);
    // Sizes the entry's texture to `rect`, the box's pixels the label covers, and binds its
    // framebuffer; whatever was waiting to be drawn into the frame must be drawn before.
    void BindForDrawing(Entry& e, const glm::ivec4& rect);
    // The entry holds no picture of its key: the next Find draws it again.
    static void Forget(Entry& e) { e.holds = false; }
    // The label shows nothing (spaces, or off the screen) until its key changes.
    static void KeepEmpty(Entry& e) {
        e.rect = glm::ivec4(0);
        e.holds = true;
    }
    // True when the entry's label changed in this frame and the two before.
    static bool Changing(const Entry& e, int64_t frame) {
        return e.changed == frame && e.changedRun >= 3;
    }
    // Releases the pictures of labels not drawn for a while (gone, or on a page not shown).
    void Trim(int64_t frame);
    size_t Count() const { return entries.size(); }

  private:
    static constexpr int64_t kKeepFrames = 600;
    void Release(Entry& e);
    std::vector<Entry> entries;
};

}  // namespace to
