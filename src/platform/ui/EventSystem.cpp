#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldPicker.h"

namespace to {

namespace {

bool Usable(const Component& c) {
    return c.GetLifetime().Alive() && c.Enabled();
}

bool CatchesPointer(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (!Usable(*c)) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget)
            return true;
        if (const auto* text = dynamic_cast<const Text*>(c.get()); text && text->raycastTarget)
            return true;
    }
    return false;
}

// A backdrop catches presses and drags but does not cover the world beneath it.
bool IsBackdrop(const SceneObject& object) {
    const auto* image = object.GetComponent<Image>();
    return image && image->backdrop;
}

UiRect Intersect(const UiRect& a, const UiRect& b) {
    glm::vec2 low = glm::max(a.Min(), b.Min());
    // Holding high at or above low makes disjoint rectangles give a zero size, not a negative one:
    // x ranges 0 to 10 and 20 to 30 give low 20, high 20, width 0.
    glm::vec2 high = glm::max(glm::min(a.Max(), b.Max()), low);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

EventSystem::EventSystem(Scene& sceneIn) : scene(&sceneIn) {
    canvases.reserve(8);
    receivers.reserve(8);
}

// The clip is passed by value, so narrowing it for this object's children leaves its siblings'
// clip alone, while best is one reference shared by the whole walk. An inactive object returns
// before its children are visited, which hides the entire subtree from the pointer.
void EventSystem::HitObject(const SceneObject& object, glm::vec2 pixel, Clip clip,
                            SceneObject*& best) const {
    if (object.IsDestroyed() || !object.ActiveSelf()) return;
    // The pointer passes through canvases in the world: their elements have no screen rectangle.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->InWorld()) return;
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        const bool catches = CatchesPointer(object);
        const bool clips = RectMask::Clips(object);
        if (catches || clips) {
            const UiRect screen = rect->ScreenRect();
            if (catches && screen.Contains(pixel) && (!clip.on || clip.rect.Contains(pixel)))
                best = const_cast<SceneObject*>(&object);
            if (clips) {
                clip.rect = clip.on ? Intersect(clip.rect, screen) : screen;
                clip.on = true;
                // Nothing below a window can be hit outside it: a long list off the pointer
                // costs nothing.
                if (!clip.rect.Contains(pixel)) return;
            }
        }
    }
    // Later children draw over earlier ones, so a later hit replaces an earlier one.
    for (const Transform* child : object.GetTransform().Children())
        HitObject(child->Object(), pixel, clip, best);
}

SceneObject* EventSystem::Raycast(glm::vec2 pixel) const {
    canvases.clear();
    scene->FindComponents<Canvas>(canvases);
    // Insertion sort keeps creation order among equal sort orders and never allocates.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j - 1]->sortOrder > canvases[j]->sortOrder; --j)
            std::swap(canvases[j - 1], canvases[j]);
    // Carried from canvas to canvas, so a hit in a later one replaces a hit below it, and a miss
    // leaves the earlier hit standing.
    SceneObject* best = nullptr;
    for (const Canvas* c : canvases) {
        if (!c->Enabled()) continue;
        // A canvas inside another one is part of that one's tree.
        const SceneObject* parent = c->Object().Parent();
        if (parent && Canvas::Of(*parent)) continue;
        HitObject(c->Object(), pixel, Clip{}, best);
    }
    return best;
}

// A disabled handler does not stop the climb, so the event passes to the next usable one above. A
// null hit gives null.
template <class Handler>
SceneObject* EventSystem::HandlerAbove(SceneObject* hit) const {
    for (SceneObject* o = hit; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (Usable(*c) && dynamic_cast<Handler*>(c.get())) return o;
    return nullptr;
}

template <class Handler>
void EventSystem::Send(SceneObject* target, void (Handler::*hook)(const PointerEventData&),
                       const char* hookName) {
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return;
    // Collected first: a receiver may add or remove components while it handles the event.
    receivers.clear();
    for (const auto& c : target->Components())
        if (Usable(*c) && dynamic_cast<Handler*>(c.get())) receivers.push_back(c.get());
    for (Component* c : receivers)
        if (Usable(*c) && c->Object().ActiveInHierarchy())
            Guard(*c, hookName, [&] { (dynamic_cast<Handler*>(c)->*hook)(event); });
}

// The delta is measured from lastEventPosition, so during movement and release callers must update
// that only after this call; the other order would make every delta zero. The press does set it
// first, because a press has no movement to report.
void EventSystem::FillEvent(glm::vec2 position, SceneObject* hit) {
    event.position = position;
    event.delta = position - lastEventPosition;
    event.hit = hit;
    event.pressTarget = pressTarget.Get();
    event.dragging = dragging;
}

bool EventSystem::IsPointerOverInterface() const {
    const Input* input = scene->Get<Input>();
    if (!input || !(input->PointerPresent() || input->PrimaryHeld())) return false;
    return CoversWorld(Raycast(input->PointerPosition()));
}

bool EventSystem::CoversWorld(const SceneObject* hit) {
    return hit && !IsBackdrop(*hit);
}

void EventSystem::Notify(const Ref<SceneObject>& target, void (PointerReceiver::*call)(),
                         const char* what) {
    // A receiver may add components, destroy its object or end the press; re-check each time.
    for (size_t i = 0;; ++i) {
        SceneObject* o = target.Get();
        if (!o || i >= o->Components().size()) return;
        Component* c = o->Components()[i].get();
        auto* receiver = dynamic_cast<PointerReceiver*>(c);
        if (receiver && c->IsActiveAndEnabled()) Guard(*c, what, [&] { (receiver->*call)(); });
    }
}

void EventSystem::AfterPhysics() {
    const Input* input = scene->Get<Input>();
    if (!input) return;
    const glm::vec2 pos = input->PointerPosition();
    const bool present = input->PointerPresent() || input->PrimaryHeld() || input->PrimaryDown() ||
                         input->PrimaryUp();
    // The one hit test of the frame: the interface first, and the world only where no element
    // covers it.
    SceneObject* hit = present ? Raycast(pos) : nullptr;
    const Ref<SceneObject> world(
        present && picker && !CoversWorld(hit) ? picker->Pick(pos, input->ScreenSize()) : nullptr);

    if (world.Get() != worldHover.Get()) {
        const Ref<SceneObject> left = worldHover;
        worldHover = world;
        Notify(left, &PointerReceiver::OnPointerExit, "OnPointerExit");
        Notify(world, &PointerReceiver::OnPointerEnter, "OnPointerEnter");
    }
    SceneObject* hover = HandlerAbove<PointerHandler>(hit);
    if (hover != hoverTarget.Get()) {
        FillEvent(pos, hit);
        event.delta = glm::vec2(0.0f);
        Send(hoverTarget.Get(), &PointerHandler::OnPointerExit, "OnPointerExit");
        hoverTarget = Ref<SceneObject>(hover);
        Send(hover, &PointerHandler::OnPointerEnter, "OnPointerEnter");
    }

    if (input->PrimaryDown()) {
        // What a press sets going starts at the instant of the press.
        Scene::InstantScope at(*scene, scene->InFrame(input->PressInstant()));
        // A press whose release never arrived ends quietly before the new one.
        if (pressing && dragging) {
            FillEvent(pos, hit);
            Send(dragTarget.Get(), &DragHandler::OnEndDrag, "OnEndDrag");
        }
        pressing = true;
        dragging = false;
        worldPress = world;
        Notify(worldPress, &PointerReceiver::OnPointerDown, "OnPointerDown");
        pressTarget = Ref<SceneObject>(HandlerAbove<PointerHandler>(hit));
        dragTarget = Ref<SceneObject>(HandlerAbove<DragHandler>(hit));
        event.pressPosition = pos;
        lastEventPosition = pos;
        FillEvent(pos, hit);
        Send(pressTarget.Get(), &PointerHandler::OnPointerDown, "OnPointerDown");
    }
    if (!pressing) return;

    // Movement first, then the release: a press that travels far and lifts within one frame is
    // still a drag, not a click.
    const glm::vec2 travel = pos - event.pressPosition;
    const float threshold = static_cast<float>(dragThreshold);
    if (!dragging && dragTarget && travel != glm::vec2(0.0f) &&
        glm::dot(travel, travel) >= threshold * threshold) {
        dragging = true;
        FillEvent(pos, hit);
        lastEventPosition = pos;
        Send(dragTarget.Get(), &DragHandler::OnBeginDrag, "OnBeginDrag");
        Send(dragTarget.Get(), &DragHandler::OnDrag, "OnDrag");
    } else if (dragging && pos != lastEventPosition) {
        FillEvent(pos, hit);
        lastEventPosition = pos;
        Send(dragTarget.Get(), &DragHandler::OnDrag, "OnDrag");
    }

    if (!input->PrimaryHeld()) {
        // A click acts at the instant of its release, whatever frame it is read in.
        Scene::InstantScope at(*scene, scene->InFrame(input->ReleaseInstant()));
        Release(pos, hit, world);
    }
}

// The same rule for both: the press target hears the release wherever it is, and a click
// when the release is over it and no drag began.
void EventSystem::Release(glm::vec2 pos, SceneObject* hit, const Ref<SceneObject>& world) {
    const Ref<SceneObject> released = worldPress;
    worldPress.Reset();
    Notify(released, &PointerReceiver::OnPointerUp, "OnPointerUp");
    if (!dragging && released && released == world)
        Notify(released, &PointerReceiver::OnPointerUpAsButton, "OnPointerUpAsButton");

    FillEvent(pos, hit);
    lastEventPosition = pos;
    SceneObject* pressed = pressTarget.Get();
    Send(pressed, &PointerHandler::OnPointerUp, "OnPointerUp");
    if (!dragging && pressed && HandlerAbove<PointerHandler>(hit) == pressed)
        Send(pressed, &PointerHandler::OnPointerClick, "OnPointerClick");
    if (dragging) Send(dragTarget.Get(), &DragHandler::OnEndDrag, "OnEndDrag");
    pressing = false;
    dragging = false;
    pressTarget.Reset();
    dragTarget.Reset();
}

}  // namespace to
