// The one music player of the run: two tracks that share a playback position, the music switch
// and the master sound-effects switch, both mirrored in the settings store.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class Scene;

class MusicHandler final : public Component {
    TO_COMPONENT(MusicHandler)
  public:
    // Loaded at creation from the resource paths the scene gives for them.
    std::shared_ptr<SoundClip> menuMusic;
    std::shared_ptr<SoundClip> gameMusic;
    Ref<AudioPlayer> audioSource;
    bool musicEnabled = true;

    void Fields(FieldVisitor& f) override {
        f("menuMusic", menuMusicPath);
        f("gameMusic", gameMusicPath);
    }

    // The handler kept across scene loads, if one has been created in this scene; the copies
    // that come with every reload destroy themselves and never count.
    static MusicHandler* Instance(const Scene& scene);
    // The handler the menu should talk to: the kept one, else the one on the object named
    // "MusicHandler" (before that one has been created).
    static MusicHandler* Find(const Scene& scene);

    void OnCreate() override;

    // Switches to track at the playback position the current one has reached; with music off
    // the clip and position are set but nothing plays.
    void PlayTrack(const std::shared_ptr<SoundClip>& track);
    void StartGame() { PlayTrack(gameMusic); }
    // Every scene load brings the menu back, so the menu track returns.
    void SceneChanged();
    // Each flips its switch, stores it at once and answers the new state.
    bool ToggleMusic();
    bool ToggleSoundFx();

    bool SoundFxEnabled() const { return soundFxEnabled; }

    // A paused round holds the music where it stands, whatever the music switch says; letting
    // go plays on from there if the switch is on.
    void SetHeld(bool on);
    bool Held() const { return held; }

  private:
    void ApplyEnabled();

    bool soundFxEnabled = true;
    bool held = false;
    bool kept = false;
    std::string menuMusicPath;
    std::string gameMusicPath;
};

}  // namespace to
