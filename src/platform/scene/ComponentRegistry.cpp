#include "platform/scene/ComponentRegistry.h"

namespace to {

void ComponentRegistry::Add(const char* name, Factory make) {
    for (Entry& e : entries)
        if (std::string_view(e.name) == name) {
            e.make = make;
            return;
        }
    entries.push_back({name, make});
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    for (const Entry& e : entries)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace to
