#include "platform/app/AppRun.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/android/DesktopAndroidBridge.h"
#include "platform/android/HeadlessAndroidBridge.h"
#include "platform/app/App.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/OutOfMemory.h"
#include "platform/app/ProcessAge.h"
#include "platform/app/StopSignals.h"
#include "platform/app/WindowBackend.h"
#include "platform/audio/LateAudioDevice.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/MixerAudioOpener.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/InputFile.h"
#include "platform/core/Log.h"
#include "platform/core/OutputFile.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/UserDataFolder.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebAndroidBridge.h"
#endif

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

}  // namespace

AppRun::AppRun(AppDelegate& delegate, const GameInfo& about, const AppOptions& given)
    : game(delegate), info(about), options(given), assets(AssetRoot(about.assetsVariable)) {}

int AppRun::Fail(int code, const std::string& line) const {
    std::fprintf(stderr, "%s: %s\n", info.program.c_str(), line.c_str());
    return code;
}

AppRun::~AppRun() {
    if (reader.joinable()) reader.join();
}

int AppRun::ReadScene() {
    game.RegisterComponents(registry);
    game.RegisterMeshes(meshes);
    std::string path = options.scene.empty() ? assets + "/" + game.DefaultScene() : options.scene;
    // Only what this thread owns is touched there: the registry is complete and not changed
    // while it runs.
    auto read = [this, path = std::move(path)] {
        try {
            asset = SceneLoader(registry).LoadFile(path, &readError);
            if (!asset) {
                readCode = 2;
            } else if (!game.CheckScene(*asset, &readError)) {
                readError = path + ": " + readError;
                asset.reset();
                readCode = 2;
            }
        } catch (const std::bad_alloc&) {
            asset.reset();
            readError = "out of memory";
            readCode = OutOfMemory::kExitCode;
        }
    };
#ifdef __EMSCRIPTEN__
    // A page has one thread: the file is read before the first frame, from memory.
    read();
#else
    reader = std::thread(std::move(read));
#endif
    return 0;
}

int AppRun::AwaitScene() {
    if (reader.joinable()) reader.join();
    return readCode ? Fail(readCode, readError) : 0;
}

// Empty, with one line in `error`, when there is no per-user folder: settings put in the
// current folder instead would be found only by a later start from that same folder.
std::string AppRun::DataDirectory() {
    if (!options.dataDir.empty()) return options.dataDir;
#if !defined(_WIN32) && !defined(__APPLE__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    std::string why;
    std::string dir = UserDataFolder::Find(info.folder, info.folder, std::getenv, &why);
    if (dir.empty()) error = "no per-user data folder (" + why + "); name one with --data-dir";
    return dir;
#else
    char* pref = SDL_GetPrefPath(info.folder.c_str(), info.folder.c_str());
    if (!pref) {
        error = std::string("no per-user data folder (") + SDL_GetError() +
                "); name one with --data-dir";
        return {};
    }
    std::string dir = pref;
    SDL_free(pref);
    return dir;
#endif
}

int AppRun::OpenStore() {
    const std::string folder = DataDirectory();
    if (folder.empty()) return Fail(1, error);
    auto failure = SqliteKeyValueStore::OpenFailure::Unusable;
    store = SqliteKeyValueStore::Open(folder, game.SettingsSchema(), &error, &failure);
    // Another run owns the folder: like a bad argument, this run was asked for in vain.
    if (!store) return Fail(failure == SqliteKeyValueStore::OpenFailure::InUse ? 2 : 1, error);
    return 0;
}

int AppRun::CheckOutputs() {
    // A run's outputs must not take the place of what the game keeps.
    for (const std::string* output : {&options.report, &options.screenshot, &options.record}) {
        if (output->empty() || *output == "-" ||
            (OutputFile::Check(*output, {store->Path(), store->LastGoodPath()}, &error) &&
             store->KeepsOut(*output, &error)))
            continue;
        const char* name = output == &options.report       ? "--report "
                           : output == &options.screenshot ? "--screenshot "
                                                           : "--record ";
        return Fail(2, name + error);
    }
    return 0;
}

int AppRun::ReadReplay() {
    if (options.replay.empty()) return 0;
    std::string text;
    if (!InputFile::Read(options.replay, InputRecord::kMaxBytes, text, &error))
        return Fail(2, "--replay " + error);
    if (!InputRecord::Read(text, info.program, replaying, error))
        return Fail(2, "--replay " + options.replay + ": " + error);
    return 0;
}

int AppRun::StartDevices() {
    if (const int code = ReadReplay()) return code;
    seed = options.replay.empty() ? ChooseSeed(options) : replaying.seed;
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
        // A bad scene file is the first thing a run says, as it was read first.
        if (!backend) {
            if (const int code = AwaitScene()) return code;
            return Fail(1, error);
        }
    }

    SimulatedAdNetwork::Mode adMode = SimulatedAdNetwork::Mode::Simulated;
    // The options were checked already, and so was the record.
    SimulatedAdNetwork::ParseMode(options.replay.empty() ? options.ads : replaying.ads, adMode);
    ads = std::make_unique<SimulatedAdNetwork>(adMode);

    if (options.headless) {
        android = std::make_unique<HeadlessAndroidBridge>(0);
    } else {
#ifdef __EMSCRIPTEN__
        android = std::make_unique<WebAndroidBridge>();
#else
        auto desktop =
            std::make_unique<DesktopAndroidBridge>([b = backend.get()] { b->Minimise(); });
        desktop->SetRumble([b = backend.get()](int ms) { b->Rumble(ms); });
        android = std::move(desktop);
#endif
    }
    android->SetStorePackage(info.storePackage);
    return 0;
}

int AppRun::LoadScene() {
    // Components load their clips as they are made, and the game may start its music: in a
    // window, the output they go to opens once the first frame is shown (Tick).
    if (!options.headless) {
        auto late = std::make_unique<LateAudioDevice>([this]() -> std::unique_ptr<AudioDevice> {
            std::string why;
            std::unique_ptr<AudioDevice> output = audioOpening->Take(&why);
            if (!output) LogWarning("no sound: %s", why.c_str());
            return output;
        });
        lateAudio = late.get();
        audio = std::move(late);
    }
    // Nobody reads the silent device's record in a run of the game.
    if (!audio) audio = std::make_unique<NullAudioDevice>(0);
    audio->SetAssetRoot(assets);
    audio->SetMuted(options.mute);

    Services lent;
    lent.input = &input;
    lent.random = random.get();
    lent.reference = &reference;
    lent.materials = &materials;
    lent.meshes = &meshes;
    lent.audio = audio.get();
    lent.ads = ads.get();
    lent.android = android.get();
    lent.store = store.get();
    lent.clock = &clock;
    // The scene is made after the services it is given and dies before them.
    host = std::make_unique<SceneHost>(lent, &game);
    scene = &host->GetScene();
    scene->SetSource(asset);
    game.OnStart(*scene, options);
    if (!scene->Load(&error)) return Fail(2, error);
    input.SetScreenSize(backend->DrawableSize());
    replay = replaying.Script(glm::vec2(backend->DrawableSize()));
    backend->Prepare(*scene);
    return 0;
}

void AppRun::AwaitLaterAssets() {
    laterAssetsIn = false;
}

void AppRun::FinishLoading() {
    laterAssetsIn = true;
}

void AppRun::Loop() {
    for (;;) {
        if (backend->Paused()) {
            host->Pause();
            backend->WaitForEvents();
        }
        if (!Tick()) return;
    }
}

bool AppRun::Tick() {
    if (const int signal = StopSignals::Received()) {
        LogInfo("stopping on signal %d (%s)", signal, strsignal(signal));
        return false;
    }
    if (backend->Paused()) {
        // In the background: no frames, no sound, and no stale delta on return.
        host->Pause();
        input.BeginFrame();
        return backend->PollEvents(input);
    }
    // Nothing in the first frame is heard, so the output starts opening once that frame is
    // shown (a page shows it when the call that drew it returns), on a thread where there are
    // threads; the device takes it over between two frames once it is open.
    if (lateAudio && frames > 0 && laterAssetsIn && !lateAudio->IsOpen()) {
        if (!audioOpening) audioOpening = std::make_unique<MixerAudioOpener>(true);
        if (audioOpening->Ready()) lateAudio->Open();
    }
    // The delta may wait for the display's pace; the frame's own work is timed after it.
    const float dt = backend->FrameDelta();
    const Stopwatch::time_point frameStart = Stopwatch::now();
    input.BeginFrame();
    // The scene time the coming frame covers: events are placed in it at their instants.
    input.SetSpan(scene->ScaledTime(), scene->ScaledTime() + scene->Clock().ScaledDeltaFor(dt));
    if (!backend->PollEvents(input)) return false;
    input.SetScreenSize(backend->DrawableSize());
    replay.Apply(input);
    host->Frame(dt);
    // After the frame, so that the built-in player's taps, given inside it, are kept too.
    if (!options.record.empty()) recording.Sample(input);
    host->Draw(*backend);
    CountFrame(frameStart);
    ++frames;
    bool running = true;
    if (options.frames && frames >= options.frames) running = false;
    if (game.WantsToStop(*scene)) running = false;
    // A replay runs as long as the run it plays.
    if (!options.replay.empty() && scene->ScaledTime() + 1e-9 >= replaying.end) running = false;
    return running;
}

void AppRun::CountFrame(Stopwatch::time_point frameStart) {
    // The first frame makes what the later ones reuse: it is part of start-up, not a frame of
    // the statistics.
    if (frames == 0) {
        startupMs = ProcessAge::Milliseconds();
        if (startupMs < 0.0) startupMs = MillisecondsSince(started);
    } else {
        stats.Add(MillisecondsSince(frameStart));
    }
}

bool AppRun::WriteReport() {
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

bool AppRun::WriteRecord() {
    recording.seed = seed;
    recording.ads = options.replay.empty() ? options.ads : replaying.ads;
    recording.dt = options.dt;
    recording.end = scene->ScaledTime();
    const std::string text = recording.Write(info.program);
    if (OutputFile::Write(options.record, text.data(), text.size(), &error)) return true;
    Fail(1, "--record " + error);
    return false;
}

int AppRun::Shutdown() {
    scene->Quit();
    game.OnQuit(*scene);
    int status = 0;
    // A clean quit leaves nothing unsaved: the last writes are flushed and waited for.
    store->Flush();
    if (!store->WaitForWriter()) status = 1;
    if (!options.screenshot.empty() && !backend->Screenshot(options.screenshot, &error))
        status = Fail(1, error);
    if (!options.report.empty() && !WriteReport()) status = 1;
    if (!options.record.empty() && !WriteRecord()) status = 1;
    host.reset();
    return status;
}

}  // namespace to
