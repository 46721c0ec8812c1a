/*
 * Builds an ordered JSON document from parser events. Parse feeds the text to a Builder; values
 * and containers go through Add, which attaches them to the innermost container on the open stack,
 * while Open and the end events push and pop that stack. A handler that returns false stops the
 * parse, leaving its reason in problem for Parse to pass on. The tree grows directly in the
 * caller's document, so a failed parse sets that to null rather than leaving half a tree.
 */
#include "platform/scene/JsonReader.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace to {
namespace {

using Json = nlohmann::ordered_json;

class Builder final : public nlohmann::json_sax<Json> {
  public:
    Builder(Json& rootIn, int maxDepthIn) : root(rootIn), maxDepth(maxDepthIn) {}

    std::string problem;

    bool null() override { return Add(nullptr) != nullptr; }
    bool boolean(bool v) override { return Add(v) != nullptr; }
    bool number_integer(number_integer_t v) override { return Add(v) != nullptr; }
    bool number_unsigned(number_unsigned_t v) override { return Add(v) != nullptr; }
    bool number_float(number_float_t v, const string_t&) override { return Add(v) != nullptr; }
    bool string(string_t& v) override { return Add(std::move(v)) != nullptr; }
    bool binary(binary_t& v) override { return Add(Json::binary(std::move(v))) != nullptr; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& k) override {
        // Held until the value arrives, when Add moves it into the new entry. One string is enough
        // for all levels, because an outer key has been moved out before an inner one is read.
        key_ = std::move(k);
        return true;
    }
    bool end_object() override {
        // Checked once, when the object is complete; until then a repeated key simply sits in the
        // entries twice.
        const bool unique = UniqueKeys(open.back()->get_ref<const Json::object_t&>());
        open.pop_back();
        return unique;
    }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override {
        open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // The library's text starts with its own tag in brackets; the rest says where and why.
        std::string what = e.what();
        // In "[tag] text" the match is at 4, so six characters go and "text" remains; without a
        // match the message stays whole.
        if (size_t close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
        problem = "invalid JSON: " + what;
        return false;
    }

  private:
    // Appends to the open container, straight onto the end of an object's entries: no look-up.
    Json* Add(Json value) {
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *open.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        auto& entries = parent.get_ref<Json::object_t&>();
        entries.emplace_back(std::move(key_), std::move(value));
        return &entries.back().second;
    }
    // A container's address holds while it is open: only its own entries grow meanwhile.
    bool Open(Json empty) {
        // With maxDepth 2, "[[1]]" passes, while the third bracket of "[[[" finds two containers
        // open and is refused before anything is attached.
        if (static_cast<int>(open.size()) >= maxDepth) {
            problem = "nesting deeper than " + std::to_string(maxDepth) + " levels";
            return false;
        }
        open.push_back(Add(std::move(empty)));
        return true;
    }
    bool UniqueKeys(const Json::object_t& entries) {
        // The views point into the entries' own keys, which do not change while they are in use.
        // Sorting brings equal keys together: b, a, b becomes a, b, b, and the search stops at the
        // first b.
        std::vector<std::string_view> keys;
        keys.reserve(entries.size());
        for (const auto& [k, v] : entries) keys.push_back(k);
        std::sort(keys.begin(), keys.end());
        const auto twice = std::adjacent_find(keys.begin(), keys.end());
        if (twice == keys.end()) return true;
        problem = "repeated key \"" + std::string(*twice) + "\"";
        return false;
    }

    Json& root;
    int maxDepth;
    std::vector<Json*> open;
    std::string key_;
};

}  // namespace

bool JsonReader::Parse(const std::string& text, int maxDepth, Json& out, std::string* error) {
    Builder builder(out, maxDepth);
    if (Json::sax_parse(text, &builder)) return true;
    if (error) *error = builder.problem.empty() ? "invalid JSON" : builder.problem;
    out = nullptr;
    return false;
}

}  // namespace to
