// The scene as a player's device runs it: the scene and its systems, the services lent to it
// in one place, and one frame with every rule of the player's frame. The app's loop, the test
// world and the benchmarks all step it, so a test runs the frame the player runs. A frame never
// blocks: a loop of its own or a host calling back once per display refresh can drive it.
#pragma once

#include "platform/app/SceneWorld.h"
#include "platform/app/Services.h"

namespace to {

class AppDelegate;
class Backend;
class Scene;

class SceneHost {
  public:
    // Provides every service set in `lent` to the scene; `game` (may be null) gets the frame's
    // hooks. Both must outlive the host.
    explicit SceneHost(const Services& lent, AppDelegate* game = nullptr);
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    Scene& GetScene() { return world.GetScene(); }
    SceneWorld& World() { return world; }

    // One frame after this frame's input was read: the ad service's answers, then either the
    // video (while one covers the screen the scene waits, hears nothing, and the pointer is the
    // video's) or the game's hooks around the scene's frame; then the audio.
    void Frame(float dt);
    // Draws the scene and, when the last frame was the video's, the video over it; then presents.
    void Draw(Backend& backend);
    // The device is in the background: nothing runs and nothing is heard until the next Frame.
    void Pause();

  private:
    SceneWorld world;
    AppDelegate* game;
    Input& input;
    VideoAdService& ads;
    AudioDevice& audio;
    // Whether the last frame belonged to a video: a video the scene started in its frame is
    // drawn from the next one, when it first has the screen.
    bool video = false;
};

}  // namespace to
