#include "platform/render/CanvasFitter.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace to {

void CanvasFitter::AfterPhysics() {
    Camera* camera = Camera::Main(scene);
    if (!camera) return;
    // The camera takes the screen's shape before the components' frame, so that what sizes its
    // view from the aspect (and a headless run, which draws nothing) sees this frame's screen.
    if (const Input* input = scene.Get<Input>()) {
        const glm::ivec2 screen = input->ScreenSize();
        if (screen.x > 0 && screen.y > 0) camera->SetAspect(float(screen.x) / float(screen.y));
    }
    canvases.clear();
    scene.FindComponents(canvases);
    for (Canvas* canvas : canvases)
        if (canvas->Object().Parent() == &camera->Object())
            canvas->FitToView(2.0f * camera->orthographicSize);
}

}  // namespace to
