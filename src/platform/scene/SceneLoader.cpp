#include "platform/scene/SceneLoader.h"

#include <cmath>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/core/InputFile.h"
#include "platform/core/MathUtil.h"
#include "platform/core/PrintableText.h"
#include "platform/scene/FieldReader.h"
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
        const std::string name = TemplateName(*t, path);
        Json base = Expand(*byName.at(name), "/templates/" + Escape(name), depth + 1);
        return LayOver(base, entry);
    }

    // A template's own description, counted against the file's limits under its name.
    void Template(const std::string& name, const Json& raw, const std::string& path,
                  ObjectDesc& out) {
        const Culprit outer(*this, name, path);
        Object(raw, path, out, 1);
    }

    void Object(const Json& raw, const std::string& path, ObjectDesc& out, int depth) {
        if (depth > SceneLoader::kMaxDepth) throw LoadError(path, "objects nest too deeply");
        if (!raw.is_object()) throw LoadError(path, "expected an object");
        // The first template on the way down is the one a runaway expansion is blamed on.
        auto used = raw.find("template");
        const Culprit outer(
            *this, culprit.empty() && used != raw.end() ? TemplateName(*used, path) : std::string(),
            path);
        Json j = Expand(raw, path, 0);
        Count(j, path);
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
    // Names the template being expanded while it lives, unless an outer one already is.
    class Culprit {
      public:
        Culprit(Builder& b, std::string name, const std::string& path)
            : builder(b), set(!name.empty()) {
            if (!set) return;
            builder.culprit = std::move(name);
            builder.culpritPath = path;
        }
        Culprit(const Culprit&) = delete;
        Culprit& operator=(const Culprit&) = delete;
        ~Culprit() {
            if (set) builder.culprit.clear();
        }

      private:
        Builder& builder;
        bool set;
    };

    // Templates multiply: a file of thirty lines can describe millions of objects. What a file
    // makes, objects and the field values they carry, is counted as it is made.
    void Count(const Json& object, const std::string& path) {
        ++objects;
        if (auto c = object.find("components"); c != object.end()) values += ValuesIn(*c);
        const char* what = objects > SceneLoader::kMaxObjects      ? "objects"
                           : values > SceneLoader::kMaxFieldValues ? "field values"
                                                                   : nullptr;
        if (!what) return;
        const size_t limit = objects > SceneLoader::kMaxObjects ? SceneLoader::kMaxObjects
                                                                : SceneLoader::kMaxFieldValues;
        const std::string most = std::to_string(limit) + " " + what;
        if (culprit.empty()) throw LoadError(path, "the scene has more than " + most);
        throw LoadError(culpritPath, "template \"" + culprit + "\" takes the scene past " + most);
    }

    static size_t ValuesIn(const Json& v) {
        size_t n = 1;
        if (v.is_structured())
            for (const Json& e : v) n += ValuesIn(e);
        return n;
    }

    // The template an entry names, "Name" or "$Name"; it must be one of the file's.
    std::string TemplateName(const Json& value, const std::string& path) const {
        if (!value.is_string()) throw LoadError(path + "/template", "expected a template name");
        std::string name = value.get<std::string>();
        if (!name.empty() && name[0] == '$') name.erase(0, 1);
        if (byName.find(name) == byName.end())
            throw LoadError(path + "/template", "unknown template \"" + name + "\"");
        return name;
    }

    // The copy: the template's keys, each replaced by the entry's, except that components and
    // children are merged into the template's own when both sides have them.
    static Json LayOver(const Json& base, const Json& entry) {
        Json merged = base;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == "template") continue;
            if (it.key() == "components" && BothAre(base, *it, "components", &Json::is_object))
                MergeComponents(merged["components"], *it);
            else if (it.key() == "children" && BothAre(base, *it, "children", &Json::is_array))
                MergeChildren(merged["children"], *it);
            else
                merged[it.key()] = *it;
        }
        return merged;
    }

    static bool BothAre(const Json& base, const Json& value, const char* key,
                        bool (Json::*is)() const noexcept) {
        return (value.*is)() && base.contains(key) && (base[key].*is)();
    }

    // A component the copy names is merged field by field into the template's; one the
    // template lacks, or one that is not an object on either side, is taken as written.
    static void MergeComponents(Json& components, const Json& overrides) {
        for (auto c = overrides.begin(); c != overrides.end(); ++c) {
            Json& target = components[c.key()];
            if (target.is_object() && c->is_object())
                for (auto f = c->begin(); f != c->end(); ++f) target[f.key()] = *f;
            else
                target = *c;
        }
    }

    // Children of the copy are matched to the template's by name and laid over them; the rest
    // are added after the template's. An added child can be matched by a later one.
    static void MergeChildren(Json& children, const Json& overrides) {
        for (const Json& child : overrides) {
            if (Json* existing = ChildNamedAs(children, child))
                LayChildOver(*existing, child);
            else
                children.push_back(child);
        }
    }

    static Json* ChildNamedAs(Json& children, const Json& child) {
        if (!child.is_object() || !child.contains("name")) return nullptr;
        for (Json& existing : children)
            if (existing.is_object() && existing.value("name", Json()) == child["name"])
                return &existing;
        return nullptr;
    }

    // A matched child's keys replace the template child's; its components' fields are set one
    // by one into the template child's components.
    static void LayChildOver(Json& existing, const Json& child) {
        for (auto f = child.begin(); f != child.end(); ++f) {
            if (f.key() == "components" && f->is_object() && existing.contains("components"))
                SetComponentFields(existing["components"], *f);
            else
                existing[f.key()] = *f;
        }
    }

    static void SetComponentFields(Json& components, const Json& overrides) {
        for (auto c = overrides.begin(); c != overrides.end(); ++c)
            for (auto g = c->begin(); g != c->end(); ++g) components[c.key()][g.key()] = *g;
    }

    static float Number(const Json& v, const std::string& at) {
        float x = 0.0f;
        if (FieldReader::Number(v, x)) return x;
        throw LoadError(at, v.is_number() ? FieldReader::kTooLarge : "expected a number");
    }
    static glm::vec3 Vec3(const Json& v, const std::string& at) {
        if (!v.is_array() || v.size() != 3) throw LoadError(at, "expected 3 numbers");
        return {Number(v[0], at), Number(v[1], at), Number(v[2], at)};
    }

    const ComponentRegistry& registry;
    SceneAsset& asset;
    std::unordered_map<std::string_view, const Json*> byName;
    size_t objects = 0, values = 0;
    std::string culprit, culpritPath;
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
            builder.Template(it.key(), *it, "/templates/" + Escape(it.key()), d);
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
    } catch (const std::bad_alloc&) {
        throw;  // the run's failure, not the file's
    } catch (const std::exception& e) {
        return fail("", std::string("cannot read: ") + e.what());
    }
}

}  // namespace to
