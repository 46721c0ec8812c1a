// Maps the type names that scene files use to factories of components.
#pragma once

#include <memory>
#include <string_view>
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
    };

    template <class T>
    void Register() {
        Add(T::kTypeName, [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    void Add(const char* name, Factory make);
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

  private:
    std::vector<Entry> entries;
};

}  // namespace to
