// The blocks of freed scene objects and components, and the tokens their Refs watched, kept by
// one scene so that copies it makes and frees as it plays reuse them instead of the allocator.
#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Lifetime.h"

namespace to {

class Component;
class SceneObject;

class SceneRecycler {
  public:
    SceneRecycler() = default;
    SceneRecycler(const SceneRecycler&) = delete;
    SceneRecycler& operator=(const SceneRecycler&) = delete;
    ~SceneRecycler();

    // A new component of the entry's type, constructed in a freed block of that type when one
    // is kept: the same object a fresh allocation would hold.
    std::unique_ptr<Component> Make(const ComponentRegistry::Entry& entry);
    // Frees the component at once. Of a type Make builds, it is kept whole when it resets
    // itself for reuse (Component::ResetForReuse), and otherwise destroyed with its block kept.
    void Free(std::unique_ptr<Component> component);

    // A freed object to build a new one in, or null; the scene resets it before use.
    std::unique_ptr<SceneObject> TakeObject();
    // Keeps an object whose components are freed and whose links are cut.
    void KeepObject(std::unique_ptr<SceneObject> object);

    // Lets a life take a kept token at its first watch, and takes back the token of one that
    // ended.
    void Lend(Lifetime& lifetime);
    void Keep(Lifetime& lifetime);

  private:
    struct Kind {
        const std::type_info* type;
        std::vector<void*> blocks;
        std::vector<std::unique_ptr<Component>> reset;  // alive, as new, first handed out
    };
    Kind* Find(const std::type_info& type);

    std::vector<Kind> kinds;
    std::vector<std::unique_ptr<SceneObject>> objects;
    size_t componentRoom = 0;  // the most any kept object had room for
    size_t childRoom = 0;
    std::vector<std::shared_ptr<LifetimeToken>> tokens;
};

}  // namespace to
