/*
 * Builds the treatment rooms listed under "rooms" in the tuning data, and offers the parts they
 * share. BuildRooms picks a builder by type; the clinic and psychiatrist builders here call
 * BuildRoom for the shell, then add a bed and furniture. BuildRoom puts the HospitalRoom on an
 * "Equipment" node and creates Model, which the furniture helpers need, so it has to run first.
 * Root and Model have no offset, so furniture is placed in the coordinates of the whole site.
 * AddBed draws a bed and PlaceBed sets it up with the points a patient uses.
 */
#include "game/scenes/hospital/world/Rooms.h"

#include "engine/render/Occluder.h"
#include "game/core/DoorCollider.h"
#include "game/core/RoomDoor.h"
#include "game/core/RoomPurchase.h"
#include "game/core/RoomTutorial.h"
#include "game/core/SignBoard.h"
#include "game/patients/PsychiatristCollider.h"

namespace game {
namespace {

using namespace palette;
using namespace plan;

void BuildDoorway(HospitalRoom& room, GameObject& parent, const Room& layout) {
    const Color color = ColorOf(room.type);
    GameObject& doorway = Node("Doorway", &parent, {layout.doorX, 0, layout.area.max.y});
    // The leaf is drawn to the left of its origin, so that the origin is the hinge. Placing it
    // half a door width to the right centres the closed leaf in the opening, and turning its
    // transform swings it about that edge.
    const Vec3 leafCenter{-kRoomDoorWidth / 2, kDoorHeight / 2, 0};

    MeshBuilder mesh;
    mesh.Box(leafCenter, {kRoomDoorWidth, kDoorHeight, 0.06f}, Lerp(color, kWhite, 0.35f));
    mesh.Box(leafCenter + kUp * 0.55f, {0.6f, 0.5f, 0.07f}, Rgb(0xD8EEF7))
        .Box({-1.25f, 1.1f, 0}, {0.05f, 0.3f, 0.16f}, kSteel)
        .Box({leafCenter.x, 0.15f, 0}, {1.36f, 0.26f, 0.07f}, kSteel);
    room.door = &doorway.AddComponent<RoomDoor>();
    room.door->_door = &Prop("Door", doorway, mesh, {kRoomDoorWidth / 2, 0, -0.08f}).transform();
    doorway.layer = kWallLayer;
    // The rectangle is in the leaf's own frame, hence from minus the width to 0, and moves with
    // the leaf as it swings.
    room.door->_door->gameObject().AddComponent<Occluder>(Rect{{-kRoomDoorWidth, 0}, {0, kDoorHeight}});
    // This sits on the doorway and not on the leaf, so it fills the opening and stays there
    // however the leaf is turned. RoomDoor gets it along with the leaf.
    room.door->_collider = &doorway.AddComponent<Collider>(
        Shape::Box({kRoomDoorWidth, kDoorHeight, kWallThickness}, {0, kDoorHeight / 2, 0}));
    // Where the leaf stands once it has swung into the room.
    Obstacle(doorway, {kRoomDoorWidth / 2, kDoorHeight / 2, -kRoomDoorWidth / 2}, {0.08f, kDoorHeight, kRoomDoorWidth});
    AddPadlock(mesh, {0, 1.05f, 0});
    room.lockObj = &Prop("Lock", doorway, mesh);
    room.Locked = &Sign(doorway, "FOR SALE", {0, 1.68f, 0}, 0, {1.1f, 0.3f}, kRed);

    const std::string name =
        room.type == RoomType::Clinic ? fmt::format("Clinic {}", room.Id + 1) : ToString(room.type);
    GameObject& sign = Sign(doorway, name, {0, 2.72f, 0.14f}, 0, {1.7f, 0.42f}, color);
    room.signBoard = &sign.AddComponent<SignBoard>();
    // Looks for the text below the sign, so Sign must have made it by now.
    room.signBoard->signText = sign.GetComponentInChildren<TextMesh>();
    Prop("LampHousing", sign, mesh.RoundedBox({-1.02f, 0, 0}, {0.22f, 0.42f, 0.06f}, 0.025f, kInk));
    // Red and green are separate props, so that each lamp can be shown or hidden on its own. They
    // stick out of the housing by 0.06.
    room.signBoard->red =
        &Prop("Red", sign, mesh.Sphere({-1.02f, 0.09f, 0.02f}, 0.07f, Rgb(0xFF4A4A)), {}, {}, Glowing());
    room.signBoard->green =
        &Prop("Green", sign, mesh.Sphere({-1.02f, -0.09f, 0.02f}, 0.07f, Rgb(0x45F07A)), {}, {}, Glowing());

    // Further apart than the player is wide, so the two are never touched at once.
    for (const bool inside : {false, true}) {
        // The boxes are 0.7 deep and centred 0.7 from the door on either side, so they cover 0.35
        // to 1.05 and leave a gap of 0.7 between them. Making them deeper narrows that gap.
        GameObject& trigger =
            Node(inside ? "InsideTrigger" : "OutsideTrigger", &doorway, {0, 1, inside ? -0.7f : 0.7f});
        trigger.layer = kIgnoreRaycastLayer;
        trigger.AddComponent<Collider>(Shape::Box({kRoomDoorWidth + 1, 2, 0.7f}), Collider::Mode::Trigger);
        trigger.AddComponent<DoorCollider>(room.type, inside);
    }
}

}  // namespace

// Makes the parts every treatment room has: equipment, floor, doorway and purchase card. `layout`
// gives the floor area and the door's place, and `equipmentAt` is where the clickable box stands.
// The furniture to be seen at that spot is left to the caller.
HospitalRoom& BuildRoom(Hospital& hospital, const nlohmann::json& entry, const Room& layout, Vec3 equipmentAt) {
    GameObject& root =
        Node(fmt::format("{} {}", entry.at("type").get<std::string>(), entry.at("id").get<int>()), &hospital.site);
    // The component ends up on the Equipment node, not on the root, so room.transform() means the
    // equipment's place. AddMonitorCart and the bookcase rely on this to stand inside the
    // clickable box.
    HospitalRoom& room = AddMachine(hospital, Node("Equipment", &root, equipmentAt), entry, {0.7f, 1.6f, 0.6f});
    room.Model = &Node("Model", &root);
    MeshBuilder mesh;
    AddFloor(mesh, layout.area, Lerp(ColorOf(room.type), kWhite, 0.68f), 0.75f);
    Prop("RoomFloor", root, mesh, {}, {}, MakeMaterial({.texture = TileTexture()}));
    BuildDoorway(room, root, layout);

    auto& card = root.AddComponent<RoomPurchase>();
    card.room = &room;
    // Joins type and id, such as Clinic0, so the id has to be unique only within its type.
    card.id = fmt::format("{}{}", ToString(room.type), room.Id);
    card.price = entry.at("price");
    card.fee = entry.at("fee");
    card.reqXpLevel = entry.at("level");
    card.free = entry.value("free", false);
    // The cards are listed in the order of the tuning data.
    hospital.roomCards.emplace_back(&card);
    return room;
}

void AddMonitorCart(HospitalRoom& room) {
    MeshBuilder mesh;
    mesh.RoundedBox({0, 0.48f, 0}, {0.6f, 0.8f, 0.5f}, 0.04f, kPaper).Box({0, 0.05f, 0}, {0.5f, 0.1f, 0.4f}, kSlate);
    for (const float y : {0.26f, 0.48f, 0.7f})
        mesh.Box({0, y, 0.25f}, {0.48f, 0.17f, 0.02f}, ColorOf(room.type))
            .Box({0, y, 0.27f}, {0.16f, 0.025f, 0.02f}, kSteel);
    mesh.Cylinder({0, 0.88f, 0}, {0, 1.15f, 0}, 0.03f, kSteel)
        .RoundedBox({0, 1.33f, 0}, {0.6f, 0.42f, 0.1f}, 0.03f, kSteel);
    GameObject& cart = Prop("Monitor", *room.Model, mesh, room.transform().localPosition());
    Obstacle(cart, {0, 0.75f, 0}, {0.6f, 1.5f, 0.5f});
    FloorShadow(cart, {}, Vec2(1.1f));

    mesh.Box({}, {0.52f, 0.34f, 0.01f}, Rgb(0x0E2230));
    // A heartbeat as seven points, flat at both ends with one spike to 0.12. The loop starts at 1
    // because each of the six strokes runs from the point before.
    const Vec2 trace[] = {{-0.23f, 0},     {-0.08f, 0}, {-0.04f, -0.07f}, {0, 0.12f},
                          {0.04f, -0.03f}, {0.08f, 0},  {0.23f, 0}};
    for (size_t i = 1; i < std::size(trace); ++i)
        mesh.Cylinder({trace[i - 1], 0.006f}, {trace[i], 0.006f}, 0.006f, Rgb(0x52FF9A));
    Prop("Screen", cart, mesh, {0, 1.33f, 0.05f}, {}, Glowing());
}

// `step` is where the patient sits: x and z place the bed, and y is the height of the footstep.
// The caller must have drawn the bed into `mesh` in the same frame, with the seat's edge near the
// origin and the bed behind it.
GameObject& PlaceBed(HospitalRoom& room, MeshBuilder& mesh, Vec3 step, float yaw) {
    const float top = step.y + kSeatHeight;
    const Vec3 middle{0, 0, -kBedSetBack};
    // A bed without a footstep, such as the couch, passes 0 and gets no flat box.
    if (step.y > 0) mesh.RoundedBox({0, step.y / 2, 0.03f}, {0.7f, step.y, 0.45f}, 0.03f, kSlate);

    // The node stays on the floor, with y 0. The step's height is already part of the mesh and of
    // the points below, so adding it here would count it twice.
    GameObject& bed = Prop("Bed", *room.Model, mesh, {step.x, 0, step.z}, {0, yaw, 0});
    Obstacle(bed, middle + kUp * (top / 2), {2.2f, top, 0.85f});
    // Keeps the player from walking into a seated patient's knees.
    Obstacle(bed, {0, 0.4f, 0}, {0.7f, 0.8f, 0.5f});
    FloorShadow(bed, middle, {3.2f, 1.7f});
    // These points are children of the bed, so they turn with its yaw. The first two are on the
    // floor, in front of the bed and to its side; sitting and standing up share the top of the
    // step; the last lies on the mattress.
    room.pos = Point("pos", bed, {0, 0, 0.6f});
    room.layingPos = Point("layingPos", bed, {0.75f, 0, 0.3f});
    room.sitingPos = Point("sitingPos", bed, kUp * step.y);
    room.standUpPos = Point("standUpPos", bed, kUp * step.y);
    room.layingCheckupPos = Point("layingCheckupPos", bed, middle + kUp * top, 90);
    return bed;
}

void AddCupboards(HospitalRoom& room, Vec3 position, float yaw) {
    MeshBuilder mesh;
    mesh.Box({0, 0.44f, 0}, {2, 0.88f, 0.55f}, kPaper)
        .RoundedBox({0, 0.9f, 0}, {2.06f, 0.05f, 0.62f}, 0.02f, kSlate)
        .Box({0, 1.95f, -0.12f}, {2, 0.65f, 0.3f}, kPaper);
    for (const float x : {-0.66f, 0.f, 0.66f})
        mesh.Box({x, 0.46f, 0.28f}, {0.6f, 0.72f, 0.02f}, Lerp(ColorOf(room.type), kWhite, 0.4f))
            .Box({x, 1.95f, 0.035f}, {0.6f, 0.56f, 0.02f}, Rgb(0xCFE8F2));
    mesh.Cylinder({0.55f, 0.92f, 0.02f}, {0.55f, 0.935f, 0.02f}, 0.2f, kSteel)
        .Capsule({0.55f, 0.93f, -0.2f}, {0.55f, 1.12f, -0.1f}, 0.018f, 0.018f, kSteel);
    // The first pair spells out its type, and the bare braces after it are read as the same type.
    for (const auto& [x, color] : {std::pair{-0.75f, kAmber}, {-0.58f, kTeal}, {-0.4f, kRed}})
        mesh.Cylinder({x, 0.92f, 0}, {x, 1.08f, 0}, 0.05f, color)
            .Cylinder({x, 1.08f, 0}, {x, 1.12f, 0}, 0.035f, kPaper);
    // The obstacle covers the lower cupboards and the worktop, up to 1. The wall units above have
    // none.
    Obstacle(Prop("Cupboards", *room.Model, mesh, position, {0, yaw, 0}), {0, 0.5f, 0}, {2, 1, 0.6f});
}

namespace {

GameObject& AddBed(HospitalRoom& room, Vec3 step, float yaw, Color mattress, Color frame) {
    // `top` and `middle` are worked out just as in PlaceBed. Change one without the other and
    // patients would lie above, below or beside the mattress.
    const float top = step.y + kSeatHeight;
    const Vec3 middle{0, 0, -kBedSetBack};
    MeshBuilder mesh;
    // Centred 0.08 below `top` and 0.16 thick, so the mattress surface is exactly at `top`, where
    // the laying point is.
    mesh.RoundedBox(middle + kUp * (top - 0.08f), {2.15f, 0.16f, 0.85f}, 0.06f, mattress)
        .RoundedBox(middle + kUp * (top - 0.2f), {2.2f, 0.1f, 0.85f}, 0.03f, frame);
    mesh.RoundedBox(middle + Vec3(-0.8f, top + 0.01f, 0), {0.42f, 0.08f, 0.6f}, 0.04f, kPaper)
        .RoundedBox(middle + Vec3(-1.12f, top, 0), {0.06f, 0.55f, 0.85f}, 0.03f, frame);
    for (const float x : {-0.95f, 0.95f})
        for (const float z : {-0.33f, 0.33f})
            mesh.Cylinder(middle + Vec3(x, 0, z), middle + Vec3(x, top - 0.2f, z), 0.035f, frame);
    return PlaceBed(room, mesh, step, yaw);
}

void BuildClinic(Hospital& hospital, const nlohmann::json& entry) {
    const auto id = entry.at("id").get<size_t>();
    // The id is an index into kClinics, so it must be below the number of clinics in the plan. A
    // negative id becomes a huge size_t and is refused too.
    if (id >= std::size(kClinics)) throw std::invalid_argument("the building has no room for another clinic");
    const Room& layout = kClinics[id];
    // x is measured from the clinic's left wall, so the same furnishing fits each clinic. The y of
    // 0.3 is the height of the footstep, not of the bed.
    const Vec3 step{layout.area.min.x + 2.7f, 0.3f, -10.3f};
    HospitalRoom& room = BuildRoom(hospital, entry, layout, {step.x - 1.9f, 0, -11.4f});
    GameObject& bed = AddBed(room, step, 0, Rgb(0x8FC4F0), kSteel);
    AddMonitorCart(room);
    // Turned by 180 degrees, so that the doors face the bed at the other end of the room.
    AddCupboards(room, {layout.area.min.x + 1.4f, 0, -6.4f}, 180);

    MeshBuilder mesh;
    // The stand, drip bag and wall cross are in the bed's frame, measured from the seat, because
    // the prop is hung on the bed.
    mesh.Cylinder({1.6f, 0, -1.1f}, {1.6f, 1.9f, -1.1f}, 0.015f, kSteel)
        .Cylinder({1.6f, 0, -1.1f}, {1.6f, 0.04f, -1.1f}, 0.2f, kSlate);
    mesh.Cylinder({1.42f, 1.88f, -1.1f}, {1.6f, 1.88f, -1.1f}, 0.01f, kSteel)
        .RoundedBox({1.44f, 1.72f, -1.1f}, {0.14f, 0.26f, 0.05f}, 0.024f, Rgb(0xCDEBFF));
    mesh.Box({0.9f, 2.1f, -1.59f}, {0.8f, 0.8f, 0.03f}, kBlue);
    AddCross(mesh, {0.9f, 2.1f, -1.57f}, 0.5f, kPaper);
    Prop("Drip", bed, mesh);
    if (id != 0) return;

    // The tutorial shows this when it sends the player to the first patient.
    GameObject& marker = *Hidden(Node("ClinicMarker", &hospital.site, {layout.doorX, 1, -7.2f}));
    marker.layer = kIgnoreRaycastLayer;
    marker.AddComponent<Collider>(Shape::Box({2.4f, 2, 1}), Collider::Mode::Trigger);
    marker.AddComponent<RoomTutorial>().parent = &marker;
}

void BuildPsychiatrist(Hospital& hospital, const nlohmann::json& entry) {
    HospitalRoom& room = BuildRoom(hospital, entry, kPsychiatrist, {8.3f, 0, -11.6f});
    GameObject& couch = AddBed(room, {11, 0, -9}, 270, Rgb(0x9C4F63), kDarkWood);
    // A child of the couch, so its offset and box follow the couch's turn of 270 degrees, which
    // makes the couch's front face -x.
    GameObject& earshot = Node("Earshot", &couch, {-0.4f, 1, 0.8f});
    earshot.layer = kIgnoreRaycastLayer;
    earshot.AddComponent<Collider>(Shape::Box({4, 2, 3.6f}), Collider::Mode::Trigger);
    earshot.AddComponent<PsychiatristCollider>();

    MeshBuilder mesh;
    mesh.Box({0, 1, -0.1f}, {1.3f, 2, 0.3f}, kDarkWood);
    // Four shelves of eight. Book 13 is in column 5 of shelf 1, at x 0.21 and y 0.8, 0.3 tall and
    // violet (39 % 5 = 4). Stepping the colours by 3 goes through all five before one repeats.
    for (int book = 0; book < 32; ++book) {
        const Color spines[] = {kRed, kAmber, kTeal, kPaper, kViolet};
        const Vec3 at{static_cast<float>(book % 8) * 0.14f - 0.49f, 0.35f + static_cast<float>(book / 8) * 0.45f,
                      0.04f};
        mesh.Box(at, {0.12f, book % 3 ? 0.3f : 0.25f, 0.1f}, spines[book * 3 % 5]);
    }
    // Takes the place of the monitor cart: it stands on the equipment's spot, so the clickable box
    // falls within the bookcase.
    Obstacle(Prop("Bookcase", *room.Model, mesh, room.transform().localPosition()), {0, 1, -0.05f}, {1.3f, 2, 0.4f});

    mesh.RoundedBox({0, 0.25f, 0}, {0.8f, 0.45f, 0.8f}, 0.1f, kViolet)
        .RoundedBox({0, 0.7f, -0.33f}, {0.8f, 0.75f, 0.2f}, 0.09f, kViolet);
    for (const float x : {-0.4f, 0.4f}) mesh.RoundedBox({x, 0.42f, 0}, {0.16f, 0.5f, 0.8f}, 0.07f, kViolet);
    GameObject& armchair = Prop("Armchair", *room.Model, mesh, {10.2f, 0, -11.1f}, {0, 25, 0});
    Obstacle(armchair, {0, 0.5f, 0}, {0.9f, 1, 0.8f});
    armchair.AddComponent<PsychiatryChair>();
    Prop("Rug", *room.Model, mesh.Cylinder({}, {0, 0.008f, 0}, 1.2f, Rgb(0xE9C98B)), {9.8f, 0, -9});
    PottedPlant(*room.Model, {11.8f, 0, -6.7f});
}

}  // namespace

void BuildRooms(Hospital& hospital) {
    for (const nlohmann::json& entry : hospital.tuning.at("rooms")) {
        // An entry of another type stops the build with an exception, after the rooms before it
        // have already been made.
        switch (Member<RoomType>(entry, "type")) {
            case RoomType::Clinic:
                BuildClinic(hospital, entry);
                break;
            case RoomType::Surgery:
                BuildTheatre(hospital, entry);
                break;
            case RoomType::Psychiatrist:
                BuildPsychiatrist(hospital, entry);
                break;
            default:
                throw std::invalid_argument("not a treatment room: " + entry.dump());
        }
    }
}

}  // namespace game
