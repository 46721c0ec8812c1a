// A node of the scene: name, tag, layer, active flag, transform, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace to {

class Scene;

class SceneObject {
  public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Scene& GetScene() const { return *scene; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    int Layer() const { return layer; }
    void SetLayer(int l);

    // Show and hide: an inactive object's components get no calls and draw nothing.
    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);

    bool IsDestroyed() const { return destroyed; }
    const Lifetime& GetLifetime() const { return lifetime; }

    // Adds a component made in code; OnCreate (and OnEnable when active) run at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c), true);
        return ref;
    }
    // Room for this many components, so that a copy built from a file grows its list once.
    void ReserveComponents(size_t count) { components.reserve(count); }
    // Attaches without running hooks; the loader calls Create once the fields are set.
    Component& Attach(std::unique_ptr<Component> component, bool runHooks);
    // Destroys one component at the end of the frame (the rest of the object stays).
    void RemoveComponent(Component& component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->GetLifetime().Alive()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const;
    Component* GetComponentByType(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Children, through the transform.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject* Parent() const;
    std::vector<SceneObject*> Children() const;

    // Messages by name. A required message without any receiver is a logged error.
    // Returns whether some component handled it.
    bool SendMessage(std::string_view message, bool required = false);
    bool SendMessageUpwards(std::string_view message, bool required = false);
    bool BroadcastMessage(std::string_view message, bool required = false);

    // Called by Transform when the parent changes; re-evaluates the active state below.
    void OnParentChanged();

  private:
    friend class Scene;
    friend class SceneRecycler;
    // Makes a freed object new again, as the constructor leaves it, keeping its buffers.
    void Reinit(std::string newName);
    bool Deliver(std::string_view message);
    bool BroadcastInto(std::string_view message);
    void PropagateActive(bool wasActive);
    // Brings the cached hierarchy flag of this object and all below it up to date.
    void RefreshActiveInHierarchy();

    Scene* scene;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = true;  // active here and in every ancestor
    bool destroyed = false;
    bool keepOnLoad = false;
    bool flushing = false;
    Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    Lifetime lifetime;
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* c : transform.Children())
        if (T* t = c->Object().template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->Parent())
        if (T* c = t->Object().template GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->GetLifetime().Alive()) out.push_back(t);
    for (const Transform* c : transform.Children())
        if (!c->Object().IsDestroyed())
            c->Object().template GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace to
