// Components list the fields a scene file may set with one function, Fields(FieldVisitor&);
// the same list serves loading, validation and error messages.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace to {

// Hands a component's settable fields to a visitor that need not know the component's types. The
// call operators and Enum wrap a field's address in a FieldRef and pass it to the one virtual
// method, Visit, so a new kind of processing is one subclass. Plain values travel as typed
// pointers; component references, lists of them and enumerations travel as an untyped pointer
// beside functions that still know the real type. The field itself is not copied, so a FieldRef is
// good only while that field exists.
class SceneObject;

// A reference to a component of a given type ("@/Sun#Light"); assign checks the type.
struct ComponentRefField {
    void* ref;
    bool (*assign)(void* ref, Component* target);
};

// A list of component references.
struct ComponentListField {
    void* list;
    bool (*append)(void* list, Component* target);
    void (*clear)(void* list);
};

// An enumeration, written in scene files by member name or by value.
struct EnumField {
    void* value;
    std::span<const char* const> names;
    void (*set)(void* value, int v);
};

// A number the component can use only from `min` to `max` (a size it divides by, say).
struct FloatRangeField {
    float* value;
    float min, max;
};

using FieldRef =
    std::variant<bool*, int*, float*, FloatRangeField, std::string*, glm::vec2*, glm::vec3*,
                 glm::vec4*, glm::quat*, Color*, Curve*, Ref<SceneObject>*, ComponentRefField,
                 TemplateRef*, EnumField, std::vector<std::string>*, std::vector<float>*,
                 std::vector<Color>*, std::vector<Ref<SceneObject>>*, ComponentListField,
                 std::vector<TemplateRef>*>;

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(const char* name, const FieldRef& field) = 0;

    template <class T>
    void operator()(const char* name, T& value) {
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == 0, "enumerations need their member names: use Enum()");
        } else {
            Visit(name, FieldRef(&value));
        }
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    void operator()(const char* name, Ref<T>& ref) {
        Visit(name, FieldRef(ComponentRefField{&ref, [](void* r, Component* c) {
                                                   T* t = dynamic_cast<T*>(c);
                                                   if (!t) return false;
                                                   *static_cast<Ref<T>*>(r) = Ref<T>(t);
                                                   return true;
                                               }}));
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    void operator()(const char* name, std::vector<Ref<T>>& list) {
        Visit(name, FieldRef(ComponentListField{
                        &list,
                        [](void* l, Component* c) {
                            T* t = dynamic_cast<T*>(c);
                            if (!t) return false;
                            static_cast<std::vector<Ref<T>>*>(l)->push_back(Ref<T>(t));
                            return true;
                        },
                        [](void* l) { static_cast<std::vector<Ref<T>>*>(l)->clear(); }}));
    }
    void Range(const char* name, float& value, float min, float max) {
        Visit(name, FieldRef(FloatRangeField{&value, min, max}));
    }
    template <class E>
    requires std::is_enum_v<E>
    void Enum(const char* name, E& value, std::span<const char* const> names) {
        Visit(name, FieldRef(EnumField{&value, names, [](void* p, int v) {
                                           *static_cast<E*>(p) = static_cast<E>(v);
                                       }}));
    }
};

}  // namespace to
