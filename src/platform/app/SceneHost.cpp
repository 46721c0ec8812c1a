#include "platform/app/SceneHost.h"

#include "platform/app/AppDelegate.h"
#include "platform/app/Backend.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

Scene& Provided(Scene& scene, const Services& lent) {
#define TO_PROVIDE_SERVICE(Type, member) \
    if (lent.member) scene.Provide<Type>(lent.member);
    TO_SERVICES(TO_PROVIDE_SERVICE)
#undef TO_PROVIDE_SERVICE
    return scene;
}

}  // namespace

// A service nobody lent is the scene's stand-in, asked for once here rather than every frame.
SceneHost::SceneHost(const Services& lent, AppDelegate* delegate)
    : game(delegate),
      input(Provided(world.GetScene(), lent).Service<Input>()),
      ads(world.GetScene().Service<VideoAdService>()),
      audio(world.GetScene().Service<AudioDevice>()) {}

void SceneHost::Frame(float dt) {
    ads.Update(dt);
    video = ads.IsShowing();
    audio.SetPaused(video);
    Scene& scene = GetScene();
    if (video) {
        if (input.PrimaryDown()) ads.HandlePointer(input.PointerPosition(), input.ScreenSize());
    } else {
        if (game) Guard("AppDelegate", "BeforeFrame", {}, [&] { game->BeforeFrame(scene); });
        scene.Frame(dt);
        if (game) Guard("AppDelegate", "AfterFrame", {}, [&] { game->AfterFrame(scene); });
    }
    audio.Update(dt);
}

void SceneHost::Draw(Backend& backend) {
    // A video covers the whole screen; without one, a scene that reloaded at the end of this
    // frame is left undrawn and the window keeps the last frame until the next has set it up.
    if (!video && !GetScene().FramedSinceLoad()) return;
    if (!video) return backend.Render(GetScene(), nullptr, nullptr);
    struct Overlay {
        const VideoAdService* ads;
        glm::ivec2 screen;
    } overlay{&ads, input.ScreenSize()};
    backend.Render(
        GetScene(),
        [](OverlayPainter& painter, void* user) {
            auto* o = static_cast<const Overlay*>(user);
            o->ads->DrawOverlay(painter, o->screen);
        },
        &overlay);
}

void SceneHost::Pause() {
    audio.SetPaused(true);
}

}  // namespace to
