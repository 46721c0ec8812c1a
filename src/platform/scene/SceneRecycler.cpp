#include "platform/scene/SceneRecycler.h"

#include <algorithm>
#include <new>

#include "platform/scene/SceneObject.h"

namespace to {

SceneRecycler::~SceneRecycler() {
    // Kept blocks hold no object any more: only their storage is left to give back.
    for (Kind& k : kinds)
        for (void* block : k.blocks) ::operator delete(block);
}

SceneRecycler::Kind* SceneRecycler::Find(const std::type_info& type) {
    for (Kind& k : kinds)
        if (*k.type == type) return &k;
    return nullptr;
}

std::unique_ptr<Component> SceneRecycler::Make(const ComponentRegistry::Entry& entry) {
    if (!entry.type || !entry.construct) return entry.make();
    Kind* kind = Find(*entry.type);
    if (!kind) kind = &kinds.emplace_back(Kind{entry.type, {}, {}});
    if (!kind->reset.empty()) {
        std::unique_ptr<Component> kept = std::move(kind->reset.back());
        kind->reset.pop_back();
        return kept;
    }
    if (kind->blocks.empty()) return entry.make();
    void* block = kind->blocks.back();
    kind->blocks.pop_back();
    try {
        return std::unique_ptr<Component>(entry.construct(block));
    } catch (...) {
        kind->blocks.push_back(block);
        throw;
    }
}

void SceneRecycler::Free(std::unique_ptr<Component> component) {
    if (!component) return;
    Keep(component->lifetime);
    const Component& made = *component;
    Kind* kind = Find(typeid(made));
    if (!kind) return;  // not a type Make builds: the unique_ptr frees it the plain way
    if (component->ResetForReuse()) {
        Component& c = *component;
        c.owner = nullptr;
        c.enabled = true;
        c.created = c.started = c.dying = c.enabledCalled = false;
        c.handlers.clear();
        c.lifetime.Renew();
        kind->reset.push_back(std::move(component));
        return;
    }
    // Only types whose exact type_info matched are kept, so the block fits that type again.
    Component* c = component.release();
    void* block = dynamic_cast<void*>(c);
    c->~Component();
    kind->blocks.push_back(block);
}

std::unique_ptr<SceneObject> SceneRecycler::TakeObject() {
    if (objects.empty()) return nullptr;
    std::unique_ptr<SceneObject> o = std::move(objects.back());
    objects.pop_back();
    return o;
}

void SceneRecycler::KeepObject(std::unique_ptr<SceneObject> object) {
    Keep(object->lifetime);
    // Whichever copy takes a kept object next, a box or a burst, finds room for as many
    // components and children as any object kept before had: otherwise each object would grow
    // again for every part it came to play, and the allocations would die out only slowly.
    componentRoom = std::max(componentRoom, object->components.capacity());
    childRoom = std::max(childRoom, object->GetTransform().ChildRoom());
    object->components.reserve(componentRoom);
    object->GetTransform().ReserveChildren(childRoom);
    objects.push_back(std::move(object));
}

void SceneRecycler::Lend(Lifetime& lifetime) {
    lifetime.DrawFrom(&tokens);
}

void SceneRecycler::Keep(Lifetime& lifetime) {
    if (std::shared_ptr<LifetimeToken> token = lifetime.Release())
        tokens.push_back(std::move(token));
}

}  // namespace to
