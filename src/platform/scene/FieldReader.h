// Sets a component's fields from the values a scene file gives, resolving references.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/scene/FieldVisitor.h"

namespace to {

class Scene;
class SceneAsset;
class SceneObject;

class FieldReader final : public FieldVisitor {
  public:
    // No number a scene gives may be larger than this, whatever its field: every position,
    // size, time and rate the game uses is far below it, and every one below it stays finite
    // through the sums and products the game makes of them.
    static constexpr double kMaxNumber = 1e6;
    // `v` as a float when it is a number no larger than kMaxNumber.
    static bool Number(const nlohmann::ordered_json& v, float& out);
    // The line for a number beyond kMaxNumber, or (in) a list holding one.
    static constexpr const char* kTooLarge = "a number larger than 1000000 in size";

    // `self` holds the component: relative references ("@.", "@./Child", "@../Sibling") start
    // there; absolute ones ("@/Root/Child") from the scene's roots.
    FieldReader(const SceneAsset& asset, Scene& scene, SceneObject& self,
                const nlohmann::ordered_json& values);

    void Visit(const char* name, const FieldRef& field) override;

    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    // JSON path below the component, e.g. "/movement".
    const std::string& ErrorPath() const { return errorPath; }
    // After the component has listed its fields: every value given must have been a field.
    bool CheckAllUsed();

  private:
    using Json = nlohmann::ordered_json;

    void Read(const Json& v, const FieldRef& field);

    // One reader for each kind of field in FieldRef. How a missing one is caught at compile
    // time: a kind with no overload of its own resolves to the deleted template below (a
    // template taking the exact type beats an overload that would need a conversion), so
    // ReadsKind<Kind>() is false for it (a call to a deleted function does not satisfy a
    // requires-expression), ReadsEveryKind(FieldRef) folds that over every alternative, and
    // the static_assert in Read names the problem. The visit in Read would not compile either.
    template <class F>
    void ReadField(const Json& v, const F& field) = delete;
    void ReadField(const Json& v, bool* out);
    void ReadField(const Json& v, int* out);
    void ReadField(const Json& v, float* out);
    void ReadField(const Json& v, const FloatRangeField& field);
    void ReadField(const Json& v, std::string* out);
    void ReadField(const Json& v, glm::vec2* out);
    void ReadField(const Json& v, glm::vec3* out);
    void ReadField(const Json& v, glm::vec4* out);
    void ReadField(const Json& v, glm::quat* out);
    void ReadField(const Json& v, Color* out);
    void ReadField(const Json& v, Curve* out);
    void ReadField(const Json& v, Ref<SceneObject>* out);
    void ReadField(const Json& v, const ComponentRefField& field);
    void ReadField(const Json& v, TemplateRef* out);
    void ReadField(const Json& v, const EnumField& field);
    void ReadField(const Json& v, std::vector<std::string>* out);
    void ReadField(const Json& v, std::vector<float>* out);
    void ReadField(const Json& v, std::vector<Color>* out);
    void ReadField(const Json& v, std::vector<Ref<SceneObject>>* out);
    void ReadField(const Json& v, const ComponentListField& field);
    void ReadField(const Json& v, std::vector<TemplateRef>* out);

    template <class F>
    static constexpr bool ReadsKind() {
        return requires(FieldReader & r, const Json& v, const F& f) {
            r.ReadField(v, f);
        };
    }
    template <class... Kinds>
    static constexpr bool ReadsEveryKind(std::type_identity<std::variant<Kinds...>>) {
        return (ReadsKind<Kinds>() && ...);
    }

    template <glm::length_t N>
    void ReadVector(const Json& v, glm::vec<N, float>* out);
    bool ReadTemplate(const Json& v, TemplateRef& out);
    SceneObject* ResolveObject(std::string_view ref, std::string_view& componentType);
    Component* ResolveComponent(const Json& v);
    bool Fail(std::string message);
    // Fails with kTooLarge when `v` holds a number out of range, else with `message`.
    bool FailNumbers(const Json& v, std::string message);
    // Which of the given values a field has taken, by position: a mask for the usual few, so
    // that reading a component's fields allocates nothing.
    void MarkUsed(size_t index);
    bool WasUsed(size_t index) const;
    static constexpr size_t kMaskBits = 64;

    const SceneAsset& asset;
    Scene& scene;
    SceneObject& self;
    const nlohmann::ordered_json& values;
    uint64_t usedMask = 0;
    std::vector<size_t> usedBeyond;
    std::string error;
    std::string errorPath;
    std::string_view current;  // a field name of the component or a key of `values`
};

}  // namespace to
