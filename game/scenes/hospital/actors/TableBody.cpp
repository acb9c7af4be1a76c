/*
 * Models the patient on the operating table from simple solids, lying with the feet towards +z and
 * the head towards -z. Build creates the nodes and two materials on the surgery, then adds legs,
 * arms, head and crown, each hung on a node made before it. The crown is a separate piece, so that
 * the head can be opened at the cut. Rounded shapes come from AddTurned, which spins an outline
 * about the upright axis.
 */
#include "game/scenes/hospital/actors/TableBody.h"

#include "game/treatments/TableSurgery.h"

namespace game {
namespace {

using namespace palette;

// The head's upper rim and the crown's lower rim both use these two values, so the pieces meet
// without a gap.
constexpr float kCut = TableBody::kCutHeight;
constexpr float kRadius = TableBody::kCutRadius;

// The legs and feet hang directly on the body model, not on the upper body, so moving the latter
// leaves them in place.
void AddLegs(const TableSurgery& surgery) {
    MeshBuilder mesh;
    mesh.RoundedBox({0, 0.1f, 0.1f}, {0.52f, 0.28f, 0.42f}, 0.11f, kTeal)
        .RoundedBox({0, 0.05f, 0.45f}, {0.58f, 0.14f, 0.74f}, 0.045f, kTeal);
    for (const float x : {-0.11f, 0.11f}) mesh.Capsule({x, 0.12f, 0.2f}, {x, 0.08f, 0.76f}, 0.098f, 0.075f, kTeal);
    Prop("Drape", *surgery.renderer, mesh);
    for (const float side : {-1.f, 1.f})
        mesh.At({side * 0.13f, 0.12f, 0.86f}, {10, 0, side * -14}).Ellipsoid({}, {0.055f, 0.098f, 0.045f}, kWhite);
    Prop("Feet", *surgery.renderer, mesh, {}, {}, surgery.skin);
}

// Skin and cloth go into separate meshes because only the skin uses the surgery's material. A
// sleeve covers the first quarter of the way from shoulder to elbow.
void AddArms(const TableSurgery& surgery, GameObject& upperBody) {
    MeshBuilder mesh, sleeves;
    mesh.Cylinder({0, 0.125f, -0.5f}, {0, 0.14f, -0.63f}, 0.055f, kWhite);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 shoulder{side * 0.25f, 0.11f, -0.44f}, elbow{side * 0.3f, 0.08f, -0.18f};
        const Vec3 hand{side * 0.29f, 0.15f, 0.05f};
        mesh.Cone(shoulder, elbow, 0.058f, 0.05f, kWhite).Capsule(elbow, hand, 0.05f, 0.04f, kWhite);
        mesh.Ellipsoid(hand, {0.04f, 0.05f, 0.062f}, kWhite);
        sleeves.Capsule(shoulder, Lerp(shoulder, elbow, 0.25f), 0.075f, 0.07f, kTeal);
    }
    Prop("Arms", upperBody, mesh, {}, {}, surgery.skin);
    Prop("Sleeves", upperBody, sleeves);
}

// The head is modelled upright with the face towards +z. Face and hair are its children and use
// the same upright coordinates. The outline stops at the cut and leaves the top open for the
// crown.
GameObject& AddHead(TableSurgery& surgery, GameObject& upperBody) {
    MeshBuilder mesh;
    AddTurned(mesh,
              {{0, -0.156f}, {0.06f, -0.143f}, {0.11f, -0.105f}, {0.14f, -0.05f}, {0.15f, 0.015f}, {kRadius, kCut}},
              kWhite)
        .Sphere({0, -0.025f, 0.148f}, 0.024f, {1, 0.92f, 0.9f, 1});
    for (const float x : {-0.148f, 0.148f}) mesh.Ellipsoid({x, -0.01f, 0}, {0.018f, 0.034f, 0.024f}, kWhite);
    // Turning by -90 degrees about x lays the head down: the face looks up, and the top of the
    // skull points away from the feet.
    GameObject& head = Prop("TableHead", upperBody, mesh, {0, 0.16f, -0.72f}, {-90, 0, 0}, surgery.skin);

    // Wide awake, and following the work with some concern.
    mesh.Ellipsoid({0, -0.08f, 0.122f}, {0.022f, 0.016f, 0.012f}, Rgb(0x8A4038));
    for (const float x : {-0.052f, 0.052f})
        mesh.Ellipsoid({x, 0.018f, 0.134f}, {0.028f, 0.032f, 0.019f}, kWhite)
            .Sphere({x * 0.94f, 0.028f, 0.144f}, 0.0135f, kInk);
    Prop("Face", head, mesh);

    // From 100 to 260 degrees the hair wraps the back and sides and leaves the face free, since 0
    // is straight ahead.
    AddTurned(mesh, {{0.13f, -0.07f}, {0.152f, -0.045f}, {0.16f, 0.015f}, {0.156f, 0.06f}, {kRadius, 0.07f}}, kWhite,
              100, 260);
    for (const float side : {-1.f, 1.f})
        mesh.Capsule({side * 0.03f, 0.068f, 0.145f}, {side * 0.08f, 0.056f, 0.126f}, 0.007f, 0.006f, kWhite);
    Prop("Hair", head, mesh, {}, {}, surgery.hair);
    for (const float x : {-0.1f, 0.1f}) mesh.Ellipsoid({x, -0.07f, -0.07f}, {0.075f, 0.13f, 0.085f}, kWhite);
    // Kept as a separate prop with its own pointer, so it can be switched without touching the
    // short hair.
    surgery.longHair = &Prop("LongHair", head, mesh, {}, {}, surgery.hair);
    return head;
}

// The hair on top is a child of the crown and moves with it when the crown is moved.
GameObject& AddCrown(const TableSurgery& surgery, GameObject& head) {
    MeshBuilder mesh;
    // A line running outwards at one height makes a flat disc whose normals point down, which
    // closes the crown's underside at the cut.
    AddTurned(mesh, {{0, kCut}, {kRadius, kCut}}, Rgb(0xFFE9E0));
    AddTurned(mesh, {{kRadius, kCut}, {0.14f, 0.135f}}, kWhite);
    GameObject& crown = Prop("Crown", head, mesh, {}, {}, surgery.skin);
    AddTurned(mesh,
              {{0.135f, 0.125f}, {0.15f, 0.135f}, {0.143f, 0.168f}, {0.113f, 0.204f}, {0.06f, 0.228f}, {0, 0.235f}},
              kWhite);
    mesh.At({0.03f, 0.175f, 0.1f}, {40, 10, -12}).Ellipsoid({}, {0.08f, 0.04f, 0.05f}, kWhite);
    Prop("CrownHair", crown, mesh, {}, {}, surgery.hair);
    return crown;
}

}  // namespace

// The points are (radius, height) and should run from bottom to top, so that the normals face
// outwards. At least two are needed, and the neighbours of a point must not coincide, because
// their difference is normalized.
MeshBuilder& AddTurned(MeshBuilder& mesh, const std::vector<Vec2>& line, Color color, float from, float to) {
    // At most 18 degrees to a side: a full turn has 20 sides, and the 160 degrees of the hair have
    // 9.
    const int sides = static_cast<int>(std::ceil((to - from) / 18));
    const int last = static_cast<int>(line.size()) - 1;
    return mesh.Grid(sides + 1, last + 1, [&](int column, int row) {
        const float angle = glm::radians(Lerp(from, to, static_cast<float>(column) / static_cast<float>(sides)));
        const Vec3 out{-std::sin(angle), 0, std::cos(angle)};
        // The direction of the line at a point is taken from its two neighbours, which smooths the
        // shading; at the ends the point itself stands in for the missing one.
        const Vec2 along = glm::normalize(line[std::min(row + 1, last)] - line[std::max(row - 1, 0)]);
        return Vertex{out * line[row].x + kUp * line[row].y, out * along.y - kUp * along.x, {}, color};
    });
}

// Leaves the whole surgery object hidden. The order is fixed: the helpers use renderer, skin and
// hair, and the crown needs the finished head as its parent.
TableBody TableBody::Build(TableSurgery& surgery, PatientBodyParts part, Shape target) {
    GameObject& root = *Hidden(surgery.gameObject());
    surgery.collider = &Node("Problem", &root);
    MakeInteractable(*surgery.collider, {}, std::move(target));
    surgery.patientProblem = &surgery.collider->AddComponent<PatientProblem>();
    surgery.patientProblem->bodyPartType = part;

    surgery.renderer = &Node("BodyModel", &root);
    // Feet, arms, head and crown share this one material, so a single change of colour reaches
    // them together; the hair pieces do the same with theirs.
    surgery.skin = MakeMaterial();
    surgery.hair = MakeMaterial();
    AddLegs(surgery);
    GameObject& upperBody = Node("UpperBody", surgery.renderer);
    AddArms(surgery, upperBody);
    GameObject& head = AddHead(surgery, upperBody);
    return {upperBody, head, AddCrown(surgery, head)};
}

}  // namespace game
