// Marks a window that the back key closes while it is shown: the store view, the PAUSED panel,
// the requirement window. The menu controller asks for the top-most shown one before the back
// key does anything else.
#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class Scene;

class BackCloses final : public Component {
    TO_COMPONENT(BackCloses)
  public:
    // Sent to `target` (this object when unset) to close the window, for windows that do more
    // than hide when they close; without a message the window's object is simply hidden.
    std::string message;
    Ref<SceneObject> target;

    void Fields(FieldVisitor& f) override {
        f("message", message);
        f("target", target);
    }

    void Close();

    // The shown window drawn over the others (the last one in the scene's order), or null.
    static BackCloses* Topmost(const Scene& scene);
};

}  // namespace to
