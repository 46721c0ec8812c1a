/*
 * Keeps a scene's objects and components from creation to release and drives their hooks each
 * frame. Destroying only ends lifetimes and marks; FlushDestroyed later runs the last hooks and
 * gives the memory to the recycler, so pointers held by a running loop stay usable until then.
 * Created components stand in `ordered` in the order they were created, which is also the order of
 * their hooks, and orderedVersion tells the cached type lists when that changes. Hooks run through
 * Guard, so one that throws ends alone, except for a failed allocation.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Guard.h"
#include "platform/scene/SceneAsset.h"

namespace to {

Scene::Scene() = default;

Scene::~Scene() {
    // Objects kept across loads go too. The flush runs their last hooks while the scene's members
    // still exist.
    for (auto& o : objects) MarkDestroyed(*o);
    FlushDestroyed();
    // A Routine that outlives the scene would otherwise call StopRoutine on it from its
    // destructor.
    for (Routine* r : routines)
        if (r) r->runner = nullptr;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> made = recycler.TakeObject();
    if (made)
        made->Reinit(std::move(name));
    else
        made = std::make_unique<SceneObject>(*this, std::move(name));
    recycler.Lend(made->lifetime);
    objects.push_back(std::move(made));
    SceneObject& o = *objects.back();
    if (parent) o.GetTransform().SetParent(&parent->GetTransform(), false);
    return o;
}

// Ends the lifetimes of the object, its components and its whole subtree at once, so Refs to them
// read empty from here on, while the memory stays until FlushDestroyed. An object already marked
// is skipped, so destroying it twice is harmless.
void Scene::MarkDestroyed(SceneObject& object) {
    if (object.destroyed) return;
    object.destroyed = true;
    object.lifetime.End();
    for (auto& c : object.components) c->lifetime.End();
    for (Transform* child : object.GetTransform().Children()) MarkDestroyed(child->Object());
    destroyPending = true;
}

void Scene::Free(std::unique_ptr<SceneObject> object) {
    // What the object's destructor would do, in its order, with the blocks kept for reuse.
    for (std::unique_ptr<Component>& c : object->components) recycler.Free(std::move(c));
    object->components.clear();
    object->GetTransform().Unlink();
    recycler.KeepObject(std::move(object));
}

std::vector<PendingComponent> Scene::TakeBuildList() {
    // Moving the scratch list out hands over its capacity; a nested build that asks meanwhile gets
    // an empty list of its own.
    std::vector<PendingComponent> list = std::move(buildScratch);
    buildScratch.clear();
    list.clear();
    return list;
}

void Scene::GiveBackBuildList(std::vector<PendingComponent>&& list) {
    // Of nested lists the roomiest is kept: with capacity 16 already back, a list of 64 replaces
    // it and one of 8 is dropped.
    if (list.capacity() > buildScratch.capacity()) buildScratch = std::move(list);
}

void Scene::Destroy(SceneObject& object) {
    MarkDestroyed(object);
}

void Scene::Destroy(Component& component) {
    // Keeps a component out of removedComponents when it is there already or when its object was
    // destroyed, since the object's flush covers it.
    if (!component.lifetime.Alive()) return;
    component.lifetime.End();
    removedComponents.push_back(&component);
    destroyPending = true;
}

// Names need not be unique: the live object created first wins.
SceneObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects)
        if (!o->destroyed && o->name == name) return o.get();
    return nullptr;
}

SceneObject* Scene::FindPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    // "/Root/Arm/Hand" gives the root "Root" and leaves "Arm/Hand" to FindChild. Without a slash,
    // the whole path is the root's name.
    std::string_view root = path.substr(0, slash);
    for (const auto& o : objects) {
        if (o->destroyed || o->GetTransform().Parent() || o->name != root) continue;
        if (slash == std::string_view::npos) return o.get();
        // A root without that child does not end the search, as a later root may share its name.
        if (SceneObject* found = o->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects)
        if (!o->destroyed && o->tag == tag) return o.get();
    return nullptr;
}

// Appends to `out` without clearing it, so the caller can gather several tags in one list.
void Scene::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    for (const auto& o : objects)
        if (!o->destroyed && o->tag == tag) out.push_back(o.get());
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects)
        if (!o->destroyed && !o->GetTransform().Parent()) out.push_back(o.get());
    return out;
}

size_t Scene::ObjectCount() const {
    return static_cast<size_t>(
        std::count_if(objects.begin(), objects.end(), [](auto& o) { return !o->destroyed; }));
}

void Scene::SetLayerNames(std::vector<std::string> names) {
    layerNames = std::move(names);
}

int Scene::LayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layerNames.size(); ++i)
        if (layerNames[i] == name) return static_cast<int>(i);
    return -1;
}

// The mark goes on the topmost parent because Reload looks at roots only; keeping a child
// therefore keeps its whole tree.
void Scene::KeepOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    root->keepOnLoad = true;
}

void Scene::RemoveSystem(SceneSystem& system) {
    std::erase(systems, &system);
}

// Only `type` is the key, so `is` has to be the same test on each call for a type. The list is
// rebuilt in place when components have come or gone since the last call, so a caller should not
// ask again for that type while walking it.
const std::vector<Component*>& Scene::OfType(std::type_index type, bool (*is)(Component*)) const {
    Typed& list = typed[type];
    if (list.version != orderedVersion) {
        list.components.clear();
        for (Component* c : ordered)
            if (is(c)) list.components.push_back(c);
        list.version = orderedVersion;
    }
    return list.components;
}

void Scene::Create(Component& c) {
    if (c.created) return;
    // Set before the hook, so a nested Create returns at once and OnActiveChanged already works
    // inside OnCreate.
    c.created = true;
    ordered.push_back(&c);
    ++orderedVersion;
    Guard(c, "OnCreate", [&] { c.OnCreate(); });
    // OnCreate may have destroyed or disabled the component, or enabled it through
    // OnActiveChanged; enabledCalled prevents a second OnEnable.
    if (c.lifetime.Alive() && c.IsActiveAndEnabled() && !c.enabledCalled) {
        c.enabledCalled = true;
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void Scene::OnActiveChanged(Component& c, bool nowActive) {
    // Earlier changes need no hook: Create reads the active state itself.
    if (!c.created) return;
    if (nowActive && !c.enabledCalled) {
        c.enabledCalled = true;
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!nowActive && c.enabledCalled) {
        // Changed before the hook, so a hook that toggles the component again sees the new state
        // and the calls stay paired.
        c.enabledCalled = false;
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Scene::Frame(float realDelta) {
    clock.Advance(realDelta);
    // The frame covers the game time from frameStartTime to scaledTime; RunRoutines places the
    // ends of waits within it.
    frameStartTime = scaledTime;
    scaledTime += clock.DeltaTime();
    now = scaledTime;
    ++frameNumber;

    // Components created during this frame start on the next one.
    size_t count = ordered.size();
    // By index, because a hook may create components and the growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        Component* c = ordered[i];
        if (!c->started && c->IsActiveAndEnabled()) {
            c->started = true;
            Guard(*c, "OnStart", [&] { c->OnStart(); });
        }
    }

    int steps = clock.PhysicsStepsDue();
    for (int s = 0; s < steps; ++s) {
        // The size is read afresh, but components created during this frame are not yet started
        // and are passed over.
        for (size_t i = 0; i < ordered.size(); ++i) {
            Component* c = ordered[i];
            if (c->started && c->IsActiveAndEnabled())
                Guard(*c, "OnPhysicsStep", [&] { c->OnPhysicsStep(); });
        }
        for (SceneSystem* sys : systems)
            Guard(sys->SystemName(), "PhysicsStep", {},
                  [&] { sys->PhysicsStep(FrameClock::kFixedStep); });
    }
    for (SceneSystem* sys : systems)
        Guard(sys->SystemName(), "AfterPhysics", {}, [&] { sys->AfterPhysics(); });

    count = ordered.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = ordered[i];
        if (c->started && c->IsActiveAndEnabled()) Guard(*c, "OnFrame", [&] { c->OnFrame(); });
    }

    // Routines run after OnFrame, and what they or the hooks destroyed is flushed in the same
    // frame. A requested reload waits until here, when none of the hooks called above is still
    // running.
    RunRoutines();
    FlushDestroyed();
    if (reloadRequested) Reload();
    for (SceneSystem* sys : systems)
        Guard(sys->SystemName(), "AfterFrame", {}, [&] { sys->AfterFrame(); });
}

void Scene::StartRoutine(Routine& r) {
    if (r.Done()) return;
    // Set before resuming, because the waits read the scene's clocks through it.
    r.handle.promise().scene = this;
    if (r.runner != this) {
        if (r.runner) r.runner->StopRoutine(r);
        r.runner = this;
        routines.push_back(&r);
    }
    // Resumes whatever wait is pending, so starting a routine that is already listed cuts its wait
    // short.
    r.handle.resume();
    if (r.handle && r.handle.done()) StopRoutine(r);
}

void Scene::StopRoutine(Routine& r) {
    if (r.runner != this) return;
    for (Routine*& slot : routines)
        if (slot == &r) slot = nullptr;
    r.runner = nullptr;
}

void Scene::RebindRoutine(Routine& from, Routine& to) {
    for (Routine*& slot : routines)
        if (slot == &from) slot = &to;
}

void Scene::RunRoutines() {
    // A wait ends when its clock (scaled, or unscaled for real-time waits) reaches it; the small
    // tolerance keeps a wait that equals a whole number of frames from slipping a frame on
    // rounding.
    constexpr double kTolerance = 1e-6;
    // Routines started during the pass land beyond this count and are first looked at next frame.
    size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        Routine* r = routines[i];
        if (!r) continue;
        const Routine::promise_type& p = r->handle.promise();
        const double reached = p.realTime ? clock.RealTimeSinceStart() : scaledTime;
        // Both conditions must hold: a wait of 0 seconds begun in frame 7 has its time reached at
        // once but still resumes no earlier than frame 8.
        if (frameNumber < p.resumeFrame || reached + kTolerance < p.resumeAt) continue;
        {
            // Resumed at the instant its wait ended: inside this frame, or in the one before for a
            // wait that ended in the frame it began. A chain of waits shorter than the frames
            // would fall ever further behind; it is held within a long frame of the present.
            const double ended =
                std::clamp(p.resumeAt, frameStartTime - FrameClock::kMaxDelta, scaledTime);
            // A real-time wait ends on the other clock, so its resumeAt would mean nothing as game
            // time; it gets the frame's own time.
            InstantScope at(*this, p.realTime ? scaledTime : ended);
            r->handle.resume();
        }
        // The routine may have stopped or destroyed itself; re-read the slot.
        if (routines[i] == r && r->handle.done()) StopRoutine(*r);
    }
    std::erase(routines, nullptr);
}

void Scene::FlushDestroyed() {
    // Hooks run here may destroy more; each pass handles only what was marked before it.
    while (destroyPending) {
        // Cleared before the lists are gathered, so anything a hook destroys raises it again and
        // brings another pass.
        destroyPending = false;
        // Taken, not borrowed: a hook below that somehow flushes again gets lists of its own.
        std::vector<Component*> dying = std::move(dyingScratch);
        std::vector<SceneObject*> dead = std::move(deadScratch);
        dying.clear();
        dead.clear();
        for (Component* c : removedComponents)
            if (!c->owner->destroyed) dying.push_back(c);
        removedComponents.clear();
        for (auto& o : objects)
            if (o->destroyed && !o->flushing) {
                // Tells objects gathered in this pass from those a hook marks later, which must
                // not be freed before their own hooks have run.
                o->flushing = true;
                dead.push_back(o.get());
                for (auto& c : o->components) dying.push_back(c.get());
            }
        for (Component* c : dying) {
            c->dying = true;
            // OnDisable goes only to a component whose OnEnable was called, and OnDestroy only to
            // one that was created.
            if (c->enabledCalled) {
                c->enabledCalled = false;
                Guard(*c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->created) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        // After the hooks and before any memory goes, so neither `ordered` nor a list from a new
        // OfType call holds a freed component.
        std::erase_if(ordered, [](Component* c) { return c->dying; });
        ++orderedVersion;
        for (Component* c : dying)
            if (!c->owner->destroyed) {
                auto& owned = c->owner->components;
                auto it = std::find_if(owned.begin(), owned.end(),
                                       [c](auto& candidate) { return candidate.get() == c; });
                if (it == owned.end()) continue;
                std::unique_ptr<Component> freed = std::move(*it);
                owned.erase(it);
                recycler.Free(std::move(freed));
            }
        // Unlink first so that no destructor walks a sibling that is already gone.
        for (SceneObject* o : dead) o->GetTransform().Unlink();
        for (auto& o : objects)
            if (o->flushing) Free(std::move(o));
        std::erase(objects, nullptr);
        // Given back for their capacity, so later flushes need not allocate again.
        dyingScratch = std::move(dying);
        deadScratch = std::move(dead);
    }
}

bool Scene::Load(std::string* error) {
    if (!source) {
        if (error) *error = "no scene source";
        return false;
    }
    // A failure returns before the count, the frame mark and the listeners, so these reflect
    // successful loads only.
    if (!source->Instantiate(*this, error)) return false;
    ++loads;
    loadedAtFrame = frameNumber;
    SceneLoaded.Each([](const auto& listener) { Guard("Scene", "SceneLoaded", {}, listener); });
    return true;
}

void Scene::Reload() {
    // Cleared first, so a request made by a hook or listener during this reload is kept for a
    // later frame.
    reloadRequested = false;
    for (auto& o : objects)
        if (!o->destroyed && !o->GetTransform().Parent() && !o->keepOnLoad) MarkDestroyed(*o);
    // The old objects run their last hooks and are released before the source builds new ones.
    FlushDestroyed();
    std::string error;
    if (!Load(&error)) LogError("scene reload failed: %s", error.c_str());
}

void Scene::Quit() {
    // The size is read each time, so components created by an OnQuit hook are told as well.
    for (size_t i = 0; i < ordered.size(); ++i) {
        Component* c = ordered[i];
        if (c->lifetime.Alive()) Guard(*c, "OnQuit", [&] { c->OnQuit(); });
    }
}

}  // namespace to
