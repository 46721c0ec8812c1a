/*
 * Fits each canvas parented directly to the main camera's object to the full visible height, twice
 * orthographicSize; without a main camera nothing is resized.
 */
#include "platform/render/CanvasFitter.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace to {

void CanvasFitter::AfterPhysics() {
    Camera* camera = Camera::Main(scene);
    if (!camera) return;
    canvases.clear();
    scene.FindComponents(canvases);
    for (Canvas* canvas : canvases)
        if (canvas->Object().Parent() == &camera->Object())
            canvas->FitToView(2.0f * camera->orthographicSize);
}

}  // namespace to
