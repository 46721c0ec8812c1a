// Small scalar helpers (clamping, blending, wrapping) and Euler-angle rotations in degrees.
#pragma once

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace to {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

constexpr float Radians(float degrees) {
    return degrees * kDegToRad;
}
constexpr float Degrees(float radians) {
    return radians * kRadToDeg;
}

constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// A pixel coordinate as an integer, held far outside any screen when it is beyond int's reach
// (converting such a float is undefined) and 0 when it is no number at all.
constexpr int ToPixel(float x) {
    constexpr float kFar = 1 << 24;
    if (!(x == x)) return 0;
    return static_cast<int>(x < -kFar ? -kFar : x > kFar ? kFar : x);
}

constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

// a at t = 0, b at t = 1; t is clamped to [0, 1].
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Where v lies from a (0) to b (1), clamped to [0, 1]; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

// Eases from a to b with zero slope at both ends as t goes from 0 to 1; t is clamped.
constexpr float SmoothStep(float a, float b, float t) {
    const float c = Clamp01(t);
    return a + (b - a) * (3.0f * c * c - 2.0f * c * c * c);
}

// t wrapped into [0, length), also for negative t; 0 when length is not positive.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float r = t - std::floor(t / length) * length;
    // A value just below a multiple of length can round up to length itself: that is the
    // start of the next lap, so 0.
    if (r >= length || r < 0.0f) return 0.0f;
    return r;
}

inline float Wrap01(float t) {
    return Repeat(t, 1.0f);
}

// current moved towards target by at most maxDelta, never past it.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float d = target - current;
    if ((d < 0.0f ? -d : d) <= maxDelta) return target;
    return current + (d < 0.0f ? -maxDelta : maxDelta);
}

// The rotation that turns about z, then about x, then about y by the given angles in degrees
// (q = qy * qx * qz), the order scene files give rotations in.
glm::quat EulerDegrees(const glm::vec3& degrees);
// Angles that EulerDegrees turns back into the same rotation: x in [-90, 90], y and z in
// (-180, 180]. When x is ±90 the z turn is folded into y and z is 0.
glm::vec3 ToEulerDegrees(const glm::quat& rotation);

}  // namespace to
