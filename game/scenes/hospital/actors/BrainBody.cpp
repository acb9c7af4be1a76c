/*
 * Builds the patient for brain surgery on a table top: a body sitting up, a path to saw around the
 * skull, a brain with objects stuck in it, and stitches and a bandage to finish. BuildBrainBody
 * creates the body, then fills a single Headcutting rig through the Add functions, which hang
 * their parts from the head so that they follow its pose. Parts for later stages start hidden.
 * Heights and radii derive from TableBody's cut, which keeps the saw path, skull rim and dressing
 * aligned.
 */
#include "engine/render/ParticleSystem.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/hospital/actors/TableBody.h"
#include "game/treatments/BrainSurgery.h"

namespace game {
namespace {

using namespace palette;

constexpr float kCut = TableBody::kCutHeight;
constexpr float kRadius = TableBody::kCutRadius;
const Color kGold = Rgb(0xF2B53C);

/// A point of the cut; `angle` as for AddTurned.
Vec3 OnTheCut(float angle) {
    // Angle 0 is the front of the head, at +z. The extra 0.003 keeps the point just clear of the
    // skull's surface.
    return Euler(0, -angle, 0) * Vec3(0, kCut, kRadius + 0.003f);
}

/// Sits the body up against a backrest, with its head bowed towards the table's step.
void SitUp(const TableBody& body, const Transform& tableTop) {
    MeshBuilder mesh;
    mesh.RoundedBox(TableBody::kChest, TableBody::kChestSize, 0.1f, Rgb(0xBFE3F5))
        .RoundedBox({0, -0.04f, -0.3f}, {0.74f, 0.09f, 0.62f}, 0.04f, Rgb(0x7FD1AE))
        .Box({0, -0.1f, -0.3f}, {0.78f, 0.04f, 0.62f}, kSteel)
        .Cylinder({0, -0.1f, -0.45f}, {0, -0.42f, -0.22f}, 0.025f, kSteel);
    Prop("GownAndBackrest", body.upperBody, mesh);
    // The upper body must be tilted before the head is placed, because the head's position is
    // worked out through this transform.
    body.upperBody.transform().SetLocalEulerAngles({55, 0, 0});
    Transform& head = body.head.transform();
    // Taken from the table top, so the 55 degree tilt of the upper body does not add to the head's
    // bow. It also has to precede the position, which uses head.up().
    head.SetRotation(tableTop.rotation() * Euler(11, -76, 0));
    head.SetPosition(body.upperBody.transform().TransformPoint({0, 0.14f, -0.6f}) + head.up() * 0.14f);
}

void AddCutPath(Headcutting& rig, GameObject& head) {
    constexpr float kStart = -60, kPiece = 18;
    const auto band = [](float halfWidth, float lift) {
        return std::vector<Vec2>{{kRadius + lift, kCut - halfWidth}, {kRadius + lift, kCut + halfWidth}};
    };
    MeshBuilder mesh;
    // Steps of 18 degrees from -60 to 300 inclusive give 21 waypoints, the last on the same spot
    // as the first, so the path closes the circle.
    for (float angle = kStart; angle <= kStart + 360; angle += kPiece) {
        const Vec3 point = OnTheCut(angle);
        // The shape is drawn in the head's coordinates but shifted by -point, and the prop is
        // placed at point, so the two cancel. Each piece thus looks right while its origin is the
        // waypoint itself, and it covers the stretch leading up to it.
        AddTurned(mesh.At(-point), band(0.004f, 0.003f), Rgb(0xE0566A), angle - kPiece, angle);
        rig.waypoints.emplace_back(&Hidden(Prop("Cut", head, mesh, point))->transform());
    }
    // The guide line: 20 dashes of 10 degrees with gaps of 8. It is narrower and lies lower than
    // the cut pieces, so they cover it as they appear.
    for (float angle = 0; angle < 360; angle += kPiece)
        AddTurned(mesh, band(0.003f, 0.0015f), Rgb(0x4630A8), angle - 5, angle + 5);
    // Under the crown: the rim of the skull, and the hollow within.
    AddTurned(mesh, {{kRadius, kCut}, {0.124f, kCut}}, Rgb(0xFFF6E3));
    AddTurned(mesh, {{0.124f, kCut}, {0.108f, 0.07f}, {0.06f, 0.055f}, {0, 0.05f}}, Rgb(0xC9566E));
    Prop("Skull", head, mesh);

    // The saw's sound and the sparks belong to this marker, which the rig holds as `particle`, so
    // both go wherever it is moved.
    GameObject& marker = *Hidden(Node("CutMarker", &head));
    marker.AddComponent<AudioSource>(LoadEffect("saw"), true).playOnAwake = true;
    Node("Sparks", &marker, {}, {-40, 180, 0})
        .AddComponent<ParticleSystem>(ParticleSystem::Settings{.color = Rgb(0xFFD21F),
                                                               .rate = 130,
                                                               .lifetime = 0.45f,
                                                               .speed = 0.9f,
                                                               .spread = 0.7f,
                                                               .startSize = 0.024f,
                                                               .endSize = 0.006f,
                                                               .gravity = 2.5f});
    rig.particle = &marker.transform();
    rig.speed = 0.24f;
}

/// Pink, with meandering furrows.
TexturePtr BrainFolds() {
    // Painted on the first call and shared by later ones.
    static const TexturePtr folds = Texture::Paint(128, [](Vec2 uv) {
        // Bending the coordinates with sines makes the stripes meander. A furrow lies where
        // sin(across) passes through zero, which is about 30 / pi, or 9 to 10 times, across the
        // texture.
        const Vec2 bent = uv + 0.035f * glm::sin(Vec2(uv.y * 47, uv.x * 39));
        const float across = bent.x * 30 + 1.3f * std::sin(bent.y * 44);
        return Lerp(Rgb(0xD8688C), Rgb(0xFFB8CA), glm::smoothstep(0.05f, 0.75f, std::abs(std::sin(across))));
    });
    return folds;
}

GameObject& AddBrain(GameObject& head) {
    constexpr int kSides = 16, kRings = 8;
    const Vec3 radii{0.082f, 0.078f, 0.114f};
    MeshBuilder mesh;
    for (const float side : {-1.f, 1.f}) {
        // One column more than there are sides: the last repeats the first one's position, closing
        // the surface. Row 0 is the bottom pole, where fromTop is 1, and the last row is the top.
        mesh.Grid(kSides + 1, kRings + 1, [&](int column, int row) {
            const float around = 2 * kPi * static_cast<float>(column) / kSides;
            const float fromTop = 1 - static_cast<float>(row) / kRings;
            const Vec2 out{std::cos(around), std::sin(around)};
            const Vec3 unit = Vec3(out.x, 0, out.y) * std::sin(fromTop * kPi) + kUp * std::cos(fromTop * kPi);
            // The sign of `side` mirrors the folds between the halves. The clamp is reached at
            // fromTop = 0.77, so the underside repeats the rim of the pattern.
            const Vec2 uv = 0.5f + out * Vec2(side * 0.4f, 0.5f) * std::min(fromTop * 1.3f, 1.f);
            // Each half is 0.082 wide from its centre but moved out by just 0.038, so the two
            // overlap in the middle and leave a cleft. Dividing by the radii gives the true normal
            // of a stretched sphere.
            return Vertex{kRight * side * 0.038f + unit * radii, glm::normalize(unit / radii), uv, kWhite};
        });
    }
    return Prop("Brain", head, mesh, {0, 0.124f, 0}, {}, MakeMaterial({.texture = BrainFolds()}));
}

MeshBuilder& Bullet(MeshBuilder& mesh) {
    mesh.At({}, {0, 0, -62});
    // The profile is pairs of radius and height; ending at radius 0 closes the tip.
    AddTurned(mesh, {{0.022f, 0.012f}, {0.019f, 0.036f}, {0.011f, 0.055f}, {0, 0.066f}}, Rgb(0xD9773F));
    return mesh.Cylinder({0, -0.05f, 0}, {0, 0.014f, 0}, 0.024f, kGold)
        .Cylinder({0, -0.062f, 0}, {0, -0.053f, 0}, 0.027f, kGold)
        .Cylinder({0, -0.055f, 0}, {0, -0.05f, 0}, 0.019f, kDarkWood);
}

MeshBuilder& RubberDuck(MeshBuilder& mesh) {
    const Color yellow = Rgb(0xFFDD22);
    mesh.At({}, {0, 55, 0})
        .Ellipsoid({0, -0.008f, -0.005f}, {0.04f, 0.031f, 0.054f}, yellow)
        .Cone({0, -0.004f, -0.035f}, {0, 0.026f, -0.068f}, 0.022f, 0.003f, yellow)
        .Sphere({0, 0.04f, 0.024f}, 0.029f, yellow)
        .Ellipsoid({0, 0.034f, 0.055f}, {0.017f, 0.007f, 0.018f}, Rgb(0xFF7A1A));
    for (const float side : {-1.f, 1.f})
        mesh.Sphere({side * 0.019f, 0.049f, 0.042f}, 0.0055f, kInk)
            .Ellipsoid({side * 0.036f, -0.004f, -0.008f}, {0.009f, 0.016f, 0.028f}, kGold);
    return mesh;
}

MeshBuilder& Screws(MeshBuilder& mesh) {
    for (const float place : {-1.f, 0.f, 1.f}) {
        // The three screws fan out: the outer ones lean 24 degrees to either side and sit 0.015
        // further forward than the middle one.
        mesh.At({place * 0.042f, 0.008f, std::abs(place) * 0.015f}, {18, 0, place * -24})
            .Cone({0, -0.052f, 0}, {0, 0.036f, 0}, 0.003f, 0.008f, kSlate)
            .Cone({0, 0.03f, 0}, {0, 0.044f, 0}, 0.009f, 0.021f, kSteel)
            .Box({0, 0.044f, 0}, {0.04f, 0.002f, 0.006f}, kInk);
        for (const float y : {-0.038f, -0.022f, -0.006f, 0.01f})
            mesh.Cone({0, y, 0}, {0.001f, y + 0.009f, 0}, 0.005f, 0.013f + y / 12, kSteel);
    }
    return mesh;
}

void AddStuckItems(Headcutting& rig, GameObject& head) {
    GameObject& holder = Node("HeadItem", &head, {0, 0.112f, 0});
    MeshBuilder mesh;
    rig.brainStuckItems = {&Prop("Bullet", holder, Bullet(mesh)), &Prop("RubberDuck", holder, RubberDuck(mesh)),
                           &Prop("Screws", holder, Screws(mesh))};
    // Listed in the same order as the items above, so a new item needs its sound at the same
    // place.
    rig.itemSounds = {LoadEffect("clink"), LoadEffect("squeak"), LoadEffect("clink")};
    rig.headItem = &holder.transform();
    rig.itemLifted = 0.27f;
}

void AddDressing(Headcutting& rig, GameObject& head) {
    MeshBuilder mesh;
    for (const float angle : {-48.f, -16.f, 16.f, 48.f}) {
        // Two thin bars slanted to either side cross into one stitch.
        for (const float slant : {-40.f, 40.f}) mesh.At({}, {0, 0, slant}).Box({}, {0.005f, 0.04f, 0.005f}, kInk);
        // Turned by the same -angle that OnTheCut uses, so each stitch faces outwards from the
        // skull.
        rig.stitches.emplace_back(Hidden(Prop("Stitch", head, mesh, OnTheCut(angle), {0, -angle, 0})));
    }

    for (const float turn : {0.f, 1.f, 2.f}) {
        const float radius = 0.165f - turn * 0.002f;
        // The layers rise by 0.028 and shrink by 0.002 each, and the middle one tilts the other
        // way, so the edges look wound and not stacked.
        mesh.At({0, turn * 0.028f, 0}, {0, 0, turn == 1 ? 5 : -3});
        AddTurned(mesh, {{radius - 0.012f, -0.024f}, {radius, -0.015f}, {radius, 0.015f}, {radius - 0.025f, 0.026f}},
                  turn == 1 ? Rgb(0xE6E2D6) : kPaper);
    }
    // At() without arguments clears the last layer's tilt, and z = 0.166 puts the cross just
    // outside the widest layer's 0.165.
    AddCross(mesh.At(), {0, 0.028f, 0.166f}, 0.05f);
    // Starts hidden, above the head; bandageOn is the height just under the cut.
    rig.bandage = &Hidden(Prop("HeadBandage", head, mesh, {0, 0.3f, 0}))->transform();
    rig.bandageOn = kCut - 0.003f;
}

}  // namespace

BrainSurgery& BuildBrainBody(GameObject& tableTop) {
    auto& surgery = Node("BrainBody", &tableTop).AddComponent<BrainSurgery>();
    surgery.totalSteps = BrainSurgery::kStepCount;
    // Takes in the crown and the brain where they hover, since losing the head starts the surgery over.
    const TableBody body = TableBody::Build(surgery, PatientBodyParts::Head, Shape::Sphere(0.55f, {0, 0.82f, -0.23f}));
    SitUp(body, tableTop.transform());

    auto& rig = body.head.AddComponent<Headcutting>();
    surgery.headcutting = &rig;
    rig.headMask = &body.crown.transform();
    rig.maskAside = {0.33f, 0.14f};
    rig.maskSound = LoadEffect("placeItem");
    // The manager is looked up when the path is completed and not here, since the managers are not
    // awake yet while the scene is being built.
    rig.onPathComplete.AddPersistent([] { SfxManager::instance->Play(SfxManager::instance->plunger); });
    rig.brain = &AddBrain(body.head).transform();
    rig.brainAside = {-0.3f, 0.27f};
    rig.brainSound = LoadEffect("squelch");
    // This and the next two calls fill the same rig, so it has to be on the head already.
    AddCutPath(rig, body.head);
    AddStuckItems(rig, body.head);
    AddDressing(rig, body.head);
    return surgery;
}

}  // namespace game
