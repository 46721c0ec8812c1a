/*
 * Keeps one entry per label and tells the caller when its picture must be drawn again. Find looks
 * the entry up and compares key and text; on a redraw the caller binds the entry's framebuffer,
 * and Trim later frees entries that went unused. Entries live in a vector, so a reference from
 * Find lasts only until the next Find or Trim.
 */
#include "platform/render/LabelCache.h"

#include <algorithm>

namespace to {

LabelCache::~LabelCache() {
    for (Entry& e : entries) Release(e);
}

void LabelCache::Release(Entry& e) {
    if (e.framebuffer) glDeleteFramebuffers(1, &e.framebuffer);
    if (e.texture) glDeleteTextures(1, &e.texture);
    e.framebuffer = e.texture = 0;
}

LabelCache::Entry& LabelCache::Find(const Key& key, std::string_view text, int64_t frame,
                                    bool& redraw) {
    // Matched by label alone, so a label whose key changed gets its old entry back and its texture
    // can be reused.
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.key.label == key.label; });
    if (it == entries.end()) {
        entries.emplace_back();
        it = entries.end() - 1;
    }
    Entry& e = *it;
    e.lastUsed = frame;
    if (!(e.key == key) || e.text != text) {
        // Changes in frames 10, 11 and 12 give runs of 1, 2 and 3; one in frame 14 starts again at
        // 1.
        e.changedRun = e.changed == frame - 1 ? e.changedRun + 1 : 1;
        e.changed = frame;
        e.key = key;
        e.text.assign(text);
        e.holds = false;
    }
    redraw = !e.holds;
    return e;
}

void LabelCache::BindForDrawing(Entry& e, const glm::ivec4& rect) {
    e.rect = rect;
    // Set before anything is drawn: the caller must now fill the picture or call Forget.
    e.holds = true;
    const glm::ivec2 size(rect.z, rect.w);
    if (!e.texture) {
        glGenTextures(1, &e.texture);
        glGenFramebuffers(1, &e.framebuffer);
    }
    glBindTexture(GL_TEXTURE_2D, e.texture);
    if (size != e.size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Drawn texel for pixel: nothing is ever filtered.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        e.size = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.texture, 0);
}

void LabelCache::Trim(int64_t frame) {
    std::erase_if(entries, [&](Entry& e) {
        // Last used in frame 400, an entry is kept at frame 1000 and released at 1001. Entry has
        // no destructor, so its GL objects must go before it is erased.
        if (frame - e.lastUsed <= kKeepFrames) return false;
        Release(e);
        return true;
    });
}

}  // namespace to
