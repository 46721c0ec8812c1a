/*
 * Fills a component's or object's fields from the JSON object that holds their values. Visit is
 * called with a field's name and a FieldRef; it looks the name up, marks that key as used and
 * passes the value to Read, which picks the ReadField overload for the field's kind. The first
 * failure is kept with the path of its field, and from then on Visit does nothing, so a caller can
 * visit all fields and check once at the end. CheckAllUsed belongs after the last Visit, as it
 * reports any key that no Visit asked for.
 */
#include "platform/scene/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/MathUtil.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneAsset.h"

namespace to {
namespace {

using Json = nlohmann::ordered_json;

// `out` needs room for maxCount floats. A bad element leaves `count` set and the floats before it
// written, so callers pass a scratch array and copy it only on success.
bool ReadFloats(const Json& v, float* out, size_t minCount, size_t maxCount, size_t& count) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    count = v.size();
    for (size_t i = 0; i < v.size(); ++i)
        if (!FieldReader::Number(v[i], out[i])) return false;
    return true;
}

// Searches nested arrays too, so one oversized number deep in a list of curve keys is found. The
// negated comparison makes a NaN count as too large; texts, booleans and objects do not.
bool TooLarge(const Json& v) {
    if (v.is_number()) return !(std::fabs(v.get<double>()) <= FieldReader::kMaxNumber);
    if (v.is_array())
        for (const Json& e : v)
            if (TooLarge(e)) return true;
    return false;
}

// Whole numbers take "%.0f" because "%g" would turn 1000000 into "1e+06"; 0.5 still shows as
// "0.5".
std::string Shown(float x) {
    char text[32];
    const double d = static_cast<double>(x);
    std::snprintf(text, sizeof text, d == std::floor(d) ? "%.0f" : "%g", d);
    return text;
}

}  // namespace

// Accepts integers as well as fractions, and leaves `out` untouched when it returns false.
bool FieldReader::Number(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Written so that a NaN fails too.
    if (!(std::fabs(d) <= kMaxNumber)) return false;
    out = static_cast<float>(d);
    return true;
}

// Picks the more telling of two messages: if an oversized number is anywhere in the value, that is
// reported, even when the shape is wrong too. The contains test must come before v["keys"], since
// indexing a const object by a key it lacks is undefined.
bool FieldReader::FailNumbers(const Json& v, std::string message) {
    if (TooLarge(v) || (v.is_object() && v.contains("keys") && TooLarge(v["keys"])))
        return Fail(kTooLarge);
    return Fail(std::move(message));
}

FieldReader::FieldReader(const SceneAsset& assetIn, Scene& sceneIn, SceneObject& selfIn,
                         const Json& valuesIn)
    : asset(assetIn), scene(sceneIn), self(selfIn), values(valuesIn) {}

// Keeps the first error only, as later ones may just follow from it. It relies on `current` naming
// the field being read: for "color" the path is "/color". The result is false so that callers can
// fail and return in one statement.
bool FieldReader::Fail(std::string message) {
    if (error.empty()) {
        error = std::move(message);
        errorPath.clear();
        errorPath += '/';
        errorPath += current;
    }
    return false;
}

// Returns false without a new message when a read has already failed, because the fields after
// that failure were never marked as used.
bool FieldReader::CheckAllUsed() {
    if (Failed()) return false;
    size_t index = 0;
    for (auto it = values.begin(); it != values.end(); ++it, ++index)
        if (!WasUsed(index)) {
            // Fail builds its path from `current`, so the stray key has to be put there first.
            current = it.key();
            return Fail("unknown field");
        }
    return true;
}

// Keys are tracked by position in the object: index 3 sets bit 3 of the mask, and positions from
// kMaskBits up go to a list, so small objects need no allocation. kMaskBits must not exceed 64,
// the width of the shifted value.
void FieldReader::MarkUsed(size_t index) {
    if (index < kMaskBits)
        usedMask |= uint64_t{1} << index;
    else
        usedBeyond.push_back(index);
}

bool FieldReader::WasUsed(size_t index) const {
    if (index < kMaskBits) return (usedMask >> index) & 1u;
    return std::find(usedBeyond.begin(), usedBeyond.end(), index) != usedBeyond.end();
}

void FieldReader::Visit(const char* name, const FieldRef& field) {
    if (Failed()) return;
    auto it = values.find(name);
    // An absent key is no error: the field keeps the value it had.
    if (it == values.end()) return;
    // The position counted here has to match the one CheckAllUsed counts, so `values` must not
    // change between the two.
    MarkUsed(static_cast<size_t>(std::distance(values.begin(), it)));
    current = name;
    Read(*it, field);
}

// Callers check for the leading '@' first; substr(1) would throw on an empty text.
// "@./Child#Camera" yields the path "./Child" and the type "Camera", and without a '#' the type
// comes back empty. The type is a view into `ref` and is valid only as long as that text.
SceneObject* FieldReader::ResolveObject(std::string_view ref, std::string_view& componentType) {
    // "@/Root/Child#Type" or "@./Child#Type"; views into the file's text, so that copies
    // made as the game plays resolve their references without allocating.
    std::string_view path = ref.substr(1);
    componentType = {};
    if (size_t hash = path.find('#'); hash != std::string_view::npos) {
        componentType = path.substr(hash + 1);
        path = path.substr(0, hash);
    }
    SceneObject* target = nullptr;
    // A path with a leading slash is looked up in the scene, slash included; any other starts from
    // this reader's own object.
    if (!path.empty() && path[0] == '/') {
        target = scene.FindPath(path);
    } else {
        Transform* t = self.GetTransform().Find(path);
        target = t ? &t->Object() : nullptr;
    }
    if (!target) Fail("dangling reference \"" + std::string(ref) + "\"");
    return target;
}

// Every null result has already recorded an error, so callers just stop. JSON null is refused
// here; a field that may be empty has to handle it before calling.
Component* FieldReader::ResolveComponent(const Json& v) {
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (!v.is_string() || v.get_ref<const std::string&>().rfind('@', 0) != 0) {
        Fail("expected a component reference \"@/path#Type\"");
        return nullptr;
    }
    const std::string& ref = v.get_ref<const std::string&>();
    std::string_view type;
    SceneObject* target = ResolveObject(ref, type);
    if (!target) return nullptr;
    if (type.empty()) {
        Fail("reference \"" + ref + "\" names no component type (\"#Type\")");
        return nullptr;
    }
    Component* c = target->GetComponentByType(type);
    if (!c) Fail("dangling reference \"" + ref + "\": no " + std::string(type) + " there");
    return c;
}

void FieldReader::Read(const Json& v, const FieldRef& field) {
    // Adding a kind to FieldRef without a ReadField for it stops the build here, rather than
    // leaving its values unread.
    static_assert(ReadsEveryKind(std::type_identity<FieldRef>{}),
                  "every kind of field in FieldRef needs a FieldReader::ReadField overload");
    std::visit([&](const auto& f) { ReadField(v, f); }, field);
}

void FieldReader::ReadField(const Json& v, bool* out) {
    if (!v.is_boolean()) return (void)Fail("expected true or false");
    *out = v.get<bool>();
}

// A number written with a fraction, such as 2.0, is refused even though its value is whole.
void FieldReader::ReadField(const Json& v, int* out) {
    if (!v.is_number_integer()) return (void)Fail("expected an integer");
    long long x = v.get<long long>();
    if (x < INT32_MIN || x > INT32_MAX) return (void)Fail("integer out of range");
    *out = static_cast<int>(x);
}

void FieldReader::ReadField(const Json& v, float* out) {
    if (!Number(v, *out)) return (void)FailNumbers(v, "expected a number");
}

// Both bounds are allowed: from 0 to 1, the value 1 passes and 1.5 fails. The number is read into
// a local first, so a refused one leaves the field as it was.
void FieldReader::ReadField(const Json& v, const FloatRangeField& field) {
    float x = 0.0f;
    if (!Number(v, x) || !(x >= field.min && x <= field.max))
        return (void)Fail("expected a number from " + Shown(field.min) + " to " + Shown(field.max));
    *field.value = x;
}

void FieldReader::ReadField(const Json& v, std::string* out) {
    if (!v.is_string()) return (void)Fail("expected a text");
    *out = v.get_ref<const std::string&>();
}

// Needs exactly N numbers, N being at most 4 to fit the scratch array, and sets either all
// components or none.
template <glm::length_t N>
void FieldReader::ReadVector(const Json& v, glm::vec<N, float>* out) {
    constexpr size_t dims = static_cast<size_t>(N);
    float tmp[4] = {};
    size_t n = 0;
    if (!ReadFloats(v, tmp, dims, dims, n))
        return (void)FailNumbers(v, "expected " + std::to_string(dims) + " numbers");
    for (glm::length_t i = 0; i < N; ++i) (*out)[i] = tmp[i];
}

void FieldReader::ReadField(const Json& v, glm::vec2* out) {
    ReadVector(v, out);
}

void FieldReader::ReadField(const Json& v, glm::vec3* out) {
    ReadVector(v, out);
}

void FieldReader::ReadField(const Json& v, glm::vec4* out) {
    ReadVector(v, out);
}

void FieldReader::ReadField(const Json& v, glm::quat* out) {
    float tmp[3] = {};
    size_t n = 0;
    if (!ReadFloats(v, tmp, 3, 3, n))
        return (void)FailNumbers(v, "expected 3 Euler angles in degrees");
    *out = EulerDegrees(glm::vec3(tmp[0], tmp[1], tmp[2]));
}

void FieldReader::ReadField(const Json& v, Color* out) {
    // The preset 1 is the alpha of a colour given as three numbers: [1, 0, 0] reads as opaque red.
    float tmp[4] = {0, 0, 0, 1};
    size_t n = 0;
    if (!ReadFloats(v, tmp, 3, 4, n)) return (void)FailNumbers(v, "expected a colour [r, g, b, a]");
    *out = Color{tmp[0], tmp[1], tmp[2], tmp[3]};
}

void FieldReader::ReadField(const Json& v, std::vector<Color>* out) {
    if (!v.is_array()) return (void)Fail("expected a list of colours");
    // The list is replaced, not added to. A bad entry ends the read with the entries before it
    // already in the list.
    out->clear();
    for (const Json& e : v) {
        // Declared inside the loop so that each colour starts with alpha 1 again, not with the
        // alpha of the one before.
        float tmp[4] = {0, 0, 0, 1};
        size_t n = 0;
        if (!ReadFloats(e, tmp, 3, 4, n))
            return (void)FailNumbers(e, "expected a colour [r, g, b, a]");
        out->push_back(Color{tmp[0], tmp[1], tmp[2], tmp[3]});
    }
}

// Takes either a bare array of keys or an object whose sole member is "keys". The curve is built
// aside, so a bad key leaves the field unchanged and nothing incomplete is remembered.
void FieldReader::ReadField(const Json& v, Curve* out) {
    const Json* keys = &v;
    if (v.is_object()) {
        auto k = v.find("keys");
        if (k == v.end() || v.size() != 1) return (void)Fail("expected {\"keys\": [...]}");
        keys = &*k;
    }
    if (!keys->is_array()) return (void)Fail("expected a curve {\"keys\": [[t, v], ...]}");
    // A keys array the asset has already turned into a curve is copied from there, without parsing
    // its keys again.
    if (const Curve* known = asset.ReadBefore(*keys)) {
        *out = *known;
        return;
    }
    Curve c;
    c.Reserve(keys->size());
    for (const Json& key : *keys) {
        float tmp[4] = {};
        size_t n = 0;
        // ReadFloats lets two to four numbers through, so three, an in tangent without its out
        // tangent, must be refused here.
        if (!ReadFloats(key, tmp, 2, 4, n) || n == 3)
            return (void)FailNumbers(key, "a curve key is [t, v] or [t, v, inTangent, outTangent]");
        if (n == 2)
            c.AddKey(tmp[0], tmp[1]);
        else
            c.AddKey(tmp[0], tmp[1], tmp[2], tmp[3]);
    }
    // Has to come before the move below, which takes the contents of `c`.
    asset.RememberRead(*keys, c);
    *out = std::move(c);
}

void FieldReader::ReadField(const Json& v, std::vector<float>* out) {
    if (!v.is_array()) return (void)Fail("expected a list of numbers");
    out->clear();
    for (const Json& e : v) {
        float x = 0.0f;
        if (!Number(e, x)) return (void)FailNumbers(e, "expected a list of numbers");
        out->push_back(x);
    }
}

void FieldReader::ReadField(const Json& v, std::vector<std::string>* out) {
    if (!v.is_array()) return (void)Fail("expected a list of texts");
    out->clear();
    for (const Json& e : v) {
        if (!e.is_string()) return (void)Fail("expected a list of texts");
        out->push_back(e.get_ref<const std::string&>());
    }
}

void FieldReader::ReadField(const Json& v, Ref<SceneObject>* out) {
    if (v.is_null()) return out->Reset();
    if (!v.is_string() || v.get_ref<const std::string&>().rfind('@', 0) != 0)
        return (void)Fail("expected an object reference \"@/path\"");
    std::string_view type;
    SceneObject* o = ResolveObject(v.get_ref<const std::string&>(), type);
    // When the path did not resolve, ResolveObject has recorded the error and the reference is set
    // from null.
    if (o && !type.empty()) return (void)Fail("an object reference names no component");
    *out = Ref<SceneObject>(o);
}

void FieldReader::ReadField(const Json& v, std::vector<Ref<SceneObject>>* out) {
    if (!v.is_array()) return (void)Fail("expected a list of object references");
    out->clear();
    for (const Json& e : v) {
        std::string_view type;
        if (!e.is_string() || e.get_ref<const std::string&>().rfind('@', 0) != 0)
            return (void)Fail("expected a list of object references");
        SceneObject* o = ResolveObject(e.get_ref<const std::string&>(), type);
        if (!o) return;
        out->push_back(Ref<SceneObject>(o));
    }
}

// JSON null empties the reference. The field's own `assign` knows the wanted type and returns
// false for a component of another one.
void FieldReader::ReadField(const Json& v, const ComponentRefField& field) {
    if (v.is_null()) return (void)field.assign(field.ref, nullptr);
    Component* c = ResolveComponent(v);
    if (c && !field.assign(field.ref, c))
        Fail("reference \"" + v.get_ref<const std::string&>() + "\" is of the wrong type");
}

void FieldReader::ReadField(const Json& v, const ComponentListField& field) {
    if (!v.is_array()) return (void)Fail("expected a list of component references");
    field.clear(field.list);
    for (const Json& e : v) {
        Component* c = ResolveComponent(e);
        if (!c) return;
        if (!field.append(field.list, c))
            return (void)Fail("reference \"" + e.get_ref<const std::string&>() +
                              "\" is of the wrong type");
    }
}

// The '$' is only a marker: "$Door" looks up the template "Door". `out` is overwritten even when
// that lookup finds nothing.
bool FieldReader::ReadTemplate(const Json& e, TemplateRef& out) {
    if (!e.is_string() || e.get_ref<const std::string&>().rfind('$', 0) != 0)
        return Fail("expected a template \"$Name\"");
    out = asset.Template(std::string_view(e.get_ref<const std::string&>()).substr(1));
    if (!out) return Fail("unknown template \"" + e.get_ref<const std::string&>() + "\"");
    return true;
}

void FieldReader::ReadField(const Json& v, TemplateRef* out) {
    if (v.is_null()) return (void)(*out = TemplateRef());
    ReadTemplate(v, *out);
}

void FieldReader::ReadField(const Json& v, std::vector<TemplateRef>* out) {
    if (!v.is_array()) return (void)Fail("expected a list of templates");
    out->clear();
    for (const Json& e : v) {
        TemplateRef t;
        if (!ReadTemplate(e, t)) return;
        out->push_back(t);
    }
}

// Takes an index or an exact name: for position, rotation and scale, both 1 and "rotation" set 1.
// Anything else, including 1.0 or a misspelt name, falls through to the message that lists the
// names.
void FieldReader::ReadField(const Json& v, const EnumField& field) {
    if (v.is_number_integer()) {
        long long x = v.get<long long>();
        if (x < 0 || x >= static_cast<long long>(field.names.size()))
            return (void)Fail("enumeration value out of range");
        return field.set(field.value, static_cast<int>(x));
    }
    if (v.is_string())
        for (size_t i = 0; i < field.names.size(); ++i)
            if (v.get_ref<const std::string&>() == field.names[i])
                return field.set(field.value, static_cast<int>(i));
    std::string names;
    for (const char* nm : field.names) names += std::string(names.empty() ? "" : ", ") + nm;
    Fail("expected one of " + names);
}

}  // namespace to
