// What a frame and a scene load cost: parsing the game scene, making a copy of a template,
// and one headless frame of a round played by the built-in player's input path.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "autoplay/AutoPlayer.h"

#include "platform/scene/SceneLoader.h"
#include "round/TallOrderGame.h"
#include "support/TestWorld.h"

// Counts heap allocations so a benchmark can report how many a frame makes.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The library's own delete would do; these pair with the counting new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
    long frames = 0;
    long before = allocations.load();
    for (auto _ : state) {
        world.Step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);

// A frame of a round in steady play: the built-in player lands every box. Reports the heap
// allocations per frame next to the time (boxes, coins and bursts are made as they come).
void RoundFrame(benchmark::State& state) {
    UseBuildAssets();
    TestWorld world(7);
    world.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
    std::string error;
    if (!world.Load(&error)) return state.SkipWithError(error.c_str());
    AutoPlayer player(1.0f, 7);
    long playerAllocations = 0;  // the player's own planning is not the game's cost
    world.beforeFrame = [&](Scene& scene, Input& input) {
        long at = allocations.load();
        player.BeforeFrame(scene, input);
        playerAllocations += allocations.load() - at;
    };
    world.Step(600);  // into the round
    long frames = 0;
    long before = allocations.load();
    playerAllocations = 0;
    for (auto _ : state) {
        world.Step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before - playerAllocations) /
        static_cast<double>(frames ? frames : 1);
}
BENCHMARK(RoundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace to

BENCHMARK_MAIN();
