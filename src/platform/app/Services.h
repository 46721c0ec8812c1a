// The services the engine lends every scene, declared in one list: a row here is all a new
// service needs before whoever makes it sets its member. The host provides each one that is set
// to the scene; components and the game's delegate ask the scene for them (Service<T>, Get<T>).
#pragma once

#include "platform/ads/VideoAdService.h"
#include "platform/android/AndroidBridge.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Random.h"
#include "platform/core/ReferenceScreen.h"
#include "platform/input/Input.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshLibrary.h"
#include "platform/store/Clock.h"
#include "platform/store/KeyValueStore.h"

// X(type, member): the type the scene is asked for and the member that lends it.
#define TO_SERVICES(X)            \
    X(Input, input)               \
    X(Random, random)             \
    X(ReferenceScreen, reference) \
    X(MaterialLibrary, materials) \
    X(MeshLibrary, meshes)        \
    X(AudioDevice, audio)         \
    X(VideoAdService, ads)        \
    X(AndroidBridge, android)     \
    X(KeyValueStore, store)       \
    X(Clock, clock)

namespace to {

// Lent, never owned: the maker keeps each service alive until the host that was given it is gone.
struct Services {
#define TO_SERVICE_MEMBER(Type, member) Type* member = nullptr;
    TO_SERVICES(TO_SERVICE_MEMBER)
#undef TO_SERVICE_MEMBER
};

}  // namespace to
