/*
 * Emits particles and moves them through their lives. Play arms a burst and a steady rate, and
 * each frame OnFrame hands the clock's delta to Simulate, which emits what is due and then ages
 * and moves the live particles, new ones included. Live particles stay packed at the front of one
 * array, with alive as the boundary, so emitting appends there and dying moves that boundary back.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Assert.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

uint32_t Mix(uint32_t h, uint32_t v) {
    h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2);
    return h;
}

uint32_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Any unit vector at right angles to n.
glm::vec3 Perpendicular(const glm::vec3& n) {
    // The helper axis must not be nearly parallel to n, or the cross product would be too short to
    // normalise.
    glm::vec3 other = std::fabs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(n, other));
}

}  // namespace

void ParticleEffect::OnCreate() {
    Allocate();
}

void ParticleEffect::Allocate() {
    const int capacity = Clamp(maxParticles, 1, 4096);
    if (static_cast<int>(particles.size()) == capacity) return;
    particles.resize(size_t(capacity));
    // A smaller capacity drops the particles past its end.
    alive = std::min(alive, capacity);
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnFrame() {
    Simulate(GetScene().Clock().DeltaTime());
}

void ParticleEffect::Play() {
    if (particles.empty()) Allocate();
    emitting = true;
    pendingBurst = std::max(0, burstCount);
    emitTime = 0.0f;
    emitDebt = 0.0f;
}

void ParticleEffect::Stop() {
    emitting = false;
    pendingBurst = 0;
}

void ParticleEffect::Clear() {
    alive = 0;
}

float ParticleEffect::NextUnit() {
    // xorshift32: cheap, and the effect's own, so particles never shift the game's random draws.
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    // A state of zero would stay zero for ever, which is why Emit seeds it first.
    return static_cast<float>(random >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::Emit(int n) {
    if (n <= 0) return;
    if (particles.empty()) Allocate();
    const Transform& t = GetTransform();
    const glm::vec3 origin = t.Position();
    const glm::quat rotation = t.Rotation();
    const glm::vec3 s = glm::abs(t.LossyScale());
    // Speed and size take one factor, the mean of the three axis scales: 1, 2 and 3 give 2.
    const float scale = (s.x + s.y + s.z) / 3.0f;
    if (random == 0) {
        // Seeded from where and when the effect first fires: repeatable run to run, and copies
        // of one template fired side by side still differ.
        uint32_t h =
            Mix(static_cast<uint32_t>(seed), static_cast<uint32_t>(GetScene().FrameNumber()));
        h = Mix(Mix(Mix(h, Bits(origin.x)), Bits(origin.y)), Bits(origin.z));
        random = h ? h : 0x2545f491u;
    }
    glm::vec3 axis =
        glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    axis = glm::normalize(rotation * axis);
    const glm::vec3 u = Perpendicular(axis), v = glm::cross(axis, u);
    // Uniform over the spherical cap within `spread` of the axis.
    const float cosMax = std::cos(Radians(Clamp(spread, 0.0f, 180.0f)));
    // Particles beyond the room left are dropped, not queued for a later frame.
    const int room = Capacity() - alive;
    for (int i = 0; i < std::min(n, room); ++i) {
        // Equal steps in the cosine cover equal areas of the sphere, whereas equal steps in the
        // angle would crowd the axis. With a spread of 60 degrees cosMax is 0.5, so a draw of 0.5
        // gives 0.75.
        const float cosTheta = 1.0f - NextUnit() * (1.0f - cosMax);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = 2.0f * kPi * NextUnit();
        const glm::vec3 dir = axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
        const float speed = LerpUnclamped(startSpeedMin, startSpeedMax, NextUnit()) * scale;
        TO_ASSERT(alive < Capacity(), "the burst is clamped to the room left");
        // The floor on lifetime keeps age / lifetime from dividing by zero.
        particles[size_t(alive++)] = {origin, dir * speed, 0.0f, std::max(lifetime, 1e-3f),
                                      startSize * scale};
    }
}

void ParticleEffect::Simulate(float dt) {
    // Written as a negation so that a NaN delta becomes zero too.
    if (!(dt > 0.0f)) dt = 0.0f;
    if (emitting) {
        if (pendingBurst > 0) {
            Emit(pendingBurst);
            pendingBurst = 0;
        }
        float span = dt;
        if (duration > 0.0f && emitTime + dt >= duration) {
            // Only the part of the frame inside the duration earns particles: with a duration of
            // 1, emitTime 0.75 and dt 0.5, span is 0.25.
            span = std::max(0.0f, duration - emitTime);
            emitting = false;
        }
        emitTime += dt;
        emitDebt += std::max(0.0f, emissionRate) * span;
        // Whole particles go out and the fraction carries over: at 10 a second and a dt of 0.25,
        // 2.5 are owed, so 2 go out now and 3 next frame.
        const int due = static_cast<int>(emitDebt);
        emitDebt -= static_cast<float>(due);
        Emit(due);
    }
    const glm::vec3 fall(0.0f, -gravity * dt, 0.0f);
    for (int i = 0; i < alive;) {
        Particle& p = particles[size_t(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Order does not matter: the last live particle fills the gap.
            p = particles[size_t(--alive)];
            // The index stays put, because the particle just moved here has not been aged yet.
            continue;
        }
        p.velocity += fall;
        p.position += p.velocity * dt;
        ++i;
    }
}

float ParticleEffect::SizeOf(const Particle& p) const {
    if (sizeOverLife.KeyCount() == 0) return p.size;
    return p.size * sizeOverLife.Evaluate(p.age / p.lifetime);
}

Color ParticleEffect::ColorOf(const Particle& p) const {
    return Color::Lerp(startColor, endColor, p.age / p.lifetime);
}

}  // namespace to
