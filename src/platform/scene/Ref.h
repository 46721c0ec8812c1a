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
            alive = target->GetLifetime().Watch();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr(other.Get()), alive(other.Watch()) {
        if (!ptr) alive.reset();
    }

    T* Get() const { return alive.expired() ? nullptr : ptr; }
    // Reaching through an empty handle is the caller's mistake: test it first, or use Get.
    T* operator->() const {
        T* target = Get();
        TO_ASSERT(target != nullptr);
        return target;
    }
    T& operator*() const {
        T* target = Get();
        TO_ASSERT(target != nullptr);
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        ptr = nullptr;
        alive.reset();
    }
    std::weak_ptr<char> Watch() const { return alive; }

  private:
    T* ptr = nullptr;
    std::weak_ptr<char> alive;
};

}  // namespace to
