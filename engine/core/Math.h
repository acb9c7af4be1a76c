#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

// The world is left-handed: x right, y up, z forward. Angles are degrees; a positive pitch looks down.
namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Color kWhite{1, 1, 1, 1};
inline constexpr float kPi = 3.14159265358979f;

inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
/// Interpolates with `t` clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}
/// The direction of `v`, or zero when it is too short to have one.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? V(0) : v / length;
}

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
/// The rotation without roll whose forward axis is `direction`.
Quat LookRotation(Vec3 direction);
/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);
Mat4 Trs(Vec3 position, const Quat& rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& m, Vec3 point) {
    return Vec3(m * Vec4(point, 1));
}

/// A colour from 0xRRGGBB.
Color Rgb(uint32_t hex, float alpha = 1);
/// A colour from "#RRGGBB"; throws on anything else.
Color ParseColor(std::string_view text);

/// An axis-aligned rectangle. Screen space is in pixels from the bottom left.
struct Rect {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// An axis-aligned box, empty until it is given a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) * 0.5f; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// Corner 0..7; bit 0 picks x, bit 1 y, bit 2 z.
    Vec3 Corner(int i) const { return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}; }
    Bounds Transformed(const Mat4& m) const;
};

struct Ray {
    Vec3 origin, direction;
};

}  // namespace eng
