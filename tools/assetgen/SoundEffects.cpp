// Each effect is a few synth voices; all are then brought to one loudness with headroom, and
// faded at both ends so none starts or stops with a click.
#include "SoundEffects.h"

#include "Synth.h"
#include "data/SoundCatalog.h"

namespace to::assetgen {
namespace {

// Turns each entry of the sound catalogue into a finished 16-bit clip. Make picks the recipe for
// an effect id; the recipe allocates a silent float buffer and mixes its voices into it at sample
// offsets, and Finish levels, fades and converts the result. Because levelling comes after mixing,
// voice gains matter only relative to each other within one effect, and their sum may pass 1 on
// the way. Voices are added without wrapping, so a recipe must size its buffer to hold the voice
// that ends last.
constexpr int kRate = kEffectSampleRate;
// Every effect's loudest 50 ms reach this RMS level, with the peak kept below 0.9.
constexpr float kLoudness = 0.22f;
// The cap wins over the loudness target: a clip with a sharp peak and little sustained level ends
// up below kLoudness instead of clipping.
constexpr float kMaxPeak = 0.89f;

// The length is truncated to whole samples: 0.25 s gives 11025 zeros.
std::vector<float> Buffer(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

// Same conversion as Buffer, so start times and buffer lengths in seconds land on one sample grid.
int64_t At(float seconds) {
    return static_cast<int64_t>(seconds * kRate);
}

// A bell-like pluck: a sine with a few quieter overtones, each dying faster than the last.
void Bell(std::vector<float>& b, float start, float hz, float seconds, float gain) {
    // Each row holds a frequency ratio, a gain ratio and a decay rate. A 440 Hz bell with gain 0.8
    // sounds at 440, 880 and 1320 Hz with gains 0.8, 0.28 and 0.096.
    const float partials[][3] = {{1.0f, 1.0f, 7.0f}, {2.0f, 0.35f, 11.0f}, {3.0f, 0.12f, 16.0f}};
    for (const auto& p : partials) {
        Voice v;
        v.hz = hz * p[0];
        v.gain = gain * p[1];
        v.seconds = seconds;
        v.decayPerSecond = p[2];
        v.release = 0.04f;
        AddVoice(b, kRate, At(start), v, false);
    }
}

// The click marks the attack of the first note; the other two bells enter together at 0.08 s while
// it still rings. The last to end stops at 0.68 s, inside the 0.7 s buffer.
std::vector<float> Purchase() {
    auto b = Buffer(0.7f);
    Voice click;
    click.wave = Wave::Hiss;
    click.seconds = 0.03f;
    click.decayPerSecond = 90.0f;
    click.gain = 0.5f;
    click.seed = 11;
    AddVoice(b, kRate, 0, click, false);
    Bell(b, 0.0f, NoteHz(83), 0.25f, 0.6f);   // B5
    Bell(b, 0.08f, NoteHz(88), 0.6f, 0.8f);   // E6
    Bell(b, 0.08f, NoteHz(95), 0.5f, 0.25f);  // B6 shimmer
    return b;
}

// Combo 1 to 5 climb a major pentatonic scale from C5, so a longer combo sounds higher.
std::vector<float> Combo(int level) {
    // Semitones above note 72, indexed by level - 1, so level must be 1 to 5. Level 4 gives 72 + 7
    // = 79, which is G5.
    static constexpr int kSteps[5] = {0, 2, 4, 7, 9};
    auto b = Buffer(0.45f);
    const int note = 72 + kSteps[level - 1];
    Bell(b, 0.0f, NoteHz(note), 0.45f, 0.8f);
    Voice body;
    body.wave = Wave::Triangle;
    body.hz = NoteHz(note);
    body.seconds = 0.2f;
    body.decayPerSecond = 14.0f;
    body.gain = 0.25f;
    AddVoice(b, kRate, 0, body, false);
    return b;
}

std::vector<float> Jump() {
    auto b = Buffer(0.18f);
    Voice v;
    v.wave = Wave::Square;
    v.duty = 0.25f;
    v.hz = 280.0f;
    v.endHz = 760.0f;
    v.seconds = 0.17f;
    v.decayPerSecond = 9.0f;
    v.release = 0.04f;
    v.gain = 0.5f;
    AddVoice(b, kRate, 0, v, false);
    // The copy keeps the length and envelope of v, and both ends of the glide are halved, so the
    // sine follows an octave below the square.
    Voice sub = v;
    sub.wave = Wave::Sine;
    sub.hz = 140.0f;
    sub.endHz = 380.0f;
    sub.gain = 0.4f;
    AddVoice(b, kRate, 0, sub, false);
    return b;
}

// A landing: a falling low sine for weight, noise for the contact, a wooden knock on top.
std::vector<float> Land(bool perfect) {
    auto b = Buffer(0.22f);
    Voice thump;
    // The perfect landing glides through higher pitches and dies sooner, so it sounds tighter than
    // the plain one. Wave and gain keep their defaults, a sine at full gain.
    thump.hz = perfect ? 150.0f : 110.0f;
    thump.endHz = perfect ? 60.0f : 42.0f;
    thump.seconds = 0.2f;
    thump.decayPerSecond = perfect ? 20.0f : 16.0f;
    thump.release = 0.03f;
    AddVoice(b, kRate, 0, thump, false);
    Voice contact;
    contact.wave = perfect ? Wave::Hiss : Wave::Noise;
    contact.seconds = 0.05f;
    contact.decayPerSecond = 70.0f;
    contact.gain = perfect ? 0.5f : 0.3f;
    contact.seed = perfect ? 21 : 22;
    AddVoice(b, kRate, 0, contact, false);
    if (perfect) {
        Voice knock;
        knock.wave = Wave::Triangle;
        knock.hz = 520.0f;
        knock.endHz = 480.0f;
        knock.seconds = 0.08f;
        knock.decayPerSecond = 45.0f;
        knock.gain = 0.35f;
        AddVoice(b, kRate, 0, knock, false);
    }
    return b;
}

std::vector<float> Death() {
    auto b = Buffer(0.85f);
    Voice v;
    v.wave = Wave::Square;
    v.hz = 660.0f;
    v.endHz = 98.0f;
    v.seconds = 0.8f;
    v.decayPerSecond = 1.5f;
    v.release = 0.12f;
    v.vibratoHz = 9.0f;
    v.vibratoSemitones = 0.8f;
    v.gain = 0.45f;
    AddVoice(b, kRate, 0, v, false);
    // Half of both glide frequencies, with the vibrato and envelope copied, so the two voices fall
    // and waver together an octave apart.
    Voice low = v;
    low.wave = Wave::Triangle;
    low.hz = 330.0f;
    low.endHz = 49.0f;
    low.gain = 0.5f;
    AddVoice(b, kRate, 0, low, false);
    return b;
}

std::vector<float> CoinSuccess() {
    auto b = Buffer(0.42f);
    Voice first;
    first.wave = Wave::Square;
    first.hz = NoteHz(83);  // B5
    first.seconds = 0.075f;
    first.release = 0.01f;
    first.gain = 0.4f;
    AddVoice(b, kRate, 0, first, false);
    Voice second = first;
    second.hz = NoteHz(88);  // E6
    second.seconds = 0.34f;
    second.decayPerSecond = 8.0f;
    second.release = 0.06f;
    // Enters 5 ms before the first note ends at 0.075 s, which leaves no gap between them, and
    // runs until 0.41 s.
    AddVoice(b, kRate, At(0.07f), second, false);
    return b;
}

std::vector<float> CoinFailure() {
    auto b = Buffer(0.4f);
    for (int i = 0; i < 2; ++i) {
        Voice v;
        v.wave = Wave::Triangle;
        v.hz = NoteHz(i == 0 ? 64 : 59);
        // Each note sags by about a semitone. The second starts at 0.12 s, just before the first
        // ends at 0.13 s.
        v.endHz = v.hz * 0.94f;
        v.seconds = i == 0 ? 0.13f : 0.25f;
        v.decayPerSecond = 6.0f;
        v.release = 0.05f;
        v.gain = 0.7f;
        AddVoice(b, kRate, At(static_cast<float>(i) * 0.12f), v, false);
        Voice buzz = v;
        buzz.wave = Wave::Square;
        buzz.hz = v.hz / 2;
        buzz.endHz = v.endHz / 2;
        buzz.gain = 0.15f;
        AddVoice(b, kRate, At(static_cast<float>(i) * 0.12f), buzz, false);
    }
    return b;
}

// A short low double knock: "not yet", softer than losing a coin.
std::vector<float> Refuse() {
    auto b = Buffer(0.25f);
    for (int i = 0; i < 2; ++i) {
        Voice v;
        v.wave = Wave::Square;
        v.duty = 0.3f;
        v.hz = NoteHz(52);  // E3
        v.endHz = v.hz * 0.97f;
        v.seconds = 0.06f;
        v.decayPerSecond = 18.0f;
        v.release = 0.02f;
        v.gain = 0.5f;
        AddVoice(b, kRate, At(static_cast<float>(i) * 0.1f), v, false);
        Voice body = v;
        body.wave = Wave::Triangle;
        body.hz = NoteHz(40);
        // Needed because the copy carries the glide target of v, nearly an octave higher; without
        // this line the knock would sweep upwards.
        body.endHz = body.hz;
        body.gain = 0.6f;
        AddVoice(b, kRate, At(static_cast<float>(i) * 0.1f), body, false);
    }
    return b;
}

std::vector<float> Highscore() {
    auto b = Buffer(1.0f);
    const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        // Only the last note is held, decays and wavers: the others have a vibrato rate of 0, so
        // their vibrato depth has no effect.
        const bool last = i == 3;
        Voice lead;
        lead.wave = Wave::Square;
        lead.duty = 0.25f;
        lead.hz = NoteHz(notes[i]);
        lead.seconds = last ? 0.55f : 0.1f;
        lead.decayPerSecond = last ? 3.0f : 0.0f;
        lead.release = last ? 0.2f : 0.015f;
        lead.vibratoHz = last ? 6.0f : 0.0f;
        lead.vibratoSemitones = 0.15f;
        lead.gain = 0.35f;
        AddVoice(b, kRate, At(static_cast<float>(i) * 0.1f), lead, false);
        Voice under = lead;
        under.wave = Wave::Triangle;
        under.hz = NoteHz(notes[i] - 12);
        under.gain = 0.4f;
        AddVoice(b, kRate, At(static_cast<float>(i) * 0.1f), under, false);
    }
    // Joins the last note an octave above it and rings until 0.9 s, the latest end in this buffer.
    Bell(b, 0.3f, NoteHz(96), 0.6f, 0.2f);
    return b;
}

// No default: an effect added to the catalogue without a sound here does not compile.
std::vector<float> Make(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::Purchase:
            return Purchase();
        case SoundEffect::Combo1:
            return Combo(1);
        case SoundEffect::Combo2:
            return Combo(2);
        case SoundEffect::Combo3:
            return Combo(3);
        case SoundEffect::Combo4:
            return Combo(4);
        case SoundEffect::Combo5:
            return Combo(5);
        case SoundEffect::Jump:
            return Jump();
        case SoundEffect::Land:
            return Land(true);
        case SoundEffect::LandNoCombo:
            return Land(false);
        case SoundEffect::Death:
            return Death();
        case SoundEffect::CoinSuccess:
            return CoinSuccess();
        case SoundEffect::CoinFailure:
            return CoinFailure();
        case SoundEffect::HighScore:
            return Highscore();
        case SoundEffect::Refuse:
            return Refuse();
    }
    // Reached only by a value that matches no case; the result is an empty buffer.
    return {};
}

// Fading follows levelling, so the fades can only lower samples and the peak cap still holds when
// ToPcm16 rounds them.
NamedSound Finish(std::string_view name, std::vector<float> b) {
    NormaliseLoudness(b, kRate, kLoudness, kMaxPeak);
    // 88 samples in and 441 out, about 2 ms and 10 ms: short enough at the front to keep the
    // attack.
    FadeEnds(b, kRate / 500, kRate / 100);
    return {std::string(name), kRate, ToPcm16(b)};
}

}  // namespace

std::vector<NamedSound> MakeSoundEffects() {
    std::vector<NamedSound> out;
    for (const SoundEffectDef& effect : kSoundEffects)
        out.push_back(Finish(effect.name, Make(effect.id)));
    return out;
}

}  // namespace to::assetgen
