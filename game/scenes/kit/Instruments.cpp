/*
 * Models small props from simple solids. Each function adds its shapes to the caller's builder and
 * returns that builder, so calls can be chained; building the mesh is left to the caller. Parts
 * sink into each other a little so that no gaps show, and a label or band is a hair wider than
 * what it wraps, or the two surfaces would flicker. SprayCan, ReflexHammer and SawBlade also set a
 * pose with At and leave it set.
 */
#include "game/scenes/kit/Instruments.h"

#include "game/scenes/kit/Kit.h"

namespace game::instruments {

using namespace palette;

MeshBuilder& Paddle(MeshBuilder& mesh) {
    mesh.Capsule({0, -0.055f, 0.03f}, {0, 0.055f, 0.03f}, 0.017f, 0.017f, kInk)
        .Sphere({0, 0.072f, 0.03f}, 0.013f, kRed);
    // The struts end at z = 0.09, inside the amber back, which starts at 0.1 - 0.0175 = 0.0825.
    for (const float y : {-0.055f, 0.055f}) mesh.Cylinder({0, y, 0.03f}, {0, y, 0.09f}, 0.012f, kInk);
    return mesh.RoundedBox({0, 0, 0.1f}, {0.12f, 0.17f, 0.035f}, 0.016f, kAmber)
        .RoundedBox({0, 0, 0.12f}, {0.105f, 0.155f, 0.012f}, 0.005f, kSteel);
}

MeshBuilder& SprayCan(MeshBuilder& mesh) {
    mesh.At({-0.008f, 0, 0.025f})
        .Cylinder({0, -0.06f, 0}, {0, 0.09f, 0}, 0.027f, kPaper)
        .Cylinder({0, 0.05f, 0}, {0, 0.078f, 0}, 0.0278f, kBlue);
    return mesh.Cone({0, 0.09f, 0}, {0, 0.11f, 0}, 0.027f, 0.012f, kSteel)
        .RoundedBox({0, 0.122f, 0.006f}, {0.02f, 0.024f, 0.034f}, 0.006f, kRed);
}

MeshBuilder& Needle(MeshBuilder& mesh) {
    // The holder's two arms meet here, and the hook and its thread both start from it.
    const Vec3 jaws{-0.03f, 0.075f, 0.15f};
    for (const float x : {-0.02f, 0.f}) mesh.Cylinder({x, 0.03f, 0.02f}, jaws, 0.004f, kSteel);
    const Vec3 hook[] = {jaws, {-0.042f, 0.095f, 0.165f}, {-0.062f, 0.1f, 0.175f}, {-0.078f, 0.088f, 0.18f}};
    for (size_t i = 1; i < std::size(hook); ++i) mesh.Cylinder(hook[i - 1], hook[i], 0.0025f, kSlate);
    return mesh.Cylinder(jaws, {-0.05f, -0.02f, 0.16f}, 0.0012f, kInk);
}

MeshBuilder& ReflexHammer(MeshBuilder& mesh) {
    mesh.At({-0.005f, 0, 0.03f})
        .Capsule({0, -0.06f, 0}, {0, 0.2f, 0}, 0.011f, 0.007f, kSteel)
        .Cylinder({0, 0.21f, -0.015f}, {0, 0.21f, 0.015f}, 0.032f, kSteel);
    return mesh.Capsule({0, 0.21f, -0.045f}, {0, 0.21f, 0.06f}, 0.018f, 0.032f, kRed);
}

MeshBuilder& Scalpel(MeshBuilder& mesh) {
    return mesh.Capsule({-0.01f, 0.03f, 0}, {-0.01f, 0.04f, 0.13f}, 0.007f, 0.006f, kSlate)
        .Ellipsoid({-0.01f, 0.038f, 0.16f}, {0.002f, 0.012f, 0.04f}, kPaper);
}

// Leaves out the blade, which SawBlade adds. The axle here runs along x and the blade's along z,
// so the blade needs a quarter turn about y to fit.
MeshBuilder& Saw(MeshBuilder& mesh) {
    return mesh.Capsule({-0.01f, 0, 0}, {-0.01f, 0.03f, 0.15f}, 0.024f, 0.02f, kAmber)
        .Cylinder({-0.045f, 0.03f, 0.16f}, {0, 0.03f, 0.16f}, 0.012f, kSlate);
}

// Turns of 0, 30 and 60 degrees spread the corners into 12 teeth, evenly spaced.
MeshBuilder& SawBlade(MeshBuilder& mesh) {
    // Three squares, whose corners are the teeth.
    for (const float turn : {0.f, 30.f, 60.f})
        mesh.At({}, {0, 0, turn}).Box({}, {0.078f, 0.078f, 0.002f}, Rgb(0xDDE6EC));
    return mesh.Box({}, {0.06f, 0.008f, 0.004f}, kRed);
}

MeshBuilder& Pill(MeshBuilder& mesh) {
    // The pale half is 0.0002 wider and swallows the red one's round end, which puts the seam near
    // x = 0.
    return mesh.Capsule({-0.02f, 0, 0}, {}, 0.016f, 0.016f, kRed)
        .Capsule({0.004f, 0, 0}, {0.02f, 0, 0}, 0.0162f, 0.016f, kPaper);
}

MeshBuilder& PillBottle(MeshBuilder& mesh) {
    return mesh.Cylinder({0, -0.05f, 0}, {0, 0.05f, 0}, 0.034f, kAmber)
        .Cylinder({0, -0.025f, 0}, {0, 0.025f, 0}, 0.035f, kPaper)
        .Cylinder({0, 0.05f, 0}, {0, 0.072f, 0}, 0.037f, kRed);
}

MeshBuilder& AirSpray(MeshBuilder& mesh) {
    return mesh.Cylinder({0, -0.08f, 0}, {0, 0.11f, 0}, 0.033f, kViolet)
        .Cylinder({0, 0.04f, 0}, {0, 0.085f, 0}, 0.034f, kPaper)
        .Cone({0, 0.11f, 0}, {0, 0.135f, 0}, 0.033f, 0.014f, kSteel)
        .Box({0, 0.145f, 0.005f}, {0.02f, 0.024f, 0.032f}, kPaper);
}

MeshBuilder& Wrench(MeshBuilder& mesh) {
    mesh.Box({0, 0.01f, 0}, {0.034f, 0.17f, 0.022f}, kRed).Box({0, 0.145f, 0}, {0.026f, 0.11f, 0.012f}, kSteel);
    mesh.Cylinder({0, 0.205f, -0.008f}, {0, 0.205f, 0.008f}, 0.036f, kSteel);
    // The inner faces lie 0.028 - 0.01 = 0.018 to either side, which leaves a jaw 0.036 wide.
    for (const float x : {-0.028f, 0.028f}) mesh.Box({x, 0.243f, 0}, {0.02f, 0.07f, 0.015f}, kSteel);
    return mesh;
}

MeshBuilder& Thermometer(MeshBuilder& mesh) {
    return mesh.Capsule({}, {0, 0, 0.05f}, 0.005f, 0.006f, kSteel)
        .Capsule({0, 0, 0.05f}, {0, 0, 0.17f}, 0.009f, 0.014f, kPaper)
        .Box({0, 0.011f, 0.12f}, {0.009f, 0.006f, 0.07f}, kRed);
}

MeshBuilder& Sword(MeshBuilder& mesh) {
    // The blade runs from z = -0.5 to 0.3, so half a unit of it lies beyond the point of entry.
    mesh.Box({0, 0, -0.1f}, {0.012f, 0.06f, 0.8f}, Rgb(0xDDE6EC))
        .RoundedBox({0, 0, 0.31f}, {0.035f, 0.2f, 0.03f}, 0.012f, kAmber);
    return mesh.Cylinder({0, 0, 0.32f}, {0, 0, 0.45f}, 0.018f, kDarkWood).Sphere({0, 0, 0.46f}, 0.028f, kAmber);
}

MeshBuilder& Plunger(MeshBuilder& mesh) {
    // The rim starts 0.03 behind the origin, so it sinks into the surface it sits on.
    return mesh.Cone({0, 0, -0.03f}, {0, 0, 0.07f}, 0.1f, 0.035f, Rgb(0xC2352F))
        .Capsule({0, 0, 0.07f}, {0, 0, 0.45f}, 0.016f, 0.016f, kWood);
}

}  // namespace game::instruments
