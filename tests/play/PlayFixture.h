// A small code-built scene for the stacking-play tests: fresh player data, a seeded random
// source and the input state, stepped at a fixed frame delta.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "audio/AudioComponents.h"
#include "data/RegistryFixture.h"
#include "fx/FxComponents.h"
#include "platform/app/PlatformComponents.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/PlatformAudioComponents.h"
#include "platform/core/Curve.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiComponents.h"
#include "play/PlayComponents.h"
#include "round/RoundComponents.h"

namespace to {

class PlayFixture : public RegistryFixture {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        RegistryFixture::SetUp();
        scene.Provide<Random>(&random);
        scene.Provide<Input>(&input);
        scene.Provide<AudioDevice>(&audio);
        scene.Provide<PhysicsWorld>(&physics);
        scene.AddSystem(physics);
        scene.SetLayerNames({"Default", "box", "stack", "coin", "character"});
    }
    void TearDown() override {
        scene.RemoveSystem(physics);
        RegistryFixture::TearDown();
    }

    // Creates the objects of a scene-file snippet in the scene; the test fails on a bad one.
    void Load(const std::string& json) {
        RegisterPlatformComponents(registry);
        RegisterPhysicsComponents(registry);
        RegisterPlatformAudioComponents(registry);
        RegisterRenderComponents(registry);
        RegisterUiComponents(registry);
        RegisterFxComponents(registry);
        RegisterAudioComponents(registry);
        RegisterPlayComponents(registry);
        RegisterRoundComponents(registry);
        std::string error;
        auto asset = SceneLoader(registry).LoadText(json, "play.json", &error);
        ASSERT_TRUE(asset) << error;
        scene.SetSource(asset);
        ASSERT_TRUE(scene.Load(&error)) << error;
    }
    template <class T>
    T& Get(const char* objectName) {
        SceneObject* o = scene.Find(objectName);
        EXPECT_TRUE(o) << objectName;
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_TRUE(c) << objectName;
        return *c;
    }

    // An object placed before its components are added, so their OnCreate sees the position.
    SceneObject& Place(const char* name, glm::vec3 position, SceneObject* parent = nullptr) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        return o;
    }

    void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) {
            input.BeginFrame();
            scene.Frame(dt);
        }
    }
    // A tap in the next frame.
    void Tap() {
        input.BeginFrame();
        input.PressPrimary({540.0f, 960.0f});
        scene.Frame(kDt);
        input.ReleasePrimary({540.0f, 960.0f});
    }

    // How often a clip was started, by name; clips the test tree lacks count too.
    int Played(std::string_view clip) const {
        int n = 0;
        for (const auto& p : audio.Plays()) n += p.clip == clip ? 1 : 0;
        return n;
    }

    static Curve Linear() {
        Curve c;
        c.AddKey(0.0f, 0.0f, 1.0f, 1.0f);
        c.AddKey(1.0f, 1.0f, 1.0f, 1.0f);
        return c;
    }

    // The services outlive the scene that points at them.
    Random random{7};
    Input input;
    NullAudioDevice audio;
    PhysicsWorld physics;
    ComponentRegistry registry;
    Scene scene;
};

}  // namespace to
