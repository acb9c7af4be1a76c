/*
 * Models the open chest for the heart transplant and hands its parts to the TransplantSurgery.
 * BuildTransplantBody builds the draped patient first, then hangs a turned node from the upper
 * body and fills it with the gown, organs, hearts, seam, three layers and their retractors.
 * OnChest gives the skin, muscle and ribs one curved surface at different depths, so they bend
 * alike. Those layers open by blend shapes, and the retractors take their spread from the same
 * widths, which keeps claws and edges together.
 */
#include "game/scenes/hospital/actors/TableBody.h"
#include "game/treatments/TransplantSurgery.h"

// The chest is modelled as the surgeon sees it: x to the right, z towards the head, y up from the table.
namespace game {
namespace {

using namespace palette;

/// Half the width and length of the window in the gown.
const Vec2 kWindow{0.195f, 0.21f};
/// The hearts are modelled at this scale, which sets how high they jump.
constexpr float kHeartScale = 0.16f;
const Vec3 kDish{0.345f, 0.27f, 0.03f};
const Color kBone = Rgb(0xFFF6E0);

float Part(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// A point `depth` below the swell of the chest.
Vec3 OnChest(float x, float z, float depth = 0) {
    // The swell falls faster across than along: x = 0.2 alone gives 0.235, z = 0.2 alone 0.259. A
    // negative depth lies above it.
    return {x, 0.275f - x * x - 0.4f * z * z - depth, z};
}

Vec3 Facing(Vec3 point) {
    return glm::normalize(Vec3(3 * point.x, 1, 1.5f * point.z));
}

/// A point of an outline between an oval and a rectangle, clockwise from +z.
Vec2 Rounded(float turn) {
    const Vec2 circle{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    // Scales the point until |x|³ + |y|³ = 1: turn 0.125 moves from (0.707, 0.707) out to (0.794,
    // 0.794), while points on the axes stay.
    return circle / std::cbrt(std::pow(std::abs(circle.x), 3.f) + std::pow(std::abs(circle.y), 3.f));
}

/// The gown around its hemmed window, and the hollow below.
void AddTorso(GameObject& chest) {
    constexpr int kSides = 32;
    const Color hollow = Rgb(0x7C2140), hem = Rgb(0xD5F3EE);
    // From the middle of the hollow outwards. `depth` counts down from the swell, and a negative
    // `lean` tilts the normal into the window. Two rows share size 1.07 and depth 0 but not their
    // colour, which keeps the edge between hem and gown sharp.
    const struct {
        float size, depth, lean;
        Color color;
    } rings[] = {{0, 0.16f, 0, hollow},     {0.9f, 0.11f, 0, hollow * Color(0.7f, 0.7f, 0.7f, 1)},
                 {1.03f, 0.02f, 0, hollow}, {0.98f, 0.004f, -1, hem},
                 {1.02f, -0.006f, 0, hem},  {1.07f, 0, 0.6f, hem},
                 {1.07f, 0, 0.1f, kTeal},   {1.18f, 0.014f, 0.6f, kTeal},
                 {1.25f, 0.07f, 2, kTeal},  {1.22f, 0.24f, 9, kTeal}};
    MeshBuilder mesh;
    mesh.Grid(kSides + 1, std::size(rings), [&](int column, int row) {
        const Vec2 out = Rounded(Part(column, kSides)), at = out * kWindow * rings[row].size;
        const Vec3 normal = glm::normalize(Vec3(out.x, 0, out.y) * rings[row].lean + kUp);
        return Vertex{OnChest(at.x, at.y, rings[row].depth), normal, {}, rings[row].color};
    });
    Prop("Gown", chest, mesh);
}

/// A soft layer that parts down the middle.
struct Flesh {
    float depth;
    /// Half the opening's width at full weight, and half its length.
    float gape, length;
    Color color, stripe, lip;

    // Zero from `length` on, where the clamp keeps a negative base out of the fractional power,
    // which would give NaN. The skin at z = -0.04 gives 0.16 * (1 - 0.0156)^0.6 = 0.1585.
    float GapeAt(float z) const {
        return gape * std::pow(std::max(0.f, 1 - std::pow(std::abs(z / length), 2.6f)), 0.6f);
    }
};

/// Two flaps whose edges roll up into lips as they part; blend shapes 0 and 1 open the left and the right one.
MeshPtr FleshMesh(const Flesh& flesh) {
    constexpr int kRows = 24;
    // Across a flap from its cut edge: the share of its width, then the roll's offset outwards and upwards.
    static const Vec3 kAcross[] = {{0, 0.003f, -0.014f},
                                   {0, -0.004f, -0.002f},
                                   {0, 0.002f, 0.007f},
                                   {0.12f, 0.008f, 0.005f},
                                   {0.35f, 0.008f, 0},
                                   {0.7f, 0, 0},
                                   {1, 0, 0}};
    constexpr int kColumns = std::size(kAcross);
    // Each vertex's way from closed to open, in the order the grids ask for them. The blend shapes
    // below count on visiting the vertices in that same order.
    std::vector<Vec3> opening;
    MeshBuilder mesh;
    for (const float side : {-1.f, 1.f}) {
        mesh.Grid(kColumns, kRows + 1, [&](int column, int row) {
            // The left flap takes the profile backwards, so that x grows with the column on both
            // sides and the two grids face the same way.
            const int index = side < 0 ? kColumns - 1 - column : column;
            const Vec3 across = kAcross[index];
            // Rows run from the hips (turn 0.5) to the head (turn 0) along the half with positive
            // x, and `side` mirrors it. The factor 1.03 tucks the outer edge under the hem, which
            // spans 0.98 to 1.07.
            const Vec2 edge = Rounded(0.5f - Part(row, kRows) / 2) * kWindow * 1.03f;
            // The lip is fully rolled where the gap has a third of its greatest width or more, and
            // lies flat where the flaps stay joined.
            const float gape = flesh.GapeAt(edge.y), roll = Clamp01(gape / flesh.gape * 3);
            const Vec3 closed = OnChest(side * across.x * edge.x, edge.y, flesh.depth);
            const float x = Lerp(gape, edge.x, across.x) + across.y * roll;
            opening.push_back(OnChest(side * x, edge.y, flesh.depth - across.z * roll) - closed);
            const Color color = index < 2 ? flesh.lip : row % 2 ? flesh.stripe : flesh.color;
            const Vec3 normal = index < 2 ? glm::normalize(kUp - kRight * side) : Facing(closed);
            return Vertex{closed, normal, {}, color};
        });
    }
    for (const size_t flap : {0, 1})
        mesh.BlendShape([&, i = size_t{0}](const Vertex&) mutable {
            const size_t vertex = i++;
            // Of 2 * 7 * 25 = 350 vertices, 0 to 174 divide to 0, the left flap, and 175 to 349 to
            // 1. The other flap's vertices stay still.
            return vertex * 2 / opening.size() == flap ? opening[vertex] : Vec3(0);
        });
    return mesh.Build();
}

/// Five pairs of ribs on a split breastbone; the blend shape pushes the halves `gape` to each side.
MeshPtr RibsMesh(float gape) {
    constexpr float kDepth = 0.04f, kReach = 0.185f;
    MeshBuilder mesh;
    for (const float side : {-1.f, 1.f}) {
        // The inner side stays 0.0125 - 0.012 = 0.0005 off the middle. The blend shape reads the
        // side from the sign of x, so a vertex across the middle would go the wrong way.
        mesh.Capsule(OnChest(side * 0.0125f, -0.105f, kDepth), OnChest(side * 0.0125f, 0.125f, kDepth), 0.012f, 0.012f,
                     kBone);
        for (int rib = 0; rib < 5; ++rib) {
            const float z = Lerp(-0.092f, 0.112f, Part(rib, 4));
            const Vec3 bend = OnChest(side * 0.085f, z - 0.004f, kDepth);
            mesh.Cylinder(OnChest(side * 0.016f, z, kDepth), bend, 0.0105f, kBone)
                .Cylinder(bend - kRight * side * 0.003f, OnChest(side * kReach, z * 0.9f - 0.03f, kDepth), 0.0105f,
                          kBone);
        }
    }
    mesh.BlendShape([&](const Vertex& v) {
        const Vec3 at = v.position;
        // Full up to 0.03 from the middle, then fading to nothing at kReach, so the outer ends of
        // the ribs stay put. At the bend, x = 0.085, about 65 percent is left.
        const float push = std::copysign(gape, at.x) * Clamp01((kReach - std::abs(at.x)) / (kReach - 0.03f));
        return OnChest(at.x + push, at.z) - OnChest(at.x, at.z);
    });
    return mesh.Build();
}

/// The lungs on their windpipe, with the liver and the stomach below.
void AddOrgans(GameObject& chest) {
    const Color lung = Rgb(0xFFA9BC), windpipe = Rgb(0xF3DCE4);
    MeshBuilder mesh;
    mesh.Cylinder({0, 0.165f, 0.09f}, {0, 0.17f, 0.2f}, 0.015f, windpipe);
    for (const float side : {-1.f, 1.f})
        mesh.At()
            .Cylinder({0, 0.165f, 0.1f}, {side * 0.07f, 0.165f, 0.07f}, 0.011f, windpipe)
            .At({side * 0.1f, 0.155f, 0}, {0, side * -12, 0})
            .Ellipsoid({}, {0.058f, 0.04f, 0.135f}, lung);
    mesh.At({0, 0.155f, -0.14f})
        .Ellipsoid({-0.04f, 0, 0}, {0.075f, 0.035f, 0.042f}, Rgb(0xB8584A))
        .Ellipsoid({0.05f, 0, 0}, {0.055f, 0.038f, 0.04f}, Rgb(0xF7B267));
    Prop("Organs", chest, mesh);
}

/// A plump valentine with its pipes, about one unit across.
MeshBuilder& AddHeart(MeshBuilder& mesh, Color color, Color pipes) {
    constexpr int kSides = 24, kRings = 6;
    mesh.Grid(kSides + 1, kRings + 1, [&](int column, int row) {
        // Goes from the top to 135 degrees: row 0 gathers in a point, row 4 is the widest, and the
        // last row leaves the underside open.
        const float t = Part(column, kSides) * 2 * kPi, down = Part(row, kRings) * kPi * 0.75f;
        const Vec3 outline{0.42f * std::pow(std::sin(t), 3.f) + 0.04f * std::sin(t), 0,
                           0.37f * std::cos(t) - 0.13f * std::cos(2 * t) - 0.05f * std::cos(3 * t) + 0.04f};
        const Vec3 normal = glm::normalize(outline) * std::sin(down) + kUp * std::cos(down);
        return Vertex{outline * std::sin(down) + kUp * 0.2f * std::cos(down), normal, {}, color};
    });
    return mesh.Cylinder({-0.04f, 0, 0.15f}, {-0.1f, 0.06f, 0.5f}, 0.065f, pipes)
        .Cylinder({0.05f, 0, 0.15f}, {0.11f, 0.06f, 0.46f}, 0.055f, color);
}

/// Draws a line through points of x and z on a heart's upper side.
void AddMark(MeshBuilder& mesh, std::initializer_list<Vec2> points) {
    const auto onHeart = [](Vec2 p) { return Vec3(p.x, 0.205f - 0.75f * glm::dot(p, p), p.y); };
    for (const Vec2* p = points.begin() + 1; p != points.end(); ++p)
        mesh.Cylinder(onHeart(p[-1]), onHeart(*p), 0.018f, kInk);
}

// The sick heart starts in the chest, the healed one hidden over the dish. One builder serves
// three props, so each goes to Prop before the next is begun.
void AddHearts(TransplantSurgery& surgery, GameObject& chest) {
    GameObject& hearts = Node("Hearts", &chest);
    hearts.transform().SetLocalScale(Vec3(kHeartScale));
    // Divided by the scale of the parent, which multiplies it again: 0.185 / 0.16 = 1.156. The
    // heart's lower rim lies 0.14 * 0.16 = 0.023 below its middle, so 0.035 keeps it clear of the
    // dish's floor at 0.004.
    const Vec3 in = Vec3(0, 0.185f, -0.005f) / kHeartScale, out = (kDish + kUp * 0.035f) / kHeartScale;
    surgery.heartIn = Point("heartIn", hearts, in);
    surgery.heartOut = Point("heartOut", hearts, out);

    MeshBuilder mesh;
    AddHeart(mesh, Rgb(0x9A8FB5), Rgb(0x7C8A96));
    for (const float x : {-0.17f, 0.17f})
        for (const float slant : {-0.05f, 0.05f})
            AddMark(mesh, {{x - 0.05f, 0.08f - slant}, {x + 0.05f, 0.08f + slant}});
    AddMark(mesh, {{-0.1f, -0.15f}, {-0.04f, -0.09f}, {0.04f, -0.09f}, {0.1f, -0.15f}});
    surgery.heart = &Prop("SickHeart", hearts, mesh, in).transform();

    AddHeart(mesh, Rgb(0xFF3352), kBlue);
    for (const float x : {-0.17f, 0.17f}) AddMark(mesh, {{x - 0.06f, 0.05f}, {x, 0.12f}, {x + 0.06f, 0.05f}});
    AddMark(mesh, {{-0.12f, -0.06f}, {-0.05f, -0.14f}, {0.05f, -0.14f}, {0.12f, -0.06f}});
    surgery.healedHeart = &Hidden(Prop("HealedHeart", hearts, mesh, out))->transform();

    mesh.At(kDish).Cylinder({0.04f, -kDish.y, 0.03f}, {0.04f, 0, 0.03f}, 0.012f, kSteel);
    AddTurned(mesh, {{0, -0.004f}, {0.08f, -0.004f}, {0.106f, 0.034f}, {0.1f, 0.038f}, {0.094f, 0.034f}}, kPaper);
    AddTurned(mesh, {{0.094f, 0.034f}, {0.07f, 0.004f}}, kSteel);
    AddTurned(mesh, {{0.07f, 0.004f}, {0, 0.004f}}, Rgb(0xBFE3F7));
    Prop("Dish", chest, mesh);
}

/// A rail across the chest at `railZ`, with arms whose claws grip at `clawZ`, `spread` to each side.
ReTractor* AddRetractor(const char* name, GameObject& chest, float railZ, float clawZ, float spread, float depth,
                        Color color) {
    constexpr float kShut = 0.012f;
    const Color metal = Rgb(0xDDE6EC);
    const float rail = spread + 0.02f;
    MeshBuilder mesh;
    mesh.Box({}, {2 * rail, 0.006f, 0.012f}, kSteel).Cylinder({rail, -0.006f, 0}, {rail, 0.012f, 0}, 0.014f, color);
    const Vec3 at = OnChest(0, railZ, -0.016f);
    auto& retractor = Hidden(Prop(name, chest, mesh, at))->AddComponent<ReTractor>();

    // The jaw's own position supplies x, so it is dropped here, but the height is taken at
    // `spread`: the claws sit right when open, not when shut.
    const Vec3 wrist = OnChest(spread, clawZ, -0.02f) * Vec3(0, 1, 1) - at;
    const auto jaw = [&](float side) {
        mesh.Box({}, {0.022f, 0.014f, 0.022f}, color).Cylinder({}, wrist, 0.0045f, metal);
        mesh.Box(wrist, {0.02f, 0.006f, 0.046f}, color);
        // For the skin and the muscle `spread` is the gape plus 0.006, so the claws hang 0.005
        // inside the cut edge.
        for (const float z : {-0.017f, 0.f, 0.017f})
            mesh.Box(wrist + Vec3(side * -0.011f, -depth / 2, z), {0.005f, depth + 0.008f, 0.008f}, metal);
        return &Prop("Jaw", retractor.gameObject(), mesh, kRight * side * kShut).transform();
    };
    retractor.childLeft = jaw(-1);
    retractor.childRight = jaw(1);
    retractor.leftStart = -kShut;
    retractor.rightStart = kShut;
    retractor.leftChildTarget = -spread;
    retractor.rightChildTarget = spread;
    return &retractor;
}

void AddSeam(TransplantSurgery& surgery, GameObject& chest) {
    MeshBuilder mesh;
    const Vec3 top = kForward * 0.17f;
    // Modelled from `top` near the head, so scaling the line's transform shrinks it towards that
    // end. Depth 0.002 keeps the dashes just above the skin at 0.004.
    for (int dash = 0; dash < 9; ++dash)
        mesh.Box(OnChest(0, Lerp(-0.16f, 0.16f, Part(dash, 8)), 0.002f) - top, {0.007f, 0.003f, 0.024f}, kInk);
    surgery.blackLine = &Prop("IncisionLine", chest, mesh, top).transform();

    for (int stitch = 0; stitch < 4; ++stitch) {
        for (const float slant : {-0.018f, 0.018f})
            mesh.Cylinder({-0.03f, 0, slant}, {0.03f, 0, -slant}, 0.0042f, kViolet);
        const Vec3 at = OnChest(0, Lerp(0.12f, -0.12f, Part(stitch, 3)));
        surgery.stitches[stitch] = Hidden(Prop("Stitch", chest, mesh, at));
    }
}

}  // namespace

TransplantSurgery& BuildTransplantBody(GameObject& tableTop) {
    auto& surgery = Node("TransplantBody", &tableTop).AddComponent<TransplantSurgery>();
    const TableBody body = TableBody::Build(surgery, PatientBodyParts::Body, Shape::Sphere(0.35f, TableBody::kChest));
    // The half turn points +z at the head. The node lies at y = 0, so heights count from the
    // table.
    GameObject& chest = Node("OpenChest", &body.upperBody, kForward * TableBody::kChest.z, {0, 180, 0});
    AddTorso(chest);
    AddOrgans(chest);
    AddHearts(surgery, chest);
    AddSeam(surgery, chest);

    constexpr float kDeep = TransplantSurgery::kDeepLayerOpen, kRibSpread = 0.078f;
    const Flesh skin{0.004f, 0.16f, 0.198f, kWhite, kWhite, Rgb(0xFFD2C4)};
    // A blend shape is given for full weight, so dividing by kDeep makes the muscle part by 0.128
    // and the ribs by 0.078 to each side at weight kDeep.
    const Flesh muscle{0.02f, 0.128f / kDeep, 0.18f, Rgb(0xF2606C), Rgb(0xD63F55), Rgb(0xB92D48)};
    surgery.mainSkin = &Node("Skin", &chest).AddComponent<SkinnedMeshRenderer>(FleshMesh(skin), surgery.skin);
    surgery.muscleSkin = &Node("Muscle", &chest).AddComponent<SkinnedMeshRenderer>(FleshMesh(muscle));
    surgery.ribs = &Node("Ribs", &chest).AddComponent<SkinnedMeshRenderer>(RibsMesh(kRibSpread / kDeep));
    // Numbered in the order the meshes add their blend shapes: left flap, right flap; the ribs
    // move both halves with one.
    surgery.skinNodes = surgery.muscleNodes = {0, 1};
    surgery.ribsNodes = {0};

    // Each spread is the opening where the claws grip plus a margin, 0.1585 + 0.006 here. The
    // claws lengthen with the layer's depth, and the rails lie at different z.
    surgery.skinRetractor =
        AddRetractor("SkinRetractor", chest, -0.215f, -0.04f, skin.GapeAt(-0.04f) + 0.006f, 0.03f, kAmber);
    surgery.muscleRetractor =
        AddRetractor("MuscleRetractor", chest, 0.2f, 0.06f, muscle.GapeAt(0.06f) * kDeep + 0.006f, 0.045f, kBlue);
    surgery.skeletonRetractor =
        AddRetractor("RibRetractor", chest, -0.175f, -0.06f, kRibSpread + 0.01f, 0.065f, kGreen);
    return surgery;
}

}  // namespace game
