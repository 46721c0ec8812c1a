// Both tracks share one chord loop (C, Am, F, G, twice) and one melody. The menu dresses them
// softly in triangles; the round track drives them with square waves and a full drum kit.
// Notes that ring past the loop's end are mixed back in at its start, so the loop is seamless.
#include "MusicTracks.h"

#include "Synth.h"

namespace to::assetgen {
namespace {

constexpr int kRate = kMusicSampleRate;
constexpr double kEighth = kRate * 60.0 / kMusicBeatsPerMinute / 2.0;  // samples

int64_t AtEighth(double eighths) {
    return static_cast<int64_t>(eighths * kEighth + 0.5);
}
float Seconds(double eighths) {
    return static_cast<float>(eighths * kEighth / kRate);
}

struct Chord {
    int root;      // MIDI note of the bass
    int tones[3];  // triad in the fourth octave
};

constexpr Chord kChords[kMusicBars] = {
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
};

struct Note {
    int pitch;
    int eighths;
};

// The tune: eight bars of eight eighths each.
constexpr Note kMelody[] = {
    {76, 2}, {74, 1}, {72, 1}, {67, 2}, {72, 2},  // C
    {72, 2}, {76, 2}, {74, 1}, {72, 1}, {69, 2},  // Am
    {69, 2}, {72, 2}, {77, 2}, {76, 1}, {74, 1},  // F
    {74, 3}, {71, 1}, {67, 2}, {71, 1}, {74, 1},  // G
    {76, 2}, {79, 2}, {76, 1}, {74, 1}, {72, 2},  // C
    {72, 1}, {74, 1}, {76, 2}, {72, 2}, {69, 2},  // Am
    {69, 2}, {72, 1}, {74, 1}, {77, 2}, {76, 2},  // F
    {74, 2}, {71, 2}, {74, 2}, {79, 2},           // G
};

constexpr int MelodyEighths() {
    int total = 0;
    for (const Note& n : kMelody) total += n.eighths;
    return total;
}
static_assert(MelodyEighths() == kMusicBars * 8, "the tune must fill the loop exactly");

void Play(std::vector<float>& mix, double startEighth, const Voice& v) {
    AddVoice(mix, kRate, AtEighth(startEighth), v, true);
}

void Kick(std::vector<float>& mix, double at, float gain) {
    Voice v;
    v.hz = 150.0f;
    v.endHz = 45.0f;
    v.seconds = 0.22f;
    v.attack = 0.002f;
    v.decayPerSecond = 14.0f;
    v.release = 0.03f;
    v.gain = gain;
    Play(mix, at, v);
}

void Snare(std::vector<float>& mix, double at, float gain, uint32_t seed) {
    Voice noise;
    noise.wave = Wave::Noise;
    noise.seconds = 0.16f;
    noise.attack = 0.001f;
    noise.decayPerSecond = 22.0f;
    noise.release = 0.03f;
    noise.gain = gain * 0.55f;
    noise.seed = seed;
    Play(mix, at, noise);
    Voice tone;
    tone.wave = Wave::Triangle;
    tone.hz = 200.0f;
    tone.endHz = 160.0f;
    tone.seconds = 0.1f;
    tone.decayPerSecond = 30.0f;
    tone.gain = gain * 0.5f;
    Play(mix, at, tone);
}

void Hat(std::vector<float>& mix, double at, float gain, uint32_t seed) {
    Voice v;
    v.wave = Wave::Hiss;
    v.seconds = 0.05f;
    v.attack = 0.001f;
    v.decayPerSecond = 70.0f;
    v.release = 0.015f;
    v.gain = gain;
    v.seed = seed;
    Play(mix, at, v);
}

void Lead(std::vector<float>& mix, Wave wave, int transpose, float gain) {
    double at = 0;
    for (const Note& n : kMelody) {
        Voice v;
        v.wave = wave;
        v.duty = 0.5f;
        v.hz = NoteHz(n.pitch + transpose);
        v.seconds = Seconds(n.eighths) * 0.92f;
        v.attack = 0.01f;
        v.decayPerSecond = 1.2f;
        v.release = 0.04f;
        v.vibratoHz = 5.0f;
        v.vibratoSemitones = n.eighths >= 2 ? 0.12f : 0.0f;
        v.gain = gain;
        Play(mix, at, v);
        at += n.eighths;
    }
}

std::vector<float> MenuTrack() {
    std::vector<float> mix(kMusicSamples, 0.0f);
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const Chord& c = kChords[bar];
        const double start = bar * 8.0;
        // Bass on beats one and three.
        for (int half = 0; half < 2; ++half) {
            Voice bass;
            bass.wave = Wave::Triangle;
            bass.hz = NoteHz(c.root);
            bass.seconds = Seconds(3.6);
            bass.decayPerSecond = 1.5f;
            bass.release = 0.06f;
            bass.gain = 0.5f;
            Play(mix, start + half * 4, bass);
        }
        // A gentle broken chord in eighths.
        const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            Voice arp;
            arp.wave = Wave::Triangle;
            arp.hz = NoteHz(c.tones[pattern[i]]);
            arp.seconds = Seconds(1.6);
            arp.decayPerSecond = 5.0f;
            arp.release = 0.05f;
            arp.gain = 0.16f;
            Play(mix, start + i, arp);
        }
        Kick(mix, start, 0.45f);
        Kick(mix, start + 4, 0.35f);
        for (int i = 1; i < 8; i += 2) Hat(mix, start + i, 0.06f, 600 + bar * 8 + i);
    }
    Lead(mix, Wave::Sine, 0, 0.3f);
    Lead(mix, Wave::Triangle, -12, 0.1f);
    return mix;
}

std::vector<float> GameTrack() {
    std::vector<float> mix(kMusicSamples, 0.0f);
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const Chord& c = kChords[bar];
        const double start = bar * 8.0;
        // Driving octave bass in eighths.
        for (int i = 0; i < 8; ++i) {
            Voice bass;
            bass.wave = Wave::Square;
            bass.duty = 0.5f;
            bass.hz = NoteHz(c.root + (i % 2 ? 12 : 0));
            bass.seconds = Seconds(0.85);
            bass.decayPerSecond = 4.0f;
            bass.release = 0.02f;
            bass.gain = 0.2f;
            Play(mix, start + i, bass);
        }
        // A quick arpeggio in sixteenths.
        const int pattern[8] = {0, 1, 2, 1, 2, 1, 0, 1};
        for (int i = 0; i < 16; ++i) {
            Voice arp;
            arp.wave = Wave::Square;
            arp.duty = 0.25f;
            arp.hz = NoteHz(c.tones[pattern[i % 8]] + 12);
            arp.seconds = Seconds(0.45);
            arp.decayPerSecond = 10.0f;
            arp.release = 0.015f;
            arp.gain = 0.06f;
            Play(mix, start + i * 0.5, arp);
        }
        for (int beat = 0; beat < 4; ++beat) Kick(mix, start + beat * 2, 0.6f);
        Snare(mix, start + 2, 0.4f, 700 + bar * 2);
        Snare(mix, start + 6, 0.4f, 701 + bar * 2);
        for (int i = 0; i < 16; ++i) {
            Hat(mix, start + i * 0.5, i % 2 ? 0.05f : 0.09f, 800 + bar * 16 + i);
        }
    }
    Lead(mix, Wave::Square, 0, 0.16f);
    Lead(mix, Wave::Triangle, -12, 0.12f);
    return mix;
}

NamedSound Finish(const char* name, std::vector<float> mix) {
    // Loudness only: no fades, a fade would put a dip at the loop point.
    NormaliseLoudness(mix, kRate, 0.2f, 0.8f);
    return {name, kRate, ToPcm16(mix)};
}

}  // namespace

std::vector<NamedSound> MakeMusicTracks() {
    std::vector<NamedSound> out;
    out.push_back(Finish("music_menu", MenuTrack()));
    out.push_back(Finish("music_game", GameTrack()));
    return out;
}

}  // namespace to::assetgen
