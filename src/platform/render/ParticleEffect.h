// A particle emitter that simulates in every run, headless included; the renderer draws its live
// particles as camera-facing quads. Particles live in world space once emitted, in a
// fixed-capacity array made when the effect is created, so a running effect never allocates.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class ParticleEffect final : public Component {
    TO_COMPONENT(ParticleEffect)
  public:
    struct Particle {
        glm::vec3 position;  // world units
        glm::vec3 velocity;  // world units per second
        float age;           // seconds
        float lifetime;      // seconds
        float size;          // world units, before sizeOverLife
    };

    bool playOnAwake = true;     // plays whenever the object is enabled
    float duration = 0.0f;       // seconds of emission after Play; 0 emits until Stop
    float emissionRate = 0.0f;   // particles per second while emitting
    int burstCount = 10;         // emitted at once on the first frame after Play
    float lifetime = 1.0f;       // seconds
    float startSpeedMin = 1.0f;  // local units per second
    float startSpeedMax = 3.0f;
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // local emission axis
    float spread = 30.0f;                   // degrees from the axis; 180 sends particles every way
    float gravity = 0.0f;                   // world units per second squared, downwards
    float startSize = 0.2f;                 // local units
    Curve sizeOverLife;  // size factor over normalised age; no keys keeps the size
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};  // blended in over each particle's life
    int maxParticles = 64;                   // capacity, 1 to 4096
    std::string texture;  // resource path; empty draws a soft dot, or a square if !round
    bool round = true;
    int seed = 0;

    void Fields(FieldVisitor& f) override {
        f("playOnAwake", playOnAwake);
        f("duration", duration);
        f("emissionRate", emissionRate);
        f("burstCount", burstCount);
        f("lifetime", lifetime);
        f("startSpeedMin", startSpeedMin);
        f("startSpeedMax", startSpeedMax);
        f("direction", direction);
        f("spread", spread);
        f("gravity", gravity);
        f("startSize", startSize);
        f("sizeOverLife", sizeOverLife);
        f("startColor", startColor);
        f("endColor", endColor);
        f("maxParticles", maxParticles);
        f("texture", texture);
        f("round", round);
        f("seed", seed);
    }
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    bool ResetForReuse() override {
        *this = NewComponent<ParticleEffect>();
        return true;
    }

    // Starts emitting (again): the burst goes out on the next frame, the rate from then on.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    // Emits n particles now from the object's current placement (as many as there is room for).
    void Emit(int n);
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting || alive > 0; }
    bool IsEmitting() const { return emitting; }
    int AliveCount() const { return alive; }
    int Capacity() const { return static_cast<int>(particles.size()); }
    std::span<const Particle> Particles() const { return {particles.data(), size_t(alive)}; }

    // Advances the simulation by dt seconds (OnFrame does this with the frame delta).
    void Simulate(float dt);
    // The drawn size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

  private:
    float NextUnit();
    void Allocate();

    std::vector<Particle> particles;  // [0, alive) are live
    int alive = 0;
    bool emitting = false;
    int pendingBurst = 0;
    float emitTime = 0.0f;  // seconds since Play
    float emitDebt = 0.0f;  // fractional particles owed by the rate
    uint32_t random = 0;
};

}  // namespace to
