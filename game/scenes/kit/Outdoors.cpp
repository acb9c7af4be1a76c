/*
 * Adds outdoor models to a caller's builder. AddTree and AddClouds pose all their shapes with At;
 * AddAmbulance does so just for the crosses, and last, so that the body is not turned with them.
 */
#include "game/scenes/kit/Outdoors.h"

namespace game {

using namespace palette;

void AddAmbulance(MeshBuilder& mesh) {
    mesh.RoundedBox({0, 1.35f, 0.6f}, {2, 2, 3.6f}, 0.15f, kPaper)
        .RoundedBox({0, 1, -1.9f}, {1.95f, 1.3f, 1.6f}, 0.25f, kPaper);
    mesh.Box({0, 0.9f, -0.1f}, {2.02f, 0.2f, 4.6f}, kRed)
        .Box({0, 1.35f, -1.8f}, {1.98f, 0.4f, 0.8f}, kInk)
        .Box({0, 2.42f, -0.8f}, {1, 0.16f, 0.3f}, kBlue);
    // Each cylinder is a whole axle, whose ends show as the wheels.
    for (const float z : {-1.7f, 1.4f}) mesh.Cylinder({-1.03f, 0.38f, z}, {1.03f, 0.38f, z}, 0.4f, kInk);
    for (const float side : {-1.f, 1.f}) AddCross(mesh.At({side, 1.65f, 0.7f}, {0, 90, 0}), {}, 0.8f);
}

void AddTree(MeshBuilder& mesh, Vec3 foot) {
    // The turn comes from x, so trees at different x differ without any randomness.
    mesh.At(foot, {0, foot.x * 40, 0})
        .Cone({}, {0, 2.4f, 0}, 0.2f, 0.13f, kDarkWood)
        .Sphere({0, 3.1f, 0}, 1.25f, kLeaf)
        .Sphere({0.75f, 2.6f, 0.3f}, 0.8f, Rgb(0x5DB85C));
}

void AddClouds(MeshBuilder& mesh) {
    // Nine clouds 41 degrees apart end at 328, which leaves 32 to close the ring.
    for (float i = 0; i < 9; ++i)
        mesh.At({}, {0, 41 * i, 0}).Ellipsoid({0, 22 + 3 * std::sin(i), 42}, {8, 1.6f, 4}, kPaper);
}

}  // namespace game
