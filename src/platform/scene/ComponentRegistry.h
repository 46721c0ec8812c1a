// Maps the type names that scene files use to factories of components.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"

// Gives a component its registered type name: TO_COMPONENT(Camera) inside the class.
#define TO_COMPONENT(Type)                          \
  public:                                           \
    static constexpr const char* kTypeName = #Type; \
    const char* TypeName() const override {         \
        return kTypeName;                           \
    }

namespace to {

class ComponentRegistry {
  public:
    using Factory = std::unique_ptr<Component> (*)();
    struct Entry {
        const char* name;
        Factory make;
        // What a scene needs to build the type again in the block of a freed one: its exact
        // type, and a constructor into given storage (null when the type's alignment is more
        // than the allocator's plain blocks give, so that every block is freed the plain way).
        const std::type_info* type = nullptr;
        Component* (*construct)(void* block) = nullptr;
    };

    template <class T>
    void Register() {
        Entry e{T::kTypeName, [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                &typeid(T), nullptr};
        if constexpr (alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            e.construct = [](void* block) -> Component* { return ::new (block) T(); };
        Add(e);
    }
    void Add(const Entry& entry);
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

  private:
    std::vector<Entry> entries;
};

}  // namespace to
