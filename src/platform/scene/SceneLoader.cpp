#include "platform/scene/SceneLoader.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/core/InputFile.h"
#include "platform/core/MathUtil.h"
#include "platform/core/PrintableText.h"
#include "platform/scene/JsonReader.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

using Json = nlohmann::ordered_json;

// Thrown inside the loader only; LoadText turns it into the one error line.
struct LoadError : std::runtime_error {
    LoadError(std::string pathIn, const std::string& what)
        : std::runtime_error(what), path(std::move(pathIn)) {}
    std::string path;
};

std::string Escape(const std::string& key) {
    // JSON pointer escaping, so a path is unambiguous.
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

class Builder {
  public:
    Builder(const ComponentRegistry& registryIn, SceneAsset& assetIn, const Json& templates)
        : registry(registryIn), asset(assetIn) {
        // An ordered document finds a key by looking at each; a scene of many templates uses
        // them by name many times.
        for (auto it = templates.begin(); it != templates.end(); ++it)
            byName.emplace(it.key(), &*it);
    }

    // Applies "template": the template's description with the entry's values laid over it.
    Json Expand(const Json& entry, const std::string& path, int depth) {
        if (depth > 16) throw LoadError(path, "templates nest too deeply");
        auto t = entry.find("template");
        if (t == entry.end()) return entry;
        if (!t->is_string()) throw LoadError(path + "/template", "expected a template name");
        std::string name = t->get<std::string>();
        if (!name.empty() && name[0] == '$') name.erase(0, 1);
        auto found = byName.find(name);
        if (found == byName.end())
            throw LoadError(path + "/template", "unknown template \"" + name + "\"");
        Json base = Expand(*found->second, "/templates/" + Escape(name), depth + 1);
        Json merged = base;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == "template") continue;
            if (it.key() == "components" && it->is_object() && base.contains("components") &&
                base["components"].is_object()) {
                for (auto c = it->begin(); c != it->end(); ++c) {
                    Json& target = merged["components"][c.key()];
                    if (target.is_object() && c->is_object())
                        for (auto f = c->begin(); f != c->end(); ++f) target[f.key()] = *f;
                    else
                        target = *c;
                }
            } else if (it.key() == "children" && it->is_array() && base.contains("children") &&
                       base["children"].is_array()) {
                // Children of the copy are matched to the template's by name and laid over them.
                for (const Json& child : *it) {
                    bool matched = false;
                    if (child.is_object() && child.contains("name"))
                        for (Json& existing : merged["children"])
                            if (existing.is_object() &&
                                existing.value("name", Json()) == child["name"]) {
                                for (auto f = child.begin(); f != child.end(); ++f) {
                                    if (f.key() == "components" && f->is_object() &&
                                        existing.contains("components")) {
                                        for (auto c = f->begin(); c != f->end(); ++c)
                                            for (auto g = c->begin(); g != c->end(); ++g)
                                                existing["components"][c.key()][g.key()] = *g;
                                    } else {
                                        existing[f.key()] = *f;
                                    }
                                }
                                matched = true;
                                break;
                            }
                    if (!matched) merged["children"].push_back(child);
                }
            } else {
                merged[it.key()] = *it;
            }
        }
        return merged;
    }

    void Object(const Json& raw, const std::string& path, ObjectDesc& out, int depth) {
        if (depth > SceneLoader::kMaxDepth) throw LoadError(path, "objects nest too deeply");
        if (!raw.is_object()) throw LoadError(path, "expected an object");
        Json j = Expand(raw, path, 0);
        out.path = path;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = *it;
            std::string at = path + "/" + Escape(key);
            if (key == "name") {
                if (!v.is_string()) throw LoadError(at, "expected a text");
                out.name = v.get<std::string>();
            } else if (key == "tag") {
                if (!v.is_string()) throw LoadError(at, "expected a text");
                out.tag = v.get<std::string>();
                if (out.tag != "Untagged" &&
                    std::find(asset.tags.begin(), asset.tags.end(), out.tag) == asset.tags.end())
                    throw LoadError(at, "unknown tag \"" + out.tag + "\"");
            } else if (key == "layer") {
                if (!v.is_string()) throw LoadError(at, "expected a layer name");
                auto l = std::find(asset.layers.begin(), asset.layers.end(), v.get<std::string>());
                if (l == asset.layers.end())
                    throw LoadError(at, "unknown layer \"" + v.get<std::string>() + "\"");
                out.layer = static_cast<int>(l - asset.layers.begin());
            } else if (key == "active") {
                if (!v.is_boolean()) throw LoadError(at, "expected true or false");
                out.active = v.get<bool>();
            } else if (key == "position") {
                out.position = Vec3(v, at);
            } else if (key == "rotation") {
                out.rotation = EulerDegrees(Vec3(v, at));
            } else if (key == "scale") {
                out.scale = v.is_number() ? glm::vec3(Number(v, at)) : Vec3(v, at);
            } else if (key == "components") {
                if (!v.is_object()) throw LoadError(at, "expected {\"Type\": {fields}, ...}");
                for (auto c = v.begin(); c != v.end(); ++c) {
                    std::string cat = at + "/" + Escape(c.key());
                    // "Type" or "Type:label" when an object carries two of a kind.
                    std::string type = c.key().substr(0, c.key().find(':'));
                    const ComponentRegistry::Entry* entry = registry.Find(type);
                    if (!entry) throw LoadError(cat, "unknown component type \"" + type + "\"");
                    if (!c->is_object()) throw LoadError(cat, "expected an object of fields");
                    out.components.push_back({entry, *c, cat});
                }
            } else if (key == "children") {
                if (!v.is_array()) throw LoadError(at, "expected a list of objects");
                out.children.resize(v.size());
                for (size_t i = 0; i < v.size(); ++i)
                    Object(v[i], at + "/" + std::to_string(i), out.children[i], depth + 1);
            } else {
                throw LoadError(at, "unknown key");
            }
        }
        if (out.name.empty()) throw LoadError(path, "an object needs a \"name\"");
    }

  private:
    static float Number(const Json& v, const std::string& at) {
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            throw LoadError(at, "expected a number");
        return static_cast<float>(v.get<double>());
    }
    static glm::vec3 Vec3(const Json& v, const std::string& at) {
        if (!v.is_array() || v.size() != 3) throw LoadError(at, "expected 3 numbers");
        return {Number(v[0], at), Number(v[1], at), Number(v[2], at)};
    }

    const ComponentRegistry& registry;
    SceneAsset& asset;
    std::unordered_map<std::string_view, const Json*> byName;
};

std::vector<std::string> NameTable(const Json& root, const char* key) {
    std::vector<std::string> names;
    auto it = root.find(key);
    if (it == root.end()) return names;
    if (!it->is_array()) throw LoadError(std::string("/") + key, "expected a list of names");
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_string())
            throw LoadError(std::string("/") + key + "/" + std::to_string(i), "expected a text");
        names.push_back((*it)[i].get<std::string>());
    }
    return names;
}

}  // namespace

std::shared_ptr<SceneAsset> SceneLoader::LoadFile(const std::string& path,
                                                  std::string* error) const {
    std::string text;
    if (!InputFile::Read(path, kMaxFileBytes, text, error)) return nullptr;
    return LoadText(text, path, error);
}

std::shared_ptr<SceneAsset> SceneLoader::LoadText(const std::string& text,
                                                  const std::string& fileName,
                                                  std::string* error) const {
    // Keys, names and the parser's excerpts come from the file: control characters in them are
    // shown escaped so that the error stays one line.
    auto fail = [&](const std::string& path, const std::string& what) {
        if (error)
            *error = PrintableText(fileName + ": " + (path.empty() ? "/" : path) + ": " + what);
        return nullptr;
    };
    if (text.size() > kMaxFileBytes) return fail("", "file too large (more than 8 MiB)");
    try {
        Json root;
        std::string problem;
        if (!JsonReader::Parse(text, kMaxDepth, root, &problem)) return fail("", problem);
        if (!root.is_object()) return fail("", "expected an object with \"objects\"");

        auto asset = std::make_shared<SceneAsset>();
        asset->file = fileName;
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != "objects" && it.key() != "templates" && it.key() != "tags" &&
                it.key() != "layers")
                return fail("/" + Escape(it.key()), "unknown key");
        asset->tags = NameTable(root, "tags");
        asset->layers = NameTable(root, "layers");
        if (asset->layers.empty() || asset->layers[0] != "Default")
            asset->layers.insert(asset->layers.begin(), "Default");
        if (asset->layers.size() > 32) return fail("/layers", "at most 32 layers");

        static const Json kNone = Json::object();
        auto tIt = root.find("templates");
        if (tIt != root.end() && !tIt->is_object())
            return fail("/templates", "expected {\"Name\": {object}, ...}");
        const Json& templates = tIt == root.end() ? kNone : *tIt;
        Builder builder(registry, *asset, templates);
        for (auto it = templates.begin(); it != templates.end(); ++it) {
            ObjectDesc& d = asset->templates[it.key()];
            builder.Object(*it, "/templates/" + Escape(it.key()), d, 1);
        }
        auto oIt = root.find("objects");
        if (oIt == root.end() || !oIt->is_array())
            return fail("/objects", "expected a list of objects");
        asset->roots.resize(oIt->size());
        for (size_t i = 0; i < oIt->size(); ++i)
            builder.Object((*oIt)[i], "/objects/" + std::to_string(i), asset->roots[i], 1);

        // Every field and reference is checked by making the scene once, without running it,
        // then each template once inside it.
        Scene scratch;
        if (!asset->Instantiate(scratch, &problem, false)) {
            if (error) *error = PrintableText(problem);
            return nullptr;
        }
        for (const auto& [name, desc] : asset->templates)
            if (!asset->InstantiateTemplate(desc, scratch, glm::vec3(0.0f),
                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr, &problem,
                                            false)) {
                if (error) *error = PrintableText(problem);
                return nullptr;
            }
        return asset;
    } catch (const LoadError& e) {
        return fail(e.path, e.what());
    } catch (const nlohmann::json::exception& e) {
        // The library's text starts with its own tag in brackets; the rest says where and why.
        std::string what = e.what();
        if (size_t close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
        return fail("", "invalid JSON: " + what);
    } catch (const std::exception& e) {
        return fail("", std::string("cannot read: ") + e.what());
    }
}

}  // namespace to
