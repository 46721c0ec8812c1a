#include "platform/scene/FieldReader.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneAsset.h"

namespace to {
namespace {

using Json = nlohmann::ordered_json;

bool ReadFloats(const Json& v, float* out, size_t minCount, size_t maxCount, size_t& count) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    count = v.size();
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        double d = v[i].get<double>();
        if (!std::isfinite(d)) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}

}  // namespace

FieldReader::FieldReader(const SceneAsset& assetIn, Scene& sceneIn, SceneObject& selfIn,
                         const Json& valuesIn)
    : asset(assetIn), scene(sceneIn), self(selfIn), values(valuesIn) {}

bool FieldReader::Fail(std::string message) {
    if (error.empty()) {
        error = std::move(message);
        errorPath = "/" + current;
    }
    return false;
}

bool FieldReader::CheckAllUsed() {
    if (Failed()) return false;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (std::find(used.begin(), used.end(), it.key()) == used.end()) {
            current = it.key();
            return Fail("unknown field");
        }
    return true;
}

void FieldReader::Visit(const char* name, const FieldRef& field) {
    if (Failed()) return;
    used.emplace_back(name);
    auto it = values.find(name);
    if (it == values.end()) return;
    current = name;
    Read(*it, field);
}

SceneObject* FieldReader::ResolveObject(const std::string& ref, std::string& componentType) {
    // "@/Root/Child#Type" or "@./Child#Type"
    std::string path = ref.substr(1);
    componentType.clear();
    if (size_t hash = path.find('#'); hash != std::string::npos) {
        componentType = path.substr(hash + 1);
        path.resize(hash);
    }
    SceneObject* target = nullptr;
    if (!path.empty() && path[0] == '/') {
        target = scene.FindPath(path);
    } else {
        Transform* t = self.GetTransform().Find(path);
        target = t ? &t->Object() : nullptr;
    }
    if (!target) Fail("dangling reference \"" + ref + "\"");
    return target;
}

Component* FieldReader::ResolveComponent(const Json& v) {
    if (!v.is_string() || v.get<std::string>().rfind('@', 0) != 0) {
        Fail("expected a component reference \"@/path#Type\"");
        return nullptr;
    }
    std::string ref = v.get<std::string>();
    std::string type;
    SceneObject* target = ResolveObject(ref, type);
    if (!target) return nullptr;
    if (type.empty()) {
        Fail("reference \"" + ref + "\" names no component type (\"#Type\")");
        return nullptr;
    }
    Component* c = target->GetComponentByType(type);
    if (!c) Fail("dangling reference \"" + ref + "\": no " + type + " there");
    return c;
}

void FieldReader::Read(const Json& v, const FieldRef& field) {
    std::visit(
        [&](auto&& f) {
            using F = std::decay_t<decltype(f)>;
            size_t n = 0;
            if constexpr (std::is_same_v<F, bool*>) {
                if (!v.is_boolean()) return (void)Fail("expected true or false");
                *f = v.get<bool>();
            } else if constexpr (std::is_same_v<F, int*>) {
                if (!v.is_number_integer()) return (void)Fail("expected an integer");
                long long x = v.get<long long>();
                if (x < INT32_MIN || x > INT32_MAX) return (void)Fail("integer out of range");
                *f = static_cast<int>(x);
            } else if constexpr (std::is_same_v<F, float*>) {
                if (!v.is_number() || !std::isfinite(v.get<double>()))
                    return (void)Fail("expected a number");
                *f = static_cast<float>(v.get<double>());
            } else if constexpr (std::is_same_v<F, std::string*>) {
                if (!v.is_string()) return (void)Fail("expected a text");
                *f = v.get<std::string>();
            } else if constexpr (std::is_same_v<F, glm::vec2*> || std::is_same_v<F, glm::vec3*> ||
                                 std::is_same_v<F, glm::vec4*>) {
                constexpr size_t dims = sizeof(*f) / sizeof(float);
                float tmp[4] = {};
                if (!ReadFloats(v, tmp, dims, dims, n))
                    return (void)Fail("expected " + std::to_string(dims) + " numbers");
                for (size_t i = 0; i < dims; ++i) (*f)[static_cast<int>(i)] = tmp[i];
            } else if constexpr (std::is_same_v<F, glm::quat*>) {
                float tmp[3] = {};
                if (!ReadFloats(v, tmp, 3, 3, n))
                    return (void)Fail("expected 3 Euler angles in degrees");
                *f = EulerDegrees(glm::vec3(tmp[0], tmp[1], tmp[2]));
            } else if constexpr (std::is_same_v<F, Color*>) {
                float tmp[4] = {0, 0, 0, 1};
                if (!ReadFloats(v, tmp, 3, 4, n))
                    return (void)Fail("expected a colour [r, g, b, a]");
                *f = Color{tmp[0], tmp[1], tmp[2], tmp[3]};
            } else if constexpr (std::is_same_v<F, std::vector<Color>*>) {
                if (!v.is_array()) return (void)Fail("expected a list of colours");
                f->clear();
                for (const Json& e : v) {
                    float tmp[4] = {0, 0, 0, 1};
                    if (!ReadFloats(e, tmp, 3, 4, n))
                        return (void)Fail("expected a colour [r, g, b, a]");
                    f->push_back(Color{tmp[0], tmp[1], tmp[2], tmp[3]});
                }
            } else if constexpr (std::is_same_v<F, Curve*>) {
                const Json* keys = &v;
                if (v.is_object()) {
                    auto k = v.find("keys");
                    if (k == v.end() || v.size() != 1)
                        return (void)Fail("expected {\"keys\": [...]}");
                    keys = &*k;
                }
                if (!keys->is_array())
                    return (void)Fail("expected a curve {\"keys\": [[t, v], ...]}");
                Curve c;
                for (const Json& key : *keys) {
                    float tmp[4] = {};
                    if (!ReadFloats(key, tmp, 2, 4, n) || n == 3)
                        return (void)Fail("a curve key is [t, v] or [t, v, inTangent, outTangent]");
                    if (n == 2)
                        c.AddKey(tmp[0], tmp[1]);
                    else
                        c.AddKey(tmp[0], tmp[1], tmp[2], tmp[3]);
                }
                *f = std::move(c);
            } else if constexpr (std::is_same_v<F, std::vector<float>*>) {
                if (!v.is_array()) return (void)Fail("expected a list of numbers");
                f->clear();
                for (const Json& e : v) {
                    if (!e.is_number()) return (void)Fail("expected a list of numbers");
                    f->push_back(static_cast<float>(e.get<double>()));
                }
            } else if constexpr (std::is_same_v<F, std::vector<std::string>*>) {
                if (!v.is_array()) return (void)Fail("expected a list of texts");
                f->clear();
                for (const Json& e : v) {
                    if (!e.is_string()) return (void)Fail("expected a list of texts");
                    f->push_back(e.get<std::string>());
                }
            } else if constexpr (std::is_same_v<F, Ref<SceneObject>*>) {
                if (v.is_null()) return f->Reset();
                if (!v.is_string() || v.get<std::string>().rfind('@', 0) != 0)
                    return (void)Fail("expected an object reference \"@/path\"");
                std::string type;
                SceneObject* o = ResolveObject(v.get<std::string>(), type);
                if (o && !type.empty()) return (void)Fail("an object reference names no component");
                *f = Ref<SceneObject>(o);
            } else if constexpr (std::is_same_v<F, std::vector<Ref<SceneObject>>*>) {
                if (!v.is_array()) return (void)Fail("expected a list of object references");
                f->clear();
                for (const Json& e : v) {
                    std::string type;
                    if (!e.is_string() || e.get<std::string>().rfind('@', 0) != 0)
                        return (void)Fail("expected a list of object references");
                    SceneObject* o = ResolveObject(e.get<std::string>(), type);
                    if (!o) return;
                    f->push_back(Ref<SceneObject>(o));
                }
            } else if constexpr (std::is_same_v<F, ComponentRefField>) {
                if (v.is_null()) return (void)f.assign(f.ref, nullptr);
                Component* c = ResolveComponent(v);
                if (c && !f.assign(f.ref, c))
                    Fail("reference \"" + v.get<std::string>() + "\" is of the wrong type");
            } else if constexpr (std::is_same_v<F, ComponentListField>) {
                if (!v.is_array()) return (void)Fail("expected a list of component references");
                f.clear(f.list);
                for (const Json& e : v) {
                    Component* c = ResolveComponent(e);
                    if (!c) return;
                    if (!f.append(f.list, c))
                        return (void)Fail("reference \"" + e.get<std::string>() +
                                          "\" is of the wrong type");
                }
            } else if constexpr (std::is_same_v<F, TemplateRef*> ||
                                 std::is_same_v<F, std::vector<TemplateRef>*>) {
                auto one = [&](const Json& e, TemplateRef& out) {
                    if (!e.is_string() || e.get<std::string>().rfind('$', 0) != 0)
                        return Fail("expected a template \"$Name\"");
                    out = asset.Template(e.get<std::string>().substr(1));
                    if (!out) return Fail("unknown template \"" + e.get<std::string>() + "\"");
                    return true;
                };
                if constexpr (std::is_same_v<F, TemplateRef*>) {
                    if (v.is_null()) return (void)(*f = TemplateRef());
                    one(v, *f);
                } else {
                    if (!v.is_array()) return (void)Fail("expected a list of templates");
                    f->clear();
                    for (const Json& e : v) {
                        TemplateRef t;
                        if (!one(e, t)) return;
                        f->push_back(t);
                    }
                }
            } else if constexpr (std::is_same_v<F, EnumField>) {
                if (v.is_number_integer()) {
                    long long x = v.get<long long>();
                    if (x < 0 || x >= static_cast<long long>(f.names.size()))
                        return (void)Fail("enumeration value out of range");
                    return f.set(f.value, static_cast<int>(x));
                }
                if (v.is_string())
                    for (size_t i = 0; i < f.names.size(); ++i)
                        if (v.get<std::string>() == f.names[i])
                            return f.set(f.value, static_cast<int>(i));
                std::string names;
                for (const char* nm : f.names) names += std::string(names.empty() ? "" : ", ") + nm;
                Fail("expected one of " + names);
            }
        },
        field);
}

}  // namespace to
