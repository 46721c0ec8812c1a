/*
 * Keeps a scene node's cached active state in step with its ancestors, passes its components'
 * creation and removal to the scene, and carries named messages to components here, above or
 * below. A change of active state or parent walks the subtree twice, first to correct the flags,
 * then to tell the components. The three message calls share Deliver and differ in which objects
 * they visit.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"

namespace to {

SceneObject::SceneObject(Scene& sceneIn, std::string nameIn)
    : scene(&sceneIn), name(std::move(nameIn)), transform(*this) {}

SceneObject::~SceneObject() {
    // Children are owned by the scene too and die in the same flush; only unlink here.
    components.clear();
    // Comes after the components are gone, so their destructors still run with the parent and
    // child links in place.
    transform.Unlink();
}

// Has to put back each field a new object would start with; one left out would carry its old value
// into the next copy. Clearing the vector keeps its capacity, so the room
// SceneRecycler::KeepObject reserved survives.
void SceneObject::Reinit(std::string newName) {
    name = std::move(newName);
    tag = "Untagged";
    layer = 0;
    active = true;
    activeInHierarchy = true;
    destroyed = false;
    keepOnLoad = false;
    flushing = false;
    transform.Reset();
    components.clear();
    lifetime.Renew();
}

void SceneObject::SetLayer(int l) {
    layer = l;
}

// Reads only the direct parent's cached flag, so that flag must already be right; going parent
// first ensures this below. An active child of an inactive parent gets true && false = false, and
// passes false on.
void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform.Parent();
    activeInHierarchy = active && (!parent || parent->Object().activeInHierarchy);
    for (Transform* child : transform.Children()) child->Object().RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool on) {
    if (active == on) return;
    active = on;
    // Every flag below is right before any component hears of the change.
    RefreshActiveInHierarchy();
    PropagateActive(!on);
}

void SceneObject::OnParentChanged() {
    RefreshActiveInHierarchy();
    PropagateActive(false);
}

// Reports the current state even where it did not change, as when an object moves between two
// active parents.
void SceneObject::PropagateActive(bool) {
    for (const auto& c : components)
        if (c->created && c->lifetime.Alive()) scene->OnActiveChanged(*c, c->IsActiveAndEnabled());
    for (Transform* child : transform.Children()) child->Object().PropagateActive(false);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, bool runHooks) {
    TO_ASSERT(component != nullptr, "a component to attach");
    component->owner = this;
    scene->recycler.Lend(component->lifetime);
    // Taken before the move empties the pointer; it stays valid when the list grows, since only
    // the owning pointers move.
    Component& ref = *component;
    components.push_back(std::move(component));
    if (runHooks) scene->Create(ref);
    return ref;
}

void SceneObject::RemoveComponent(Component& component) {
    scene->Destroy(component);
}

Component* SceneObject::GetComponentByType(std::string_view typeName) const {
    for (const auto& c : components)
        if (c->lifetime.Alive() && typeName == c->TypeName()) return c.get();
    return nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    Transform* t = transform.Find(path);
    return t ? &t->Object() : nullptr;
}

SceneObject* SceneObject::Parent() const {
    return transform.Parent() ? &transform.Parent()->Object() : nullptr;
}

// Returns a separate list, which stays intact if the hierarchy changes while a caller walks it.
std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    for (Transform* c : transform.Children())
        if (!c->Object().destroyed) out.push_back(&c->Object());
    return out;
}

bool SceneObject::Deliver(std::string_view message) {
    bool handled = false;
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < components.size(); ++i) {
        // The raw pointer outlives a regrowth of the list caused by the handler.
        Component* c = components[i].get();
        if (c->created && c->lifetime.Alive() && c->Handles(message)) {
            Guard(*c, message, [&] { c->Receive(message); });
            handled = true;
        }
    }
    return handled;
}

bool SceneObject::SendMessage(std::string_view message, bool required) {
    bool handled = !destroyed && Deliver(message);
    if (required && !handled)
        LogError("message \"%.*s\" to \"%s\" has no receiver", static_cast<int>(message.size()),
                 message.data(), name.c_str());
    return handled;
}

bool SceneObject::SendMessageUpwards(std::string_view message, bool required) {
    bool handled = false;
    // Deliver stands left of the ||, so ancestors still get the message after one has handled it.
    // A destroyed object is skipped, but the climb goes on.
    for (Transform* t = &transform; t; t = t->Parent())
        if (!t->Object().destroyed) handled = t->Object().Deliver(message) || handled;
    if (required && !handled)
        LogError("message \"%.*s\" up from \"%s\" has no receiver",
                 static_cast<int>(message.size()), message.data(), name.c_str());
    return handled;
}

bool SceneObject::BroadcastInto(std::string_view message) {
    if (destroyed) return false;
    bool handled = Deliver(message);
    // Listed after this object's own handlers ran, so children they added are included.
    std::vector<SceneObject*> kids = Children();
    for (SceneObject* c : kids) handled = c->BroadcastInto(message) || handled;
    return handled;
}

bool SceneObject::BroadcastMessage(std::string_view message, bool required) {
    bool handled = BroadcastInto(message);
    if (required && !handled)
        LogError("message \"%.*s\" down from \"%s\" has no receiver",
                 static_cast<int>(message.size()), message.data(), name.c_str());
    return handled;
}

}  // namespace to
