/*
 * Builds the operating theatre: the room's shell, its table and equipment, the two bodies operated
 * on, and the trigger volumes that start and reset surgery. The table comes first among the parts
 * that depend on one another, because placing it sets the patient points from which the bodies,
 * the view and the player's position are measured.
 */
#include "game/scenes/hospital/actors/TableBody.h"
#include "game/scenes/hospital/world/Rooms.h"
#include "game/treatments/BrainSurgery.h"
#include "game/treatments/CameraSetForSurgery.h"
#include "game/treatments/ResetBrain.h"
#include "game/treatments/TransplantSurgery.h"

namespace game {
namespace {

using namespace palette;

const Vec3 kStep{5.9f, 0.14f, -7.5f};
const Vec3 kTableMiddle{0, 0, -kBedSetBack};

GameObject& AddTable(HospitalRoom& room) {
    // This gives 0.14 + 0.42 = 0.56. The cushion is 0.1 thick and centred 0.05 lower, so its
    // surface ends at that height, level with the hips of a patient sitting above the step.
    const float top = kStep.y + kSeatHeight;
    MeshBuilder mesh;
    mesh.At(kTableMiddle)
        .RoundedBox({0, top - 0.05f, 0}, {2.15f, 0.1f, 0.8f}, 0.04f, Rgb(0x7FD1AE))
        .Box({0, top - 0.12f, 0}, {2.2f, 0.05f, 0.85f}, kSteel)
        .Box({0, 0.25f, 0}, {0.6f, 0.36f, 0.4f}, kPaper)
        .Box({0, 0.04f, 0}, {1.4f, 0.08f, 0.62f}, kSlate);
    mesh.Cylinder({0, kCeilingHeight, 0}, {0, 2.5f, 0}, 0.04f, kSteel)
        .Cone({0, 2.3f, 0}, {0, 2.52f, 0}, 0.55f, 0.2f, kPaper);
    GameObject& table = PlaceBed(room, mesh.At(), kStep, 0);
    // The glow is a prop of its own because it needs a different material from the table. The
    // builder's origin was reset by `At()`, so the offset to the table's middle is given as the
    // position instead.
    Prop("LampGlow", table, mesh.Cylinder({0, 2.28f, 0}, {0, 2.3f, 0}, 0.46f, Rgb(0xFFFBE0)), kTableMiddle, {},
         Glowing());
    return table;
}

/// Instruments laid out on a trolley, and the gas bottles beside it.
void AddTrolley(HospitalRoom& room, Vec3 position) {
    MeshBuilder mesh;
    for (const float y : {0.25f, 0.8f}) mesh.Box({0, y, 0}, {0.8f, 0.03f, 0.45f}, kSteel);
    for (const float x : {-0.38f, 0.38f})
        for (const float z : {-0.2f, 0.2f}) mesh.Box({x, 0.4f, z}, {0.025f, 0.8f, 0.025f}, kSteel);
    mesh.Box({0, 0.82f, 0}, {0.7f, 0.01f, 0.38f}, kBlue).Box({0.1f, 0.33f, 0}, {0.4f, 0.13f, 0.3f}, kPaper);
    for (const float x : {-0.26f, -0.16f, -0.06f}) mesh.Box({x, 0.83f, 0}, {0.02f, 0.012f, 0.24f + x / 3}, kPaper);
    mesh.Cone({0.18f, 0.82f, 0}, {0.18f, 0.89f, 0}, 0.06f, 0.095f, kSteel);
    for (const auto& [x, color] : {std::pair{-0.58f, kGreen}, {-0.8f, kBlue}})
        mesh.Capsule({x, 0.09f, 0}, {x, 0.85f, 0}, 0.09f, 0.09f, color)
            .Box({x, 0.98f, 0}, {0.05f, 0.1f, 0.05f}, kSteel);
    GameObject& trolley = Prop("Trolley", *room.Model, mesh, position);
    // One box covers both trolley and bottles: it runs from -0.9 to 0.4 in x, while the outer
    // bottle reaches -0.89 and the trolley 0.4.
    Obstacle(trolley, {-0.25f, 0.5f, 0}, {1.3f, 1, 0.45f});
    FloorShadow(trolley, {-0.25f, 0, 0}, {1.9f, 0.9f});
}

/// A trigger around the table that stops short of the wall to the next room.
GameObject& TableVolume(const char* name, GameObject& table, Vec2 size) {
    // The +x side stays at 1.3 whatever the size: a width of 3 spans -1.7 to 1.3, and 3.6 spans
    // -2.3 to 1.3. Extra width therefore grows only away from that wall.
    GameObject& volume = Node(name, &table, kTableMiddle + Vec3(1.3f - size.x / 2, 1, 0));
    volume.layer = kIgnoreRaycastLayer;
    volume.AddComponent<Collider>(Shape::Box({size.x, 2, size.y}), Collider::Mode::Trigger);
    return volume;
}

StartSurgery& AddSurgeryMode(HospitalRoom& room, GameObject& table) {
    auto& mode = TableVolume("SurgeryMode", table, {3, 3}).AddComponent<StartSurgery>();
    // Far enough back to see the patient get up afterwards.
    mode.playerPos = room.pos->position() + kForward * 0.4f;
    mode.playerRot = {0, 180, 0};
    // Up the body from above its lap, so that the chest fills the view with the face above it.
    Node("SurgeryView", &room.layingCheckupPos->gameObject(), {0, 0.98f, -0.02f},
         {64.5f - CameraSetForSurgery::kPitch, 180, 0});
    return mode;
}

}  // namespace

void BuildTheatre(Hospital& hospital, const nlohmann::json& entry) {
    HospitalRoom& room = BuildRoom(hospital, entry, plan::kSurgery, {6.7f, 0, -9.9f});
    GameObject& table = AddTable(room);
    AddMonitorCart(room);
    AddCupboards(room, {4.2f, 0, -11.6f}, 0);
    AddTrolley(room, {4.1f, 0, -10.1f});

    // Valid only after `AddTable`, whose call to `PlaceBed` sets this point.
    GameObject& tableTop = room.layingCheckupPos->gameObject();
    room.brainBody = &BuildBrainBody(tableTop);
    room.transplantBody = &BuildTransplantBody(tableTop);
    StartSurgery& mode = AddSurgeryMode(room, table);
    mode.brainSurgery = room.brainBody;
    room.transplantBody->startSurgery = &mode;
    // Larger than the start volume by 0.6 towards -x and 0.2 at either end in z, so a player can
    // have left that one and still be inside this one.
    TableVolume("ResetVolume", table, {3.6f, 3.4f}).AddComponent<ResetBrain>().brainSurgery = room.brainBody;
}

}  // namespace game
