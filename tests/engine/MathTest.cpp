/*
 * Checks Euler against a product of three single-axis turns, for angles within and far beyond a
 * full circle.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace eng;

namespace {

TEST(Math, EulerTurnsRollThenPitchThenYawAtAnyAngle) {
    const auto turn = [](float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); };
    for (const Vec3& angles : {Vec3(0), Vec3(90, 0, 0), Vec3(0, -90, 0), Vec3(20, 30, 40), Vec3(-45, 135, -170),
                               Vec3(359.5f, 180, 0.25f), Vec3(720, -540, 1000), Vec3(-3600.5f, 44.9f, 45.1f)}) {
        // The rightmost factor turns first: z, then x, then y.
        const Quat expected = turn(angles.y, kUp) * turn(angles.x, kRight) * turn(angles.z, kForward);
        // A quaternion and its negative are the same rotation, so -1 counts as well.
        EXPECT_NEAR(std::abs(glm::dot(Euler(angles), expected)), 1, 1e-6f)
            << angles.x << ", " << angles.y << ", " << angles.z;
        EXPECT_NEAR(glm::length(Euler(angles)), 1, 1e-6f);
    }
}

}  // namespace
