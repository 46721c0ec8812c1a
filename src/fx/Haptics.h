// Short buzzes for what the player should feel as well as see: a perfect landing and a knock.
// They go to the phone's vibration motor unless the player switched vibration off.
#pragma once

namespace to {

class Scene;

class Haptics {
  public:
    static constexpr int kPerfectMs = 20;
    static constexpr int kKnockMs = 60;

    // Nothing happens when the switch is off or the scene has no platform bridge.
    static void Buzz(const Scene& scene, int milliseconds);
    static bool Enabled();
};

}  // namespace to
