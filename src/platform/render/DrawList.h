// What a frame draws, item by item: for each, a hash of everything that decides its pixels and
// the rectangle of the frame those pixels fall in. Two frames' lists say where their pictures
// differ without drawing either, so a frame that shows what is shown already is not drawn, and
// one that changes a corner redraws only that corner.
#pragma once

#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <string_view>
#include <type_traits>
#include <vector>

namespace to {

// FNV-1a over the bytes of what is added.
class DrawHash {
  public:
    template <typename T>
    DrawHash& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Bytes(&value, sizeof value);
    }
    DrawHash& Add(std::string_view text) {
        Add(text.size());
        return Bytes(text.data(), text.size());
    }
    uint64_t Value() const { return hash; }

  private:
    DrawHash& Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
        return *this;
    }
    uint64_t hash = 14695981039346656037ull;
};

class DrawList {
  public:
    // Rectangles are x, y, width, height in frame pixels, rows counted from the bottom as GL
    // counts them; one without area touches no pixel.
    void Clear() { items.clear(); }
    void Add(uint64_t hash, const glm::ivec4& bounds) { items.push_back({hash, bounds}); }
    size_t Size() const { return items.size(); }

    // Where a frame drawn from `now` differs from one drawn from `before`: nothing (no area)
    // when every item is the same, the smallest rectangle round the old and new places of the
    // items that changed, and `whole` when items came or went (their order decides what covers
    // what, so nothing smaller is sure).
    static glm::ivec4 Changed(const DrawList& before, const DrawList& now, const glm::ivec4& whole);
    static glm::ivec4 Union(const glm::ivec4& a, const glm::ivec4& b);
    static glm::ivec4 Intersection(const glm::ivec4& a, const glm::ivec4& b);
    static bool Empty(const glm::ivec4& r) { return r.z <= 0 || r.w <= 0; }

  private:
    struct Item {
        uint64_t hash;
        glm::ivec4 bounds;
    };
    std::vector<Item> items;  // kept between frames, so steady frames do not allocate
};

}  // namespace to
