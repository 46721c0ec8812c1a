/*
 * Keeps one entry per type name, compared by text; registering a name again replaces its entry in
 * place.
 */
#include "platform/scene/ComponentRegistry.h"

namespace to {

void ComponentRegistry::Add(const Entry& entry) {
    for (Entry& e : entries)
        if (std::string_view(e.name) == entry.name) {
            e = entry;
            return;
        }
    entries.push_back(entry);
}

// The pointer leads into the vector, so a later Add may invalidate it.
const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    for (const Entry& e : entries)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace to
