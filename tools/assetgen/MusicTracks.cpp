// Both tracks share one form and one tune. The menu dresses them softly in triangles; the round
// track drives them with square waves and a full drum kit. Notes that ring past the loop's end
// are mixed back in at its start, so the loop is seamless.
#include "MusicTracks.h"

#include <span>

#include "Synth.h"
#include "data/MusicCatalog.h"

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

constexpr Chord kC{48, {60, 64, 67}}, kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}},
    kG{43, {55, 59, 62}}, kEm{40, {59, 64, 67}};

struct Note {
    int pitch;
    int eighths;
};

// Eight bars of eight eighths each.
constexpr Note kTheme[] = {
    {76, 2}, {74, 1}, {72, 1}, {67, 2}, {72, 2},  // C
    {72, 2}, {76, 2}, {74, 1}, {72, 1}, {69, 2},  // Am
    {69, 2}, {72, 2}, {77, 2}, {76, 1}, {74, 1},  // F
    {74, 3}, {71, 1}, {67, 2}, {71, 1}, {74, 1},  // G
    {76, 2}, {79, 2}, {76, 1}, {74, 1}, {72, 2},  // C
    {72, 1}, {74, 1}, {76, 2}, {72, 2}, {69, 2},  // Am
    {69, 2}, {72, 1}, {74, 1}, {77, 2}, {76, 2},  // F
    {74, 2}, {71, 2}, {74, 2}, {79, 2},           // G
};
constexpr Note kSecondTheme[] = {
    {72, 2}, {69, 2}, {72, 2}, {74, 2},  // F
    {74, 3}, {71, 1}, {74, 2}, {79, 2},  // G
    {79, 2}, {76, 2}, {71, 2}, {76, 2},  // Em
    {76, 4}, {72, 2}, {69, 2},           // Am
    {69, 2}, {72, 2}, {77, 3}, {76, 1},  // F
    {74, 2}, {71, 2}, {67, 2}, {71, 2},  // G
    {72, 4}, {76, 2}, {79, 2},           // C
    {79, 2}, {77, 2}, {74, 2}, {71, 2},  // G
};
// The theme's first half, then a climb to the top of the tune.
constexpr Note kThemeVaried[] = {
    {76, 2}, {74, 1}, {72, 1}, {67, 2}, {72, 2},  // C
    {72, 2}, {76, 2}, {74, 1}, {72, 1}, {69, 2},  // Am
    {69, 2}, {72, 2}, {77, 2}, {76, 1}, {74, 1},  // F
    {74, 3}, {71, 1}, {67, 2}, {71, 1}, {74, 1},  // G
    {79, 2}, {76, 2}, {72, 2}, {76, 2},           // C
    {81, 2}, {79, 2}, {76, 2}, {72, 2},           // Am
    {77, 2}, {76, 2}, {74, 2}, {72, 2},           // F
    {71, 2}, {74, 2}, {79, 4},                    // G
};
// Long notes over the quiet bridge.
constexpr Note kBridge[] = {
    {72, 4}, {76, 4},           // Am
    {77, 6}, {76, 2},           // F
    {72, 4}, {67, 4},           // C
    {71, 8},                    // G
    {69, 4}, {72, 4},           // Am
    {77, 4}, {81, 4},           // F
    {79, 6}, {77, 2},           // G
    {74, 4}, {71, 2}, {74, 2},  // G
};

constexpr int Eighths(std::span<const Note> tune) {
    int total = 0;
    for (const Note& n : tune) total += n.eighths;
    return total;
}
static_assert(Eighths(kTheme) == kMusicSectionBars * 8, "each tune must fill its section");
static_assert(Eighths(kSecondTheme) == kMusicSectionBars * 8, "each tune must fill its section");
static_assert(Eighths(kThemeVaried) == kMusicSectionBars * 8, "each tune must fill its section");
static_assert(Eighths(kBridge) == kMusicSectionBars * 8, "each tune must fill its section");

struct Section {
    Chord chords[kMusicSectionBars];
    std::span<const Note> tune;
    bool quiet;  // the bridge: drums thinned out, building again in its last bar
};

const Section kForm[kMusicSections] = {
    {{kC, kAm, kF, kG, kC, kAm, kF, kG}, kTheme, false},
    {{kF, kG, kEm, kAm, kF, kG, kC, kG}, kSecondTheme, false},
    {{kC, kAm, kF, kG, kC, kAm, kF, kG}, kThemeVaried, false},
    {{kAm, kF, kC, kG, kAm, kF, kG, kG}, kBridge, true},
};

// Each bar of the loop with its chord, start and place in the form.
template <class BarFn>
void ForEachBar(BarFn&& bar) {
    for (int s = 0; s < kMusicSections; ++s)
        for (int b = 0; b < kMusicSectionBars; ++b) {
            const int index = s * kMusicSectionBars + b;
            bar(kForm[s].chords[b], index * 8.0, index, kForm[s], b);
        }
}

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
    for (const Section& section : kForm)
        for (const Note& n : section.tune) {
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
            // The bridge's long notes sing softer, so the loop breathes before it starts again.
            v.gain = section.quiet ? gain * 0.8f : gain;
            Play(mix, at, v);
            at += n.eighths;
        }
}

std::vector<float> MenuTrack() {
    std::vector<float> mix(kMusicSamples, 0.0f);
    ForEachBar([&](const Chord& c, double start, int bar, const Section& section, int inSection) {
        // Bass on beats one and three; on every beat in the second theme.
        const int basses = &section == &kForm[1] ? 4 : 2;
        for (int i = 0; i < basses; ++i) {
            Voice bass;
            bass.wave = Wave::Triangle;
            bass.hz = NoteHz(c.root);
            bass.seconds = Seconds(8.0 / basses - 0.4);
            bass.decayPerSecond = 1.5f;
            bass.release = 0.06f;
            bass.gain = 0.5f;
            Play(mix, start + i * 8.0 / basses, bass);
        }
        // A gentle broken chord in eighths; rising and falling over the second theme, and
        // held as a soft chord over the bridge.
        const int rocking[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        const int rolling[8] = {0, 1, 2, 0, 2, 1, 0, 2};
        const int* pattern = &section == &kForm[1] ? rolling : rocking;
        if (section.quiet) {
            for (int tone = 0; tone < 3; ++tone) {
                Voice pad;
                pad.wave = Wave::Triangle;
                pad.hz = NoteHz(c.tones[tone]);
                pad.seconds = Seconds(7.5);
                pad.attack = 0.25f;
                pad.decayPerSecond = 0.6f;
                pad.release = 0.3f;
                pad.gain = 0.09f;
                Play(mix, start, pad);
            }
        } else {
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
        }
        const bool drums = !section.quiet || inSection >= 4;
        if (drums) {
            Kick(mix, start, 0.45f);
            Kick(mix, start + 4, 0.35f);
        }
        for (int i = 1; i < 8; i += 2)
            if (drums || i == 7) Hat(mix, start + i, 0.06f, 600 + bar * 8 + i);
    });
    Lead(mix, Wave::Sine, 0, 0.3f);
    Lead(mix, Wave::Triangle, -12, 0.1f);
    return mix;
}

std::vector<float> GameTrack() {
    std::vector<float> mix(kMusicSamples, 0.0f);
    ForEachBar([&](const Chord& c, double start, int bar, const Section& section, int inSection) {
        // Driving octave bass in eighths; long notes over the bridge's first half.
        const bool held = section.quiet && inSection < 4;
        for (int i = 0; i < (held ? 1 : 8); ++i) {
            Voice bass;
            bass.wave = Wave::Square;
            bass.duty = 0.5f;
            bass.hz = NoteHz(c.root + (i % 2 ? 12 : 0));
            bass.seconds = Seconds(held ? 7.5 : 0.85);
            bass.decayPerSecond = held ? 0.8f : 4.0f;
            bass.release = 0.02f;
            bass.gain = 0.2f;
            Play(mix, start + i, bass);
        }
        // A quick arpeggio in sixteenths, an octave higher over the second theme.
        const int pattern[8] = {0, 1, 2, 1, 2, 1, 0, 1};
        const int lift = &section == &kForm[1] ? 24 : 12;
        for (int i = 0; i < 16; ++i) {
            if (held && i % 4) continue;
            Voice arp;
            arp.wave = Wave::Square;
            arp.duty = 0.25f;
            arp.hz = NoteHz(c.tones[pattern[i % 8]] + lift);
            arp.seconds = Seconds(0.45);
            arp.decayPerSecond = 10.0f;
            arp.release = 0.015f;
            arp.gain = lift > 12 ? 0.045f : 0.06f;
            Play(mix, start + i * 0.5, arp);
        }
        if (held) {
            Kick(mix, start, 0.5f);
        } else {
            for (int beat = 0; beat < 4; ++beat) Kick(mix, start + beat * 2, 0.6f);
            Snare(mix, start + 2, 0.4f, 700 + bar * 2);
            Snare(mix, start + 6, 0.4f, 701 + bar * 2);
            for (int i = 0; i < 16; ++i)
                Hat(mix, start + i * 0.5, i % 2 ? 0.05f : 0.09f, 800 + bar * 16 + i);
        }
        // The bridge's last bar rolls back into the theme.
        if (section.quiet && inSection == kMusicSectionBars - 1)
            for (int i = 0; i < 8; ++i)
                Snare(mix, start + 4 + i * 0.5, 0.15f + 0.03f * static_cast<float>(i), 900 + i);
    });
    Lead(mix, Wave::Square, 0, 0.16f);
    Lead(mix, Wave::Triangle, -12, 0.12f);
    return mix;
}

NamedSound Finish(std::string_view name, std::vector<float> mix) {
    // Loudness only: no fades, a fade would put a dip at the loop point.
    NormaliseLoudness(mix, kRate, 0.2f, 0.8f);
    return {std::string(name), kRate, ToPcm16(mix)};
}

}  // namespace

std::vector<NamedSound> MakeMusicTracks() {
    std::vector<NamedSound> out;
    static_assert(kMusicTracks.size() == 2, "a track was added without music for it");
    out.push_back(Finish(NameOf(MusicTrack::Menu), MenuTrack()));
    out.push_back(Finish(NameOf(MusicTrack::Game), GameTrack()));
    return out;
}

}  // namespace to::assetgen
