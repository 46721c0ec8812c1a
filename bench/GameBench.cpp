// What a frame and a scene load cost: parsing the game scene and a scene of many siblings,
// reloading the game scene, a menu frame, and a frame of a round played by the built-in player,
// headless and drawn into an offscreen window.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "autoplay/AutoPlayer.h"

#include "game/TallOrderGame.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneLoader.h"
#include "support/AllocationHook.h"
#include "support/TestWorld.h"

namespace {
std::atomic<long> allocations{0};

// While tracing, each allocation also keeps its callers, so that a frame's count can be split by
// who asked: the game's own code, or a library (the GL driver, the physics). Kept in fixed
// storage, for a tracer that allocated would count itself.
constexpr int kTraceDepth = 24;
constexpr long kTraceCapacity = 1 << 16;
struct Trace {
    void* callers[kTraceDepth];
    int depth;
};
Trace traces[kTraceCapacity];
std::atomic<bool> tracing{false};
std::atomic<long> traced{0};
thread_local bool inTracer = false;  // backtrace may allocate the first time a thread unwinds
}  // namespace

// Every heap allocation of the process counts (see AllocationHook.h).
__attribute__((noinline)) void to::test::OnAllocation() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!tracing.load(std::memory_order_relaxed) || inTracer) return;
    inTracer = true;
    const long i = traced.fetch_add(1, std::memory_order_relaxed);
    if (i < kTraceCapacity) traces[i].depth = backtrace(traces[i].callers, kTraceDepth);
    inTracer = false;
}

namespace to {
namespace {

// The first caller outside the C and C++ runtimes says who asked for an allocation.
bool InRuntime(const char* file) {
    const char* base = std::strrchr(file, '/');
    base = base ? base + 1 : file;
    for (const char* lib : {"libc.so", "libstdc++.so", "libc++.so", "libc++abi.so", "libgcc_s.so",
                            "libm.so", "ld-linux"})
        if (std::strncmp(base, lib, std::strlen(lib)) == 0) return true;
    return false;
}

// Runs `frames` frames with every allocation traced and reports per frame how many the game's
// own code made (it and the engine are linked into this program), how many the physics library
// made and how many the other libraries (the GL driver above all). With TALLORDER_BENCH_STACKS
// set to a file, each traced allocation's callers are appended to it as "library+offset"
// lines, for addr2line.
template <class Frame>
void SplitByCaller(benchmark::State& state, int frames, Frame frame) {
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder now, not inside the first traced allocation
    traced.store(0);
    const long before = allocations.load();
    tracing.store(true);
    for (int i = 0; i < frames; ++i) frame();
    tracing.store(false);
    const long made = allocations.load() - before;
    const long count = traced.load();
    if (count > kTraceCapacity) return state.SkipWithError("more allocations than the trace holds");
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&test::OnAllocation), &self);
    FILE* stacks = nullptr;
    if (const char* path = std::getenv("TALLORDER_BENCH_STACKS")) stacks = std::fopen(path, "a");
    long own = 0, physics = 0, libraries = 0;
    for (long i = 0; i < count; ++i) {
        const Trace& t = traces[i];
        // The first two are the tracer and the allocator entry point that calls it.
        for (int f = 2; f < t.depth; ++f) {
            Dl_info info{};
            if (!dladdr(t.callers[f], &info) || !info.dli_fname) continue;
            if (InRuntime(info.dli_fname)) continue;
            if (info.dli_fbase == self.dli_fbase)
                ++own;
            else if (std::strstr(info.dli_fname, "Bullet") ||
                     std::strstr(info.dli_fname, "LinearMath"))
                ++physics;
            else
                ++libraries;
            break;
        }
        if (!stacks) continue;
        std::fprintf(stacks, "allocation %ld\n", i);
        for (int f = 2; f < t.depth; ++f) {
            Dl_info info{};
            if (!dladdr(t.callers[f], &info) || !info.dli_fname) continue;
            // A return address points after the call; one byte back is inside it.
            std::fprintf(stacks, "  %s+0x%lx\n", info.dli_fname,
                         static_cast<unsigned long>(static_cast<char*>(t.callers[f]) -
                                                    static_cast<char*>(info.dli_fbase) - 1));
        }
    }
    if (stacks) std::fclose(stacks);
    const double n = frames;
    state.counters["split frames"] = frames;
    state.counters["own/frame"] = static_cast<double>(own) / n;
    state.counters["physics/frame"] = static_cast<double>(physics) / n;
    state.counters["libs/frame"] = static_cast<double>(libraries) / n;
    // Allocations no caller outside the runtimes asked for (the runtimes' own, a thread's start).
    state.counters["runtime/frame"] = static_cast<double>(made - own - physics - libraries) / n;
}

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
    world.audio.SetRecordLimit(0);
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
    SplitByCaller(state, 600, [&] { world.Step(); });
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);

// A round in steady play: the built-in player lands every box.
struct Round {
    TestWorld world{7};
    AutoPlayer player{1.0f, 7};
    bool Start(benchmark::State& state) {
        UseBuildAssets();
        world.audio.SetRecordLimit(0);  // the game's own headless runs keep none either
        world.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
        std::string error;
        if (!world.Load(&error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        world.beforeFrame = [this](Scene& scene, Input& input) {
            player.BeforeFrame(scene, input);
        };
        // Steady play, about nine minutes into the round: past the stretch in which the scene
        // still adds to its spares of the boxes, coins and bursts it makes and frees (most in
        // the first 5000 frames, the last few at new highs of copies alive at once, up to about
        // frame 31000 of this seed; see the steady play test).
        world.Step(33000);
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
    SplitByCaller(state, 3000, [&] { round.world.Step(); });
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
        SplitByCaller(state, 300, frame);
    }
    renderer.reset();
    window.reset();
}
BENCHMARK(RenderedRoundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace to

BENCHMARK_MAIN();
