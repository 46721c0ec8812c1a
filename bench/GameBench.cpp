// What a frame and a scene load cost: parsing the game scene and a scene of many siblings,
// reloading the game scene, a menu frame, and a frame of a round played by the built-in player,
// headless and drawn into an offscreen window.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "autoplay/AutoPlayer.h"

#include "game/TallOrderGame.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestWorld.h"

// Counts every heap allocation of the process, whoever makes it (the game, the libraries, the GL
// driver and its threads): the C allocator's entry points are replaced with counting ones that
// hand over to the C library's own. operator new allocates through malloc, so it counts too.
namespace {
std::atomic<long> allocations{0};
void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);

void* malloc(size_t n) {
    Count();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    Count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    Count();
    return __libc_realloc(p, n);
}
void* memalign(size_t align, size_t n) {
    Count();
    return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) {
    Count();
    return __libc_memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) {
    Count();
    void* p = __libc_memalign(align, n);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}

namespace to {
namespace {

void UseBuildAssets() {
    setenv("TALLORDER_ASSETS", TALLORDER_BUILD_ASSETS, 0);
}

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

// Loads generated scene text of state.range(0) parts, for a complexity fit over the range.
void LoadGenerated(benchmark::State& state, const std::string& text) {
    ComponentRegistry registry;
    SceneLoader loader(registry);
    std::string error;
    for (auto _ : state) {
        auto asset = loader.LoadText(text, "generated.json", &error);
        if (!asset) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(asset);
    }
    state.SetComplexityN(state.range(0));
}

// A scene of N sibling objects: the load must grow in proportion (the reported complexity is
// N, not N squared).
void LoadSiblings(benchmark::State& state) {
    std::string text = "{\"objects\": [";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += i ? ",{\"name\":\"o\"}" : "{\"name\":\"o\"}";
    LoadGenerated(state, text + "]}");
}
BENCHMARK(LoadSiblings)
    ->RangeMultiplier(2)
    ->Range(10000, 160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// N templates, each used by one object: keys and template look-ups must stay linear too.
void LoadSiblingTemplates(benchmark::State& state) {
    std::string templates, objects;
    for (int64_t i = 0; i < state.range(0); ++i) {
        const std::string name = std::to_string(i);  // template names are digits
        if (i) {
            templates += ',';
            objects += ',';
        }
        templates.append("\"").append(name).append("\":{\"name\":\"o\"}");
        objects.append("{\"template\":\"").append(name).append("\"}");
    }
    LoadGenerated(state, "{\"templates\":{" + templates + "},\"objects\":[" + objects + "]}");
}
BENCHMARK(LoadSiblingTemplates)
    ->RangeMultiplier(2)
    ->Range(10000, 80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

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

// A round in steady play: the built-in player lands every box.
struct Round {
    TestWorld world{7};
    AutoPlayer player{1.0f, 7};
    bool Start(benchmark::State& state) {
        UseBuildAssets();
        world.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
        std::string error;
        if (!world.Load(&error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        world.beforeFrame = [this](Scene& scene, Input& input) {
            player.BeforeFrame(scene, input);
        };
        world.Step(600);  // into the round
        return true;
    }
};

// A headless frame of the round: every allocation of the process in it counts, the player's
// planning included (boxes, coins and bursts are made as they come).
void RoundFrame(benchmark::State& state) {
    Round round;
    if (!round.Start(state)) return;
    long frames = 0;
    long before = allocations.load();
    for (auto _ : state) {
        round.world.Step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(RoundFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn into a 540 x 960 offscreen window and swapped; the GL driver's own
// allocations count too, so draw calls are reported beside them.
void RenderedRoundFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    GlWindowOptions options;
    options.size = {540, 960};
    options.resizable = false;
    options.vsync = false;
    std::string error;
    std::unique_ptr<GlWindow> window = GlWindow::Create(options, &error);
    if (!window) return state.SkipWithError(error.c_str());
    auto renderer = std::make_unique<Renderer>(TALLORDER_BUILD_ASSETS);
    if (!renderer->Init(&error)) return state.SkipWithError(error.c_str());
    {
        Round round;
        if (!round.Start(state)) return;
        round.world.input.SetScreenSize(options.size);
        auto frame = [&] {
            round.world.Step();
            renderer->Render(round.world.GetScene(), options.size);
            window->Swap();
        };
        for (int i = 0; i < 120; ++i) frame();  // textures, fonts and shader variants made
        long frames = 0, draws = 0;
        long before = allocations.load();
        for (auto _ : state) {
            frame();
            draws += renderer->DrawCalls();
            ++frames;
        }
        const double n = static_cast<double>(frames ? frames : 1);
        state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / n;
        state.counters["draws/frame"] = static_cast<double>(draws) / n;
    }
    renderer.reset();
    window.reset();
}
BENCHMARK(RenderedRoundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace to

BENCHMARK_MAIN();
