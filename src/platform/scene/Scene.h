// The scene: owns every scene object, runs the frame in its fixed order, looks objects up,
// defers destruction, runs timed routines and reloads itself from its parsed file.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FrameClock.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneRecycler.h"
#include "platform/scene/SceneSystem.h"

namespace to {

class SceneAsset;
struct PendingComponent;

class Scene {
  public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    FrameClock& Clock() { return clock; }
    const FrameClock& Clock() const { return clock; }
    // Scaled time since the scene started, in seconds, and frames run so far.
    double ScaledTime() const { return scaledTime; }
    uint64_t FrameNumber() const { return frameNumber; }
    // The frame covers the scaled time from FrameStartTime to ScaledTime.
    double FrameStartTime() const { return frameStartTime; }
    // The instant of what is being handled, in scaled seconds: the end of the frame, except
    // while a routine resumes (the instant its wait ended) or an InstantScope says otherwise
    // (a click, at the instant of its release). Waits are measured from it, so a routine that
    // resumed a little late keeps its rhythm, and what it starts starts at the right instant.
    double Now() const { return now; }
    // `instant` held within this frame: what an input source said, or the frame's start when it
    // said nothing usable.
    double InFrame(double instant) const {
        if (!(instant >= frameStartTime)) return frameStartTime;  // also catches NaN
        return instant < scaledTime ? instant : scaledTime;
    }

    // Makes Now() `instant` until it goes out of scope.
    class InstantScope {
      public:
        InstantScope(Scene& s, double instant) : scene(s), saved(s.now) { s.now = instant; }
        ~InstantScope() { scene.now = saved; }
        InstantScope(const InstantScope&) = delete;
        InstantScope& operator=(const InstantScope&) = delete;

      private:
        Scene& scene;
        double saved;
    };

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Destruction takes effect at the end of the frame; the object and its descendants leave
    // every look-up at once and Refs to them read empty at once.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // Look-ups skip destroyed objects. Find matches names at any depth, FindPath walks
    // "/Root/Child" from the roots; tags match exactly.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindPath(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const;
    // The first active component of type T for which pred(T&) holds.
    template <class T, class Pred>
    T* FindComponentIf(Pred pred) const {
        for (Component* c : ordered)
            if (auto* t = dynamic_cast<T*>(c))
                if (c->GetLifetime().Alive() && c->Object().ActiveInHierarchy() && pred(*t))
                    return t;
        return nullptr;
    }
    std::vector<SceneObject*> Roots() const;
    size_t ObjectCount() const;

    // Tags and layers: the tables come from the scene file; names outside them are refused.
    void SetLayerNames(std::vector<std::string> names);
    int LayerIndex(std::string_view name) const;  // -1 when unknown
    const std::vector<std::string>& LayerNames() const { return layerNames; }

    // Objects kept across scene loads (a root object and everything below it).
    void KeepOnLoad(SceneObject& object);
    // The parsed file the scene is (re)created from.
    void SetSource(std::shared_ptr<const SceneAsset> asset) { source = std::move(asset); }
    const std::shared_ptr<const SceneAsset>& Source() const { return source; }
    // Reload at the end of this frame: every object not kept is destroyed and the scene is
    // created again from its source, then SceneLoaded fires.
    void RequestReload() { reloadRequested = true; }
    bool ReloadPending() const { return reloadRequested; }
    Event<void()> SceneLoaded;
    int LoadCount() const { return loads; }
    // Whether a frame has run since the last load. Until one has, nothing has started: a scene
    // drawn then shows what its components have yet to set up (default colours, untextured
    // meshes, placeholder labels), so it is not drawn at all.
    bool FramedSinceLoad() const { return frameNumber > loadedAtFrame; }

    // Services the engine shares with components (physics world, audio, input, assets...).
    template <class T>
    void Provide(T* service) {
        services[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* Get() const {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second);
    }
    // A service every caller may use without testing it: the one provided, or else the type's
    // null object (T::MakeNull(), which says once in the log what is missing), made on the first
    // look-up and kept by the scene. Wiring that must not do without the real one asserts on Get.
    template <class T>
    requires requires {
        { T::MakeNull() } -> std::same_as<std::unique_ptr<T>>;
    }
    T& Service() const {
        if (T* provided = Get<T>()) return *provided;
        std::shared_ptr<void>& made = nullServices[std::type_index(typeid(T))];
        if (!made) made = std::shared_ptr<T>(T::MakeNull());
        return *static_cast<T*>(made.get());
    }
    // Systems join the frame at fixed points; they are called in the order added.
    void AddSystem(SceneSystem& system) { systems.push_back(&system); }
    void RemoveSystem(SceneSystem& system);

    // One frame: OnStart of components not yet started, physics steps, systems' AfterPhysics,
    // OnFrame in creation order, due routines, deferred destruction, a requested reload.
    // The caller reads input before and renders after.
    void Frame(float realDelta);
    // Creates the scene from its source now (the first load); false with `error` on failure.
    bool Load(std::string* error);
    // Tells every component the application is closing.
    void Quit();

    // Component hooks and routines (called by Component and the loader).
    void Create(Component& component);
    // A new component of a registered type, in the block of a freed one when the scene has it.
    std::unique_ptr<Component> MakeComponent(const ComponentRegistry::Entry& entry) {
        return recycler.Make(entry);
    }
    // The list a copy being built collects its components in: lent out and given back, so a
    // copy made inside another's hooks gets a list of its own.
    std::vector<PendingComponent> TakeBuildList();
    void GiveBackBuildList(std::vector<PendingComponent>&& list);
    void StartRoutine(Routine& routine);
    void StopRoutine(Routine& routine);
    void RebindRoutine(Routine& from, Routine& to);
    void OnActiveChanged(Component& component, bool nowActive);

  private:
    friend class SceneObject;
    // The live components of one type, in creation order; kept until a component is created
    // or removed, so look-ups that run every frame do not cast their way through the scene.
    const std::vector<Component*>& OfType(std::type_index type, bool (*is)(Component*)) const;
    void RunRoutines();
    void FlushDestroyed();
    void Reload();
    void MarkDestroyed(SceneObject& object);
    void Free(std::unique_ptr<SceneObject> object);

    // Stand-ins for services nobody provided, made on first use (Service); declared first so
    // that they outlive every component that may still call them while being destroyed.
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> nullServices;
    // Freed objects' and components' blocks; every object is freed into it before it goes.
    SceneRecycler recycler;
    // Scratch of FlushDestroyed and of copies being built, kept so steady play allocates none.
    std::vector<Component*> dyingScratch;
    std::vector<SceneObject*> deadScratch;
    std::vector<PendingComponent> buildScratch;
    FrameClock clock;
    double scaledTime = 0.0;
    double frameStartTime = 0.0;
    double now = 0.0;
    uint64_t frameNumber = 0;
    std::vector<std::unique_ptr<SceneObject>> objects;  // creation order
    std::vector<Component*> ordered;                    // live components, creation order
    unsigned orderedVersion = 0;                        // bumped when `ordered` changes
    struct Typed {
        unsigned version = ~0u;
        std::vector<Component*> components;
    };
    mutable std::unordered_map<std::type_index, Typed> typed;
    std::vector<Component*> removedComponents;
    std::vector<Routine*> routines;  // running routines; null entries are compacted
    bool destroyPending = false;
    bool reloadRequested = false;
    int loads = 0;
    uint64_t loadedAtFrame = 0;
    std::shared_ptr<const SceneAsset> source;
    std::vector<std::string> layerNames;
    std::unordered_map<std::type_index, void*> services;
    std::vector<SceneSystem*> systems;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    for (Component* c : ordered)
        if (auto* t = dynamic_cast<T*>(c))
            if (c->GetLifetime().Alive() && (includeInactive || c->Object().ActiveInHierarchy()))
                return t;
    return nullptr;
}

template <class T>
void Scene::FindComponents(std::vector<T*>& out, bool includeInactive) const {
    const auto is = +[](Component* c) { return dynamic_cast<T*>(c) != nullptr; };
    for (Component* c : OfType(typeid(T), is))
        if (c->GetLifetime().Alive() && (includeInactive || c->Object().ActiveInHierarchy()))
            out.push_back(static_cast<T*>(c));
}

}  // namespace to
