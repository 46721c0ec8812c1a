// A tiny synthesiser for the sound effects and the music: oscillators with a pitch glide,
// vibrato and an attack / decay / release envelope, mixed into a float buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace to::assetgen {

enum class Wave { Sine, Triangle, Square, Noise, Hiss };

struct Voice {
    Wave wave = Wave::Sine;
    float hz = 440.0f;
    float endHz = 0.0f;  // glide target reached at the end; 0 keeps the pitch
    float seconds = 0.2f;
    float attack = 0.004f;        // seconds of linear rise
    float decayPerSecond = 0.0f;  // exponential fall after the attack
    float release = 0.01f;        // seconds of linear fall to silence at the end
    float gain = 1.0f;
    float duty = 0.5f;  // of the square wave
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    uint32_t seed = 1;  // of the noise waves
};

// Adds the voice to buffer from startSample on. With wrap, what runs past the end continues at
// the start, so a looping track stays seamless; without it the rest is cut (the release keeps
// a voice from ending on a step, so size buffers to hold it).
void AddVoice(std::vector<float>& buffer, int sampleRate, int64_t startSample, const Voice& v,
              bool wrap);

// Equal-tempered frequency of a MIDI note number (69 is A4 at 440 Hz).
float NoteHz(int note);

// Scales the buffer so that its loudest 50 ms window has the given RMS level, but never so far
// that the peak exceeds maxPeak. Returns the gain used.
float NormaliseLoudness(std::vector<float>& buffer, int sampleRate, float rms, float maxPeak);

// Short linear fades at both ends, so a clip starts and stops on silence.
void FadeEnds(std::vector<float>& buffer, int fadeInSamples, int fadeOutSamples);

// Rounds to 16-bit PCM, clamping to the legal range.
std::vector<int16_t> ToPcm16(const std::vector<float>& buffer);

}  // namespace to::assetgen
