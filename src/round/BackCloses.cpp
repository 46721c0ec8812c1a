/*
 * Closes a window by message or by hiding it, and finds the one on top.
 */
#include "round/BackCloses.h"

#include <vector>

#include "platform/scene/Scene.h"

namespace to {

void BackCloses::Close() {
    if (message.empty()) {
        Object().SetActive(false);
        return;
    }
    SceneObject& to = target ? *target : Object();
    to.SendMessage(message, true);
}

BackCloses* BackCloses::Topmost(const Scene& scene) {
    std::vector<BackCloses*> shown;
    scene.FindComponents(shown);
    BackCloses* top = nullptr;
    // A later enabled window replaces an earlier one; with none enabled the result stays null.
    for (BackCloses* window : shown)
        if (window->Enabled()) top = window;
    return top;
}

}  // namespace to
