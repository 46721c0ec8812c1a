// Oscillators are band-limited where it matters: the square wave uses PolyBLEP corrections so
// high notes do not alias into a buzz at 22 kHz.
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "NoiseSource.h"

namespace to::assetgen {
namespace {

// Renders voices sample by sample and finishes the mixed buffer. AddVoice adds to what is already
// there, so layers are built by calling it repeatedly, and its phase and noise state last for one
// call only. The sum of several voices may pass 1.0, which float samples can hold but ToPcm16
// clips, so NormaliseLoudness belongs between mixing and conversion.
constexpr double kTwoPi = 6.283185307179586;

// Correction for an upward step at phase 0, where t is the phase and dt its advance per sample. It
// is non-zero only within one sample of the step: it climbs from 0 to 1 just before and from -1 to
// 0 just after. At t = 0 the square's 1 becomes 0, the middle of the jump.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

void AddVoice(std::vector<float>& buffer, int sampleRate, int64_t startSample, const Voice& v,
              bool wrap) {
    const int64_t total =
        static_cast<int64_t>(std::llround(v.seconds * static_cast<float>(sampleRate)));
    const int64_t size = static_cast<int64_t>(buffer.size());
    // The size check also protects the modulo below from dividing by zero.
    if (total <= 0 || size == 0) return;
    NoiseSource noise(v.seed);
    float lastNoise = 0.0f;
    double phase = 0.0;
    const double endHz = v.endHz > 0.0f ? v.endHz : v.hz;
    for (int64_t i = 0; i < total; ++i) {
        int64_t at = startSample + i;
        if (wrap) {
            at %= size;
            // The remainder keeps the sign of a negative index: with size 100, -3 stays -3 and
            // becomes 97 here.
            if (at < 0) at += size;
        } else if (at < 0 || at >= size) {
            // Skipping leaves phase and noise where they are, while glide and envelope are worked
            // out from i and keep to their schedule.
            continue;
        }
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = static_cast<double>(i) / static_cast<double>(total);
        // The glide moves by equal ratios, which the ear hears as even: 280 to 760 Hz passes about
        // 461 Hz halfway, not 520. hz must be above zero, even for the noise waves, as it is the
        // divisor.
        double hz = v.hz * std::pow(endHz / v.hz, progress);
        if (v.vibratoHz > 0.0f) {
            hz *= std::pow(2.0, v.vibratoSemitones * std::sin(kTwoPi * v.vibratoHz * t) / 12.0);
        }
        const double dt = hz / sampleRate;
        double s = 0.0;
        switch (v.wave) {
            case Wave::Sine:
                s = std::sin(kTwoPi * phase);
                break;
            case Wave::Triangle:
                s = 4.0 * std::abs(phase - 0.5) - 1.0;
                break;
            case Wave::Square: {
                s = phase < v.duty ? 1.0 : -1.0;
                s += PolyBlep(phase, dt);
                // Shifting the phase by 1 - duty moves the falling edge to phase 0, where PolyBlep
                // expects a step; it is subtracted because this step goes down.
                s -= PolyBlep(std::fmod(phase + 1.0 - v.duty, 1.0), dt);
                break;
            }
            case Wave::Noise:
                s = noise.Signed();
                break;
            case Wave::Hiss: {
                // First difference of white noise: the low end goes, the sizzle stays.
                const float n = noise.Signed();
                s = 0.5 * (n - lastNoise);
                lastNoise = n;
                break;
            }
        }
        phase += dt;
        // Keeps the phase from 0 up to 1, the range the wave formulas and PolyBlep rely on.
        phase -= std::floor(phase);
        double env = 1.0;
        if (t < v.attack)
            env = t / v.attack;
        else if (v.decayPerSecond > 0.0f)
            env = std::exp(-(t - v.attack) * v.decayPerSecond);
        const double left = static_cast<double>(total - i) / sampleRate;
        // Release multiplies the attack or decay level, so it fades from wherever the voice is. A
        // zero attack or release fails its comparison and never divides.
        if (left < v.release) env *= left / v.release;
        buffer[static_cast<size_t>(at)] += static_cast<float>(s * env * v.gain);
    }
}

float NoteHz(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

float NormaliseLoudness(std::vector<float>& buffer, int sampleRate, float rms, float maxPeak) {
    if (buffer.empty()) return 1.0f;
    // Whole windows only: a part window at the start would rate a click as loud.
    const size_t window =
        std::clamp<size_t>(static_cast<size_t>(sampleRate / 20), 1, buffer.size());
    // sum is a running total of squares over the last window: the newest is added and the one that
    // left is taken off, so one pass covers each window position.
    double best = 0.0, sum = 0.0;
    float peak = 0.0f;
    for (size_t i = 0; i < buffer.size(); ++i) {
        sum += static_cast<double>(buffer[i]) * buffer[i];
        if (i >= window) sum -= static_cast<double>(buffer[i - window]) * buffer[i - window];
        if (i + 1 >= window) best = std::max(best, sum / static_cast<double>(window));
        peak = std::max(peak, std::abs(buffer[i]));
    }
    if (peak <= 0.0f) return 1.0f;
    // The floor keeps the divisor at 1e-6 or more for a nearly silent buffer.
    float gain = rms / static_cast<float>(std::sqrt(std::max(best, 1e-12)));
    gain = std::min(gain, maxPeak / peak);
    for (float& s : buffer) s *= gain;
    return gain;
}

// The outermost sample at each end is multiplied by 0. In a clip shorter than the two fades
// together they overlap and multiply.
void FadeEnds(std::vector<float>& buffer, int fadeInSamples, int fadeOutSamples) {
    const size_t n = buffer.size();
    for (size_t i = 0; i < n && i < static_cast<size_t>(fadeInSamples); ++i) {
        buffer[i] *= static_cast<float>(i) / static_cast<float>(fadeInSamples);
    }
    for (size_t i = 0; i < n && i < static_cast<size_t>(fadeOutSamples); ++i) {
        buffer[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOutSamples);
    }
}

std::vector<int16_t> ToPcm16(const std::vector<float>& buffer) {
    std::vector<int16_t> out(buffer.size());
    for (size_t i = 0; i < buffer.size(); ++i) {
        // The limits are symmetric, so -32768 is not produced; a sample of 1.2 becomes 39320 and
        // is held at 32767.
        const long v = std::lround(static_cast<double>(buffer[i]) * 32767.0);
        out[i] = static_cast<int16_t>(std::clamp(v, -32767L, 32767L));
    }
    return out;
}

}  // namespace to::assetgen
