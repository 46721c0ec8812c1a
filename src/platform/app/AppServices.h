// The device-level services the app creates once and shares with the scene and the game.
#pragma once

#include "platform/app/AppOptions.h"

namespace to {

class AndroidBridge;
class AudioDevice;
class Clock;
class Input;
class KeyValueStore;
class Random;
class Scene;
class VideoAdService;

struct AppServices {
    const AppOptions* options = nullptr;
    Scene* scene = nullptr;
    Input* input = nullptr;
    KeyValueStore* store = nullptr;
    const Clock* clock = nullptr;
    Random* random = nullptr;
    AudioDevice* audio = nullptr;
    VideoAdService* ads = nullptr;
    AndroidBridge* android = nullptr;
};

}  // namespace to
