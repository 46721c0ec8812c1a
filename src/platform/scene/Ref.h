// Ref<T>: a weak handle to a scene object or component that reads empty once its target is gone.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/Assert.h"
#include "platform/scene/Lifetime.h"

namespace to {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T must offer `const Lifetime& GetLifetime() const` (SceneObject and Component do).
    Ref(T* target) {
        if (target && target->GetLifetime().Alive()) {
            ptr = target;
            const std::shared_ptr<LifetimeToken>& watched = target->GetLifetime().Watch();
            alive = watched;
            token = watched.get();
            generation = watched->generation;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr(other.Get()) {
        if (ptr) {
            alive = other.Watch();
            token = other.WatchedToken();
            generation = other.WatchedGeneration();
        }
    }

    // A token still held (by its target, or by the scene for a later target) is read for its
    // generation; once nobody holds it, the scene is gone and so is the target.
    T* Get() const { return alive.expired() || token->generation != generation ? nullptr : ptr; }
    // Reaching through an empty handle is the caller's mistake: test it first, or use Get.
    T* operator->() const {
        T* target = Get();
        TO_ASSERT(target != nullptr, "the handle is empty or its target was destroyed");
        return target;
    }
    T& operator*() const {
        T* target = Get();
        TO_ASSERT(target != nullptr, "the handle is empty or its target was destroyed");
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        ptr = nullptr;
        alive.reset();
        token = nullptr;
        generation = 0;
    }
    const std::weak_ptr<LifetimeToken>& Watch() const { return alive; }
    const LifetimeToken* WatchedToken() const { return token; }
    uint32_t WatchedGeneration() const { return generation; }

  private:
    T* ptr = nullptr;
    std::weak_ptr<LifetimeToken> alive;
    const LifetimeToken* token = nullptr;  // what `alive` watches, read only while it lives
    uint32_t generation = 0;
};

}  // namespace to
