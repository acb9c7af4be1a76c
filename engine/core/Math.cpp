/*
 * Converts between angles, quaternions and matrices, parses colours and transforms boxes, using
 * the axis and angle conventions of the header.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {

Quat Euler(Vec3 degrees) {
    // The product of the three turns, written out: every joint of every figure comes through here each frame.
    const Vec3 half = degrees * (kPi / 360);
    // Quaternions take half angles, hence 360 above. A yaw of 90 gives w and y of about 0.707.
    const Vec3 s = glm::sin(half), c = glm::cos(half);
    return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
            c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The forward column's y is minus the sine of the pitch. Rounding can push it just past 1,
    // where asin would give NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
    Vec3 r{std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (std::abs(sinPitch) > 0.999999f) r = {r.x, std::atan2(-m[0][2], m[0][0]), 0};
    // Brings negative angles into range: -90 becomes 270, and 0 becomes 360, then 0 again.
    return glm::mod(glm::degrees(r) + 360.f, 360.f);
}

Quat LookRotation(Vec3 direction) {
    const float level = std::hypot(direction.x, direction.z);
    // The direction need not be normalised: (5, 0, 0) gives a yaw of 90. Straight up gives a pitch
    // of -90.
    return Euler(glm::degrees(Vec3{std::atan2(-direction.y, level), std::atan2(direction.x, direction.z), 0}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    if (glm::length(from) < 1e-5f || glm::length(to) < 1e-5f) return {};
    return Quat(glm::normalize(from), glm::normalize(to));
}

Mat4 Trs(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    // Scaling the rotation's columns equals scaling first, then rotating, then moving.
    return {Vec4(r[0] * scale.x, 0), Vec4(r[1] * scale.y, 0), Vec4(r[2] * scale.z, 0), Vec4(position, 1)};
}

Color Rgb(uint32_t hex, float alpha) {
    return {Vec3(hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF) / 255.f, alpha};
}

Color ParseColor(std::string_view text) {
    uint32_t hex = 0;
    // Parsing must reach the end: "#12G456" stops at the G and is rejected.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), hex, 16).ptr != text.end())
        throw std::invalid_argument("not a colour: " + std::string(text));
    return Rgb(hex);
}

Bounds Bounds::Transformed(const Mat4& m) const {
    const Vec3 middle = TransformPoint(m, center());
    const Vec3 half = size() * 0.5f;
    // Absolute values give the furthest reach on each axis without visiting eight corners. A cube
    // of half size 1 yawed by 45 reaches 1.414 along x and z.
    const Vec3 reach = glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
    return {middle - reach, middle + reach};
}

}  // namespace eng
