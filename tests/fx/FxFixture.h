// A scene with the presentation components and the interface and render ones they sit beside,
// a recording audio device, over a fresh player-data registry for every test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/RegistryFixture.h"
#include "fx/FxComponents.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "round/Game.h"

namespace to {

class FxFixture : public RegistryFixture {
  protected:
    FxFixture() {
        RegisterFxComponents(registry);
        registry.Register<Image>();
        registry.Register<Text>();
        registry.Register<RectTransform>();
        registry.Register<MeshRenderer>();
        registry.Register<SpriteRenderer>();
        registry.Register<ParticleEffect>();
        registry.Register<RenderSettings>();
        scene.Provide<AudioDevice>(&audio);
    }

    // Loads a scene file given as text into `scene`; fails the test on any error.
    void Load(const std::string& json) {
        std::string error;
        auto asset = SceneLoader(registry).LoadText(json, "fx.json", &error);
        ASSERT_TRUE(asset) << error;
        scene.SetSource(asset);
        ASSERT_TRUE(scene.Load(&error)) << error;
    }

    // Runs n frames of dt seconds each.
    void Step(int n, float dt) {
        for (int i = 0; i < n; ++i) scene.Frame(dt);
    }

    // A round controller that is only the door to the round values: attached without its
    // hooks, so it neither wants a menu nor runs a round.
    Game& RoundValues() {
        if (!game) {
            SceneObject& o = scene.CreateObject("Game");
            game = static_cast<Game*>(&o.Attach(std::make_unique<Game>(), false));
        }
        return *game;
    }

    template <class T>
    T& On(const char* objectName) {
        SceneObject* o = scene.Find(objectName);
        EXPECT_NE(o, nullptr) << objectName;
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << objectName;
        return *c;
    }

    ComponentRegistry registry;
    NullAudioDevice audio;  // outlives the scene, whose players remove themselves from it
    Scene scene;
    Game* game = nullptr;
};

// Component-wise comparison with a readable failure.
inline ::testing::AssertionResult Near(const Color& actual, const Color& expected,
                                       float tolerance = 1e-3f) {
    if (ApproxEqual(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
           << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
           << expected.a << ")";
}

}  // namespace to
