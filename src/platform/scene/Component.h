// Base of every behaviour attached to a scene object; the scene calls its hooks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"

namespace to {

class FieldVisitor;
class Routine;
class Scene;
class SceneObject;
class Transform;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component();

    // The registered type name ("MeshRenderer", "Camera"); scene files and references use it.
    virtual const char* TypeName() const = 0;
    // Lists the fields a scene file may set, in declaration order.
    virtual void Fields(FieldVisitor&) {}

    // Hooks, in the order the scene calls them: OnCreate when created (after a scene file has
    // set its fields), OnEnable when it becomes active and enabled, OnStart before its first
    // frame, OnPhysicsStep each fixed step, OnFrame each frame, OnDisable, OnDestroy, and
    // OnQuit when the application closes.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    // Called after OnDestroy by a scene that keeps freed components to hand out again: puts
    // every member back as a new component of the type has it, keeping the storage the members
    // hold (texts, lists), so that the next one costs no allocation. False (the default) when
    // the type cannot; the scene then builds the next one anew.
    virtual bool ResetForReuse() { return false; }

    SceneObject& Object() const { return *owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy: it gets frame calls.
    bool IsActiveAndEnabled() const;

    // Registers a handler for a message sent by name to this component's object.
    void On(std::string_view message, std::function<void()> handler);
    bool Handles(std::string_view message) const;
    void Receive(std::string_view message);

    // Runs the routine at once up to its first wait, or resumes a stopped one at once.
    void StartRoutine(Routine& routine);
    void StopRoutine(Routine& routine);

    const Lifetime& GetLifetime() const { return lifetime; }

  protected:
    // Copies nothing of the scene's (owner, state, handlers, life): a type of plain members is
    // put back as new by assigning it from a new one (NewComponent), member by member.
    Component& operator=(const Component&) { return *this; }

  private:
    friend class SceneObject;
    friend class Scene;
    friend class SceneRecycler;

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool dying = false;
    bool enabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    std::vector<std::pair<std::string, std::function<void()>>> handlers;
    Lifetime lifetime;
};

// A new component of the type, made once and never changed: what ResetForReuse assigns from.
template <class T>
const T& NewComponent() {
    static const T made;
    return made;
}

}  // namespace to
