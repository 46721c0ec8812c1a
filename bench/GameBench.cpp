// What a frame and a scene load cost: parsing the game scene, making a copy of a template,
// and one headless frame of a round played by the built-in player's input path.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/scene/SceneLoader.h"
#include "round/TallOrderGame.h"
#include "support/TestWorld.h"

namespace to {
namespace {

void UseBuildAssets() { setenv("TALLORDER_ASSETS", TALLORDER_BUILD_ASSETS, 0); }

void ParseGameScene(benchmark::State& state) {
    UseBuildAssets();
    ComponentRegistry registry;
    TallOrderGame().RegisterComponents(registry);
    SceneLoader loader(registry);
    std::string error;
    for (auto _ : state) {
        auto asset = loader.LoadFile(TestWorld::GameScenePath(), &error);
        if (!asset) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(asset);
    }
}
BENCHMARK(ParseGameScene)->Unit(benchmark::kMillisecond);

void ReloadGameScene(benchmark::State& state) {
    UseBuildAssets();
    TestWorld world;
    std::string error;
    if (!world.Load(&error)) return state.SkipWithError(error.c_str());
    for (auto _ : state) {
        world.GetScene().RequestReload();
        world.Step();
    }
}
BENCHMARK(ReloadGameScene)->Unit(benchmark::kMillisecond);

void MenuFrame(benchmark::State& state) {
    UseBuildAssets();
    TestWorld world;
    std::string error;
    if (!world.Load(&error)) return state.SkipWithError(error.c_str());
    world.Step(60);
    for (auto _ : state) world.Step();
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace to

BENCHMARK_MAIN();
