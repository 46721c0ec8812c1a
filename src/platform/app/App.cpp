#include "platform/app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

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
#include "platform/core/ReferenceScreen.h"
#include "platform/input/Input.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshLibrary.h"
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

uint64_t ChooseSeed(const AppOptions& o) {
    if (o.seed) return *o.seed;
    // Headless runs repeat by default; a played game differs from run to run.
    if (o.headless) return 1;
    return static_cast<uint64_t>(Stopwatch::now().time_since_epoch().count());
}

// One run of the game, step by step. Each step that can fail prints its one line and gives the
// exit code, 0 to go on. Members are declared in the order they are made, so that the scene
// dies before the services it was given.
class Session {
  public:
    Session(AppDelegate& delegate, const GameInfo& about, const AppOptions& given)
        : game(delegate), info(about), options(given), assets(AssetRoot(about.assetsVariable)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    int ReadScene();
    int OpenStore();
    int CheckOutputs();
    int StartDevices();
    int LoadScene();
    void Loop();
    // Quits the scene and the game, saves, writes the screenshot and the report: the exit code.
    int Shutdown();

  private:
    int Fail(int code, const std::string& line) const {
        std::fprintf(stderr, "%s: %s\n", info.program.c_str(), line.c_str());
        return code;
    }
    std::string DataDirectory();
    void Frame(float dt, Stopwatch::time_point frameStart);
    bool WriteReport();

    AppDelegate& game;
    const GameInfo& info;
    const AppOptions& options;
    const std::string assets;
    const Stopwatch::time_point started = Stopwatch::now();
    std::string error;

    ComponentRegistry registry;
    MeshLibrary meshes;
    std::shared_ptr<SceneAsset> asset;
    std::unique_ptr<SqliteKeyValueStore> store;
    SystemClock clock;
    uint64_t seed = 0;
    std::unique_ptr<Random> random;
    Input input;
    ReferenceScreen reference;
    std::unique_ptr<Backend> backend;
    // Shared materials by name; renderers copy one on their first write of their own.
    MaterialLibrary materials;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<SimulatedAdNetwork> ads;
    std::unique_ptr<AndroidBridge> android;
    AppServices services;
    std::unique_ptr<SceneWorld> world;
    Scene* scene = nullptr;

    FrameStats stats;
    int64_t frames = 0;
    // Start-up lasts until the first frame is shown, and is counted from the process's start
    // when the kernel can say (else from the session's).
    double startupMs = 0.0;
};

int Session::ReadScene() {
    game.RegisterComponents(registry);
    game.RegisterMeshes(meshes);
    const std::string path =
        options.scene.empty() ? assets + "/" + game.DefaultScene() : options.scene;
    asset = SceneLoader(registry).LoadFile(path, &error);
    if (!asset) return Fail(2, error);
    if (!game.CheckScene(*asset, &error)) return Fail(2, path + ": " + error);
    return 0;
}

// Empty, with one line in `error`, when there is no per-user folder: settings put in the
// current folder instead would be found only by a later start from that same folder.
std::string Session::DataDirectory() {
    if (!options.dataDir.empty()) return options.dataDir;
    char* pref = SDL_GetPrefPath(info.folder.c_str(), info.folder.c_str());
    if (!pref) {
        error = std::string("no per-user data folder (") + SDL_GetError() +
                "); name one with --data-dir";
        return {};
    }
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

int Session::OpenStore() {
    const std::string folder = DataDirectory();
    if (folder.empty()) return Fail(1, error);
    auto failure = SqliteKeyValueStore::OpenFailure::Unusable;
    store = SqliteKeyValueStore::Open(folder, game.SettingsSchema(), &error, &failure);
    // Another run owns the folder: like a bad argument, this run was asked for in vain.
    if (!store) return Fail(failure == SqliteKeyValueStore::OpenFailure::InUse ? 2 : 1, error);
    return 0;
}

int Session::CheckOutputs() {
    // A run's outputs must not take the place of what the game keeps.
    for (const std::string* output : {&options.report, &options.screenshot}) {
        if (output->empty() ||
            OutputFile::Check(*output, {store->Path(), store->LastGoodPath()}, &error))
            continue;
        return Fail(2,
                    std::string(output == &options.report ? "--report " : "--screenshot ") + error);
    }
    return 0;
}

int Session::StartDevices() {
    seed = ChooseSeed(options);
    random = std::make_unique<Random>(seed);
    reference.size = info.referenceScreen;
    input.SetScreenSize(reference.size);
    if (options.headless) {
        const glm::ivec2 size = options.windowWidth
                                    ? glm::ivec2(options.windowWidth, options.windowHeight)
                                    : reference.size;
        backend = std::make_unique<HeadlessBackend>(options.dt, size);
    } else {
        backend =
            WindowBackend::Create({options.windowWidth, options.windowHeight}, options.fullscreen,
                                  !options.screenshot.empty(), assets, info.title, &error);
        if (!backend) return Fail(1, error);
    }

    if (!options.headless) {
        audio = MixerAudioDevice::Open(&error);
        if (!audio) LogWarning("no sound: %s", error.c_str());
    }
    // Nobody reads the silent device's record in a run of the game.
    if (!audio) audio = std::make_unique<NullAudioDevice>(0);
    audio->SetAssetRoot(assets);
    audio->SetMuted(options.mute);

    SimulatedAdNetwork::Mode adMode = SimulatedAdNetwork::Mode::Simulated;
    SimulatedAdNetwork::ParseMode(options.ads, adMode);  // the options were checked already
    ads = std::make_unique<SimulatedAdNetwork>(adMode);

    if (options.headless) {
        android = std::make_unique<HeadlessAndroidBridge>();
    } else {
        auto desktop =
            std::make_unique<DesktopAndroidBridge>([b = backend.get()] { b->Minimise(); });
        desktop->SetRumble([b = backend.get()](int ms) { b->Rumble(ms); });
        android = std::move(desktop);
    }
    android->SetStorePackage(info.storePackage);
    return 0;
}

int Session::LoadScene() {
    // The scene is made after the services it is given and dies before them.
    world = std::make_unique<SceneWorld>();
    scene = &world->GetScene();
    services.options = &options;
    services.scene = scene;
    services.input = &input;
    services.store = store.get();
    services.clock = &clock;
    services.random = random.get();
    services.audio = audio.get();
    services.ads = ads.get();
    services.android = android.get();
    scene->Provide<Input>(&input);
    scene->Provide<Random>(random.get());
    scene->Provide<ReferenceScreen>(&reference);
    scene->Provide<MaterialLibrary>(&materials);
    scene->Provide<MeshLibrary>(&meshes);
    scene->Provide<AudioDevice>(audio.get());
    scene->Provide<VideoAdService>(ads.get());
    scene->Provide<AndroidBridge>(android.get());
    scene->Provide<KeyValueStore>(store.get());
    scene->SetSource(asset);
    game.OnStart(services);
    if (!scene->Load(&error)) return Fail(2, error);
    input.SetScreenSize(backend->DrawableSize());
    backend->Prepare(*scene);
    return 0;
}

void Session::Loop() {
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
        const float dt = backend->FrameDelta();
        const Stopwatch::time_point frameStart = Stopwatch::now();
        input.BeginFrame();
        if (!backend->PollEvents(input)) break;
        Frame(dt, frameStart);
        ++frames;
        if (options.frames && frames >= options.frames) running = false;
        if (game.WantsToStop(services)) running = false;
    }
}

void Session::Frame(float dt, Stopwatch::time_point frameStart) {
    const glm::ivec2 screen = backend->DrawableSize();
    input.SetScreenSize(screen);

    // A video covers the game as it would on a phone: the scene waits and hears nothing, and
    // the pointer belongs to the video's close control.
    ads->Update(dt);
    const bool video = ads->IsShowing();
    audio->SetPaused(video);
    if (video) {
        if (input.PrimaryDown()) ads->HandlePointer(input.PointerPosition(), screen);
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
        } overlay{ads.get(), screen};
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
    // The first frame makes what the later ones reuse: it is part of start-up, not a frame of
    // the statistics.
    if (frames == 0) {
        startupMs = ProcessAge::Milliseconds();
        if (startupMs < 0.0) startupMs = MillisecondsSince(started);
    } else {
        stats.Add(MillisecondsSince(frameStart));
    }
}

bool Session::WriteReport() {
    nlohmann::ordered_json report;
    report["version"] = info.version;
    report["frames"] = frames;
    report["seed"] = seed;
    report["startupMs"] = startupMs;
    report["frameMs"] = {{"mean", stats.Mean()},
                         {"p50", stats.Percentile(0.5)},
                         {"p99", stats.Percentile(0.99)},
                         {"max", stats.Max()}};
    game.WriteReport(report);
    const std::string text = report.dump(2) + "\n";
    if (OutputFile::Write(options.report, text.data(), text.size(), &error)) return true;
    Fail(1, "report: " + error);
    return false;
}

int Session::Shutdown() {
    scene->Quit();
    game.OnQuit(services);
    int status = 0;
    // A clean quit leaves nothing unsaved: the last writes are flushed and waited for.
    store->Flush();
    if (!store->WaitForWriter()) status = 1;
    if (!options.screenshot.empty() && !backend->Screenshot(options.screenshot, &error))
        status = Fail(1, error);
    if (!options.report.empty() && !WriteReport()) status = 1;
    world.reset();
    return status;
}

}  // namespace

std::string AssetRoot(const std::string& variable) {
    if (const char* env = variable.empty() ? nullptr : std::getenv(variable.c_str()); env && *env)
        return env;
    char* base = SDL_GetBasePath();
    std::string root = base ? std::string(base) + "assets" : std::string("assets");
    if (base) SDL_free(base);
    return root;
}

int App::Run(int argc, const char* const* argv) {
    Log::SetProgram(info.program);
    AppOptions options;
    std::string error;
    GameOptions* own = game.Options();
    if (!ParseArguments(argc, argv, options, error, own)) {
        std::fprintf(stderr, "%s: %s\n", info.program.c_str(), error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(info.program, own).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", info.program.c_str(), info.version.c_str());
        return 0;
    }
    return RunWith(options);
}

int App::RunWith(const AppOptions& options) {
    Session session(game, info, options);
    for (int (Session::*step)() : {&Session::ReadScene, &Session::OpenStore, &Session::CheckOutputs,
                                   &Session::StartDevices, &Session::LoadScene})
        if (const int code = (session.*step)()) return code;
    session.Loop();
    return session.Shutdown();
}

}  // namespace to
