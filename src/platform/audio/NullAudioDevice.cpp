/*
 * Produces no sound but keeps the state of an output that does: who started what, how long each
 * voice has left and where the music stands. Update moves the clock, so sounds finish and music
 * advances by the `dt` it is given. Sounds and music alike pass through Record, whose bounded list
 * is what PlayCount searches.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace to {

AudioDevice::PlayerId NullAudioDevice::AddPlayer(std::string name) {
    PlayerId id = nextPlayer++;
    // Players come and go with the objects a round makes: a freed slot is reused rather than a
    // map node allocated for each.
    Player* slot = FindPlayer(0);
    if (!slot) slot = &players.emplace_back();
    slot->id = id;
    slot->name.assign(name);
    return id;
}

NullAudioDevice::Player* NullAudioDevice::FindPlayer(PlayerId id) {
    auto it =
        std::find_if(players.begin(), players.end(), [id](const Player& p) { return p.id == id; });
    return it == players.end() ? nullptr : &*it;
}

void NullAudioDevice::RemovePlayer(PlayerId player) {
    StopSounds(player);
    if (music.owner == player) StopMusic();
    // Id 0 marks the slot as free for the next AddPlayer; the vacated slot keeps its old name
    // until then.
    if (Player* p = player ? FindPlayer(player) : nullptr) p->id = 0;
}

void NullAudioDevice::Record(PlayerId player, const SoundClip& clip, float volume, bool loop,
                             uint64_t frame, bool isMusic, double start) {
    if (recordLimit == 0) return;
    // The oldest play makes room: with a limit of 3, the fourth play pushes out the first.
    if (plays.size() >= recordLimit) plays.pop_front();
    PlayRecord& r = plays.emplace_back();
    r.clip = std::string(clip.Name());
    r.path = clip.Path();
    // Player 0 must not reach FindPlayer, where it would match a freed slot and log the name left
    // in it.
    if (Player* p = player ? FindPlayer(player) : nullptr) r.player = p->name;
    r.playerId = player;
    r.frame = frame;
    r.time = time;
    r.loop = loop;
    r.volume = volume;
    r.muted = muted;
    r.silent = clip.IsSilent();
    r.music = isMusic;
    r.start = start;
}

AudioDevice::VoiceId NullAudioDevice::PlaySound(PlayerId player, const SoundClip& clip,
                                                float volume, bool loop, uint64_t frame) {
    Record(player, clip, volume, loop, frame, false, 0.0);
    // A silent clip is still recorded but gets no voice; IsSoundPlaying answers false for the 0
    // returned.
    if (clip.IsSilent()) return 0;
    VoiceId id = nextVoice++;
    voices.push_back({id, player, clip.Length(), loop});
    return id;
}

bool NullAudioDevice::IsSoundPlaying(VoiceId voice) const {
    return voice && std::any_of(voices.begin(), voices.end(),
                                [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioDevice::StopSound(VoiceId voice) {
    std::erase_if(voices, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioDevice::StopSounds(PlayerId player) {
    std::erase_if(voices, [player](const Voice& v) { return v.player == player; });
}

void NullAudioDevice::PlayMusic(PlayerId player, const SoundClip& clip, float volume, bool loop,
                                double startSeconds, uint64_t frame) {
    // Starts from a fresh state, so nothing set for the previous track carries over.
    music = Music{};
    music.owner = player;
    music.path = clip.Path();
    music.length = clip.Length();
    music.position = clip.ClampPosition(startSeconds, loop);
    music.volume = volume;
    music.loop = loop;
    music.ended = clip.IsSilent() || (!loop && music.position >= music.length);
    // Recorded last, so that the logged start is the clamped position and not the one asked for.
    Record(player, clip, volume, loop, frame, true, music.position);
}

void NullAudioDevice::StopMusic() {
    music = Music{};
}

bool NullAudioDevice::IsMusicPlaying() const {
    return music.owner && !music.paused && !music.ended;
}

void NullAudioDevice::SetMusicPosition(double seconds) {
    if (!music.owner || music.length <= 0.0) return;
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    // In a 10 s track, a seek to 12 s lands at 2 s when looping; otherwise it stops at 10 s and
    // the track counts as ended.
    music.position =
        music.loop ? std::fmod(seconds, music.length) : std::min(seconds, music.length);
    music.ended = !music.loop && music.position >= music.length;
}

// Counts music as well as sounds, but leaves out silent clips and plays already pushed off the
// list.
int NullAudioDevice::PlayCount(std::string_view clipName) const {
    return int(std::count_if(plays.begin(), plays.end(), [clipName](const PlayRecord& r) {
        return !r.silent && r.clip == clipName;
    }));
}

void NullAudioDevice::Update(float dt) {
    // A pause freezes the clock, the voices and the music together, and a NaN or negative step
    // cannot corrupt them.
    if (paused || !std::isfinite(dt) || dt <= 0.0f) return;
    time += dt;
    for (Voice& v : voices)
        if (!v.loop) v.remaining -= dt;
    // A voice goes in the update that uses up its time: a 0.05 s sound with steps of 0.016 s is
    // dropped in the fourth. Looping voices stay until stopped.
    std::erase_if(voices, [](const Voice& v) { return !v.loop && v.remaining <= 0.0; });
    if (IsMusicPlaying()) {
        music.position += dt;
        if (music.loop) {
            // Keeps the overshoot: in a 10 s loop, 9.99 s plus a 0.02 s step gives 0.01 s, so the
            // position does not drift at each wrap.
            music.position = std::fmod(music.position, music.length);
        } else if (music.position >= music.length) {
            music.position = music.length;
            music.ended = true;
        }
    }
}

}  // namespace to
