#include "platform/app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>

#include "BuildConfig.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/android/DesktopAndroidBridge.h"
#include "platform/android/HeadlessAndroidBridge.h"
#include "platform/app/AppServices.h"
#include "platform/app/FrameStats.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/ProcessAge.h"
#include "platform/app/SceneWorld.h"
#include "platform/app/WindowBackend.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/OutputFile.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "platform/store/SystemClock.h"

namespace to {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// Empty, with one line in *error, when there is no per-user folder: settings put in the
// current folder instead would be found only by a later start from that same folder.
std::string DataDirectory(const AppOptions& o, std::string* error) {
    if (!o.dataDir.empty()) return o.dataDir;
    char* pref = SDL_GetPrefPath("TallOrder", "TallOrder");
    if (!pref) {
        *error = std::string("no per-user data folder (") + SDL_GetError() +
                 "); name one with --data-dir";
        return {};
    }
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

uint64_t ChooseSeed(const AppOptions& o) {
    if (o.seed) return *o.seed;
    // Headless runs repeat by default; a played game differs from run to run.
    if (o.headless) return 1;
    return static_cast<uint64_t>(Stopwatch::now().time_since_epoch().count());
}

}  // namespace

std::string AssetRoot() {
    if (const char* env = std::getenv("TALLORDER_ASSETS"); env && *env) return env;
    char* base = SDL_GetBasePath();
    std::string root = base ? std::string(base) + "assets" : std::string("assets");
    if (base) SDL_free(base);
    return root;
}

int App::Run(int argc, const char* const* argv) {
    AppOptions options;
    std::string error;
    if (!ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "tallorder: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tallorder %s\n", TALLORDER_VERSION);
        return 0;
    }
    return RunWith(options);
}

int App::RunWith(const AppOptions& options) {
    Stopwatch::time_point started = Stopwatch::now();

    ComponentRegistry registry;
    game.RegisterComponents(registry);
    std::string scenePath =
        options.scene.empty() ? AssetRoot() + "/" + game.DefaultScene() : options.scene;
    std::string error;
    SceneLoader loader(registry);
    std::shared_ptr<SceneAsset> asset = loader.LoadFile(scenePath, &error);
    if (!asset) {
        std::fprintf(stderr, "tallorder: %s\n", error.c_str());
        return 2;
    }
    if (!game.CheckScene(*asset, &error)) {
        std::fprintf(stderr, "tallorder: %s: %s\n", scenePath.c_str(), error.c_str());
        return 2;
    }

    std::string dataDirectory = DataDirectory(options, &error);
    if (dataDirectory.empty()) {
        std::fprintf(stderr, "tallorder: %s\n", error.c_str());
        return 1;
    }
    auto storeFailure = SqliteKeyValueStore::OpenFailure::Unusable;
    std::unique_ptr<SqliteKeyValueStore> store =
        SqliteKeyValueStore::Open(dataDirectory, game.SettingsSchema(), &error, &storeFailure);
    if (!store) {
        std::fprintf(stderr, "tallorder: %s\n", error.c_str());
        // Another run owns the folder: like a bad argument, this run was asked for in vain.
        return storeFailure == SqliteKeyValueStore::OpenFailure::InUse ? 2 : 1;
    }
    // A run's outputs must not take the place of what the game keeps.
    for (const std::string* output : {&options.report, &options.screenshot}) {
        if (output->empty() ||
            OutputFile::Check(*output, {store->Path(), store->LastGoodPath()}, &error))
            continue;
        std::fprintf(stderr, "tallorder: %s %s\n",
                     output == &options.report ? "--report" : "--screenshot", error.c_str());
        return 2;
    }
    SystemClock clock;
    const uint64_t seed = ChooseSeed(options);
    Random random(seed);
    Input input;
    std::unique_ptr<Backend> backend;
    if (options.headless) {
        glm::ivec2 size = options.windowWidth
                              ? glm::ivec2(options.windowWidth, options.windowHeight)
                              : glm::ivec2(1080, 1920);
        backend = std::make_unique<HeadlessBackend>(options.dt, size);
    } else {
        backend =
            WindowBackend::Create({options.windowWidth, options.windowHeight}, options.fullscreen,
                                  !options.screenshot.empty(), AssetRoot(), &error);
        if (!backend) {
            std::fprintf(stderr, "tallorder: %s\n", error.c_str());
            return 1;
        }
    }
    // Shared materials by name; renderers copy one on their first write of their own.
    MaterialLibrary materials;

    std::unique_ptr<AudioDevice> audio;
    if (!options.headless) {
        audio = MixerAudioDevice::Open(&error);
        if (!audio) LogWarning("no sound: %s", error.c_str());
    }
    // Nobody reads the silent device's record in a run of the game.
    if (!audio) audio = std::make_unique<NullAudioDevice>(0);
    audio->SetAssetRoot(AssetRoot());
    audio->SetMuted(options.mute);

    SimulatedAdNetwork::Mode adMode = SimulatedAdNetwork::Mode::Simulated;
    SimulatedAdNetwork::ParseMode(options.ads, adMode);  // the options were checked already
    SimulatedAdNetwork ads(adMode);

    std::unique_ptr<AndroidBridge> android;
    if (options.headless) {
        android = std::make_unique<HeadlessAndroidBridge>();
    } else {
        auto desktop =
            std::make_unique<DesktopAndroidBridge>([b = backend.get()] { b->Minimise(); });
        desktop->SetRumble([b = backend.get()](int ms) { b->Rumble(ms); });
        android = std::move(desktop);
    }

    // The scene is made after the services it is given and dies before them.
    auto world = std::make_unique<SceneWorld>();
    Scene* scene = &world->GetScene();
    AppServices services;
    services.options = &options;
    services.scene = scene;
    services.input = &input;
    services.store = store.get();
    services.clock = &clock;
    services.random = &random;
    services.audio = audio.get();
    services.ads = &ads;
    services.android = android.get();
    scene->Provide<Input>(&input);
    scene->Provide<Random>(&random);
    scene->Provide<MaterialLibrary>(&materials);
    scene->Provide<AudioDevice>(audio.get());
    scene->Provide<VideoAdService>(&ads);
    scene->Provide<AndroidBridge>(android.get());
    scene->Provide<KeyValueStore>(store.get());
    scene->SetSource(asset);
    game.OnStart(services);
    if (!scene->Load(&error)) {
        std::fprintf(stderr, "tallorder: %s\n", error.c_str());
        return 2;
    }
    input.SetScreenSize(backend->DrawableSize());
    backend->Prepare(*scene);
    // Start-up lasts until the first frame is shown, and is counted from the process's start
    // when the kernel can say (else from here).
    double startupMs = 0.0;

    FrameStats stats;
    int64_t frames = 0;
    bool running = true;
    while (running) {
        if (backend->Paused()) {
            // In the background: no frames, no sound, and no stale delta on return.
            audio->SetPaused(true);
            backend->WaitForEvents();
            input.BeginFrame();
            running = backend->PollEvents(input);
            continue;
        }
        // The delta may wait for the display's pace; the frame's own work is timed after it.
        float dt = backend->FrameDelta();
        Stopwatch::time_point frameStart = Stopwatch::now();
        input.BeginFrame();
        if (!backend->PollEvents(input)) break;
        glm::ivec2 screen = backend->DrawableSize();
        input.SetScreenSize(screen);

        // A video covers the game as it would on a phone: the scene waits and hears nothing,
        // and the pointer belongs to the video's close control.
        ads.Update(dt);
        bool video = ads.IsShowing();
        audio->SetPaused(video);
        if (video) {
            if (input.PrimaryDown()) ads.HandlePointer(input.PointerPosition(), screen);
        } else {
            game.BeforeFrame(services);
            scene->Frame(dt);
            game.AfterFrame(services);
        }
        audio->Update(dt);
        if (video) {
            struct Overlay {
                SimulatedAdNetwork* ads;
                glm::ivec2 screen;
            } overlay{&ads, screen};
            backend->Render(
                *scene,
                [](OverlayPainter& painter, void* user) {
                    auto* o = static_cast<Overlay*>(user);
                    o->ads->DrawOverlay(painter, o->screen);
                },
                &overlay);
        } else {
            backend->Render(*scene, nullptr, nullptr);
        }
        // The first frame makes what the later ones reuse: it is part of start-up, not a frame
        // of the statistics.
        if (frames == 0) {
            startupMs = ProcessAge::Milliseconds();
            if (startupMs < 0.0) startupMs = MillisecondsSince(started);
        } else {
            stats.Add(MillisecondsSince(frameStart));
        }
        ++frames;
        if (options.frames && frames >= options.frames) running = false;
        if (game.WantsToStop(services)) running = false;
    }

    scene->Quit();
    game.OnQuit(services);
    int status = 0;
    // A clean quit leaves nothing unsaved: the last writes are flushed and waited for.
    store->Flush();
    if (!store->WaitForWriter()) status = 1;
    if (!options.screenshot.empty() && !backend->Screenshot(options.screenshot, &error)) {
        std::fprintf(stderr, "tallorder: %s\n", error.c_str());
        status = 1;
    }
    if (!options.report.empty()) {
        nlohmann::ordered_json report;
        report["version"] = TALLORDER_VERSION;
        report["frames"] = frames;
        report["seed"] = seed;
        report["startupMs"] = startupMs;
        report["frameMs"] = {{"mean", stats.Mean()},
                             {"p50", stats.Percentile(0.5)},
                             {"p99", stats.Percentile(0.99)},
                             {"max", stats.Max()}};
        game.WriteReport(report);
        const std::string text = report.dump(2) + "\n";
        if (!OutputFile::Write(options.report, text.data(), text.size(), &error)) {
            std::fprintf(stderr, "tallorder: report: %s\n", error.c_str());
            status = 1;
        }
    }
    world.reset();
    return status;
}

}  // namespace to
