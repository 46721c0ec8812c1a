#include "audio/MusicHandler.h"

#include <vector>

#include "audio/SoundFxHandler.h"
#include "data/GameData.h"
#include "data/SettingsStore.h"
#include "platform/scene/Scene.h"

namespace to {

namespace {

bool SameClip(const std::shared_ptr<SoundClip>& a, const std::shared_ptr<SoundClip>& b) {
    return a == b || (a && b && a->Path() == b->Path());
}

}  // namespace

MusicHandler* MusicHandler::Instance(const Scene& scene) {
    // The kept handler stands in for a process-wide instance. Asking the scene keeps it free of
    // global state, so scenes side by side (tests) never share a player.
    return scene.FindComponentIf<MusicHandler>([](const MusicHandler& m) { return m.kept; });
}

MusicHandler* MusicHandler::Find(const Scene& scene) {
    if (MusicHandler* kept = Instance(scene)) return kept;
    SceneObject* object = scene.Find("MusicHandler");
    return object ? object->GetComponent<MusicHandler>() : nullptr;
}

void MusicHandler::OnCreate() {
    Scene& scene = GetScene();
    if (MusicHandler* other = Instance(scene); other && other != this) {
        // The scene's own copy, made again by every reload: it leaves no trace.
        scene.Destroy(Object());
        return;
    }
    Ref<MusicHandler> self(this);
    scene.SceneLoaded.Add([self] {
        if (self) self->SceneChanged();
    });
    kept = true;
    scene.KeepOnLoad(Object());
    audioSource = Object().GetComponent<AudioPlayer>();
    menuMusic = LoadSoundClip(scene, menuMusicPath);
    gameMusic = LoadSoundClip(scene, gameMusicPath);
    const SettingsStore& settings = GameData::Settings();
    musicEnabled = settings.IsOn(Setting::MusicEnabled);
    soundFxEnabled = settings.IsOn(Setting::SoundEnabled);
    ApplyEnabled();
}

void MusicHandler::ApplyEnabled() {
    // A disabled player keeps its place and plays on from it when enabled again.
    if (audioSource) audioSource->SetEnabled(musicEnabled && !held);
}

void MusicHandler::SetHeld(bool on) {
    held = on;
    ApplyEnabled();
}

void MusicHandler::PlayTrack(const std::shared_ptr<SoundClip>& track) {
    if (!audioSource) return;
    const double position = audioSource->Time();
    audioSource->SetClip(track);
    if (musicEnabled) audioSource->Play();
    audioSource->SetTime(position);
}

void MusicHandler::SceneChanged() {
    if (audioSource && !SameClip(audioSource->Clip(), menuMusic)) PlayTrack(menuMusic);
}

bool MusicHandler::ToggleMusic() {
    musicEnabled = !musicEnabled;
    ApplyEnabled();
    GameData::Settings().Switch(Setting::MusicEnabled, musicEnabled);
    return musicEnabled;
}

bool MusicHandler::ToggleSoundFx() {
    soundFxEnabled = !soundFxEnabled;
    GameData::Settings().Switch(Setting::SoundEnabled, soundFxEnabled);
    // Hidden objects too: the in-round interface is hidden in the menu, where the switch is,
    // and its effects must be silent when the round shows it.
    std::vector<SoundFxHandler*> fxHandlers;
    GetScene().FindComponents(fxHandlers, true);
    for (SoundFxHandler* h : fxHandlers) h->SetSoundFXEnabled(soundFxEnabled);
    return soundFxEnabled;
}

}  // namespace to
