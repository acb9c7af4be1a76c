/*
 * Builds the machines that stand freely in the hospital, and supplies AddMachine, which BuildRoom
 * also uses for the equipment of a treatment room. BuildMachines goes through the "machines" list
 * of the tuning data, looks up the matching Design by type, and lets it draw the model. AddMachine
 * fills in the HospitalRoom component from the entry and registers it with the gym. Around that
 * come a shadow, a taped-off placeholder and a "Usable" node that carries the obstacles. The size
 * in a Design drives the click box, signs, shadow and tape, so it has to match what its draw
 * function makes.
 */
#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/HospitalRoom.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Sprites.h"

namespace game {
namespace {

using namespace palette;

// Shared by DrawSeats and AddSeats, so that the waiting points stay in front of the drawn seats.
// The pads are 0.66 wide, which leaves gaps of 0.19.
constexpr float kSeatSpacing = 0.85f;

/// What a machine looks like. It faces +z, and `size` is the space it takes.
struct Design {
    RoomType type;
    const char *title, *about;
    Vec3 size;
    // Draws around the origin with the floor at y 0, since the model is hung on the machine's node
    // without an offset.
    void (*draw)(MeshBuilder&);
};

void DrawSeats(MeshBuilder& mesh) {
    mesh.Box({0, 0.3f, 0}, {2.5f, 0.06f, 0.08f}, kSteel);
    for (const float x : {-1.1f, 1.1f})
        mesh.Box({x, 0.15f, 0}, {0.06f, 0.3f, 0.06f}, kSteel).Box({x, 0.02f, 0}, {0.07f, 0.04f, 0.5f}, kSlate);
    for (const float x : {-kSeatSpacing, 0.f, kSeatSpacing})
        mesh.RoundedBox({x, 0.37f, 0.02f}, {0.66f, 0.1f, 0.54f}, 0.045f, kAmber)
            .RoundedBox({x, 0.7f, -0.24f}, {0.66f, 0.55f, 0.09f}, 0.045f, kAmber);
}

void DrawMassageChair(MeshBuilder& mesh) {
    mesh.RoundedBox({0, 0.28f, 0}, {0.8f, 0.5f, 0.9f}, 0.12f, kInk);
    for (const float x : {-0.42f, 0.42f}) mesh.RoundedBox({x, 0.45f, 0}, {0.18f, 0.6f, 0.85f}, 0.08f, kRed);
    // At moves the origin to the rear of the seat and tilts it by 18 degrees, so the back and the
    // headrest lean together and their coordinates are measured along the tilted back.
    mesh.At({0, 0.45f, -0.35f}, {-18, 0, 0})
        .RoundedBox({0, 0.45f, 0}, {0.75f, 1, 0.24f}, 0.11f, kInk)
        .RoundedBox({0, 0.8f, 0.12f}, {0.4f, 0.22f, 0.12f}, 0.06f, kRed);
}

void DrawBicycle(MeshBuilder& mesh) {
    for (const float z : {-0.5f, 0.5f}) mesh.Cylinder({-0.28f, 0.04f, z}, {0.28f, 0.04f, z}, 0.04f, kInk);
    mesh.Cylinder({-0.05f, 0.36f, 0.3f}, {0.05f, 0.36f, 0.3f}, 0.28f, kRed)
        .Cylinder({0, 0.06f, -0.5f}, {0, 0.06f, 0.5f}, 0.04f, kSteel);
    mesh.Cylinder({0, 0.06f, -0.15f}, {0, 0.9f, -0.35f}, 0.035f, kSteel)
        .Cylinder({0, 0.06f, 0.5f}, {0, 1.15f, 0.35f}, 0.035f, kSteel);
    mesh.RoundedBox({0, 0.93f, -0.35f}, {0.24f, 0.08f, 0.3f}, 0.04f, kInk)
        .Capsule({-0.26f, 1.15f, 0.35f}, {0.26f, 1.15f, 0.35f}, 0.025f, 0.025f, kInk);
}

void DrawBenchPress(MeshBuilder& mesh) {
    mesh.RoundedBox({0, 0.42f, 0.1f}, {0.36f, 0.1f, 1.3f}, 0.04f, kRed).Box({0, 0.19f, 0.1f}, {0.1f, 0.38f, 1}, kSlate);
    mesh.Cylinder({-0.8f, 1.1f, -0.45f}, {0.8f, 1.1f, -0.45f}, 0.018f, kSteel);
    // `side` mirrors the upright and the weight. The uprights end at 1.1, the height of the bar,
    // and the weights sit outside them, from 0.58 to 0.68.
    for (const float side : {-1.f, 1.f})
        mesh.Box({side * 0.42f, 0.55f, -0.48f}, {0.06f, 1.1f, 0.06f}, kSlate)
            .Cylinder({side * 0.58f, 1.1f, -0.45f}, {side * 0.68f, 1.1f, -0.45f}, 0.22f, kInk);
}

void DrawLatPulldown(MeshBuilder& mesh) {
    for (const float x : {-0.25f, 0.25f}) mesh.Box({x, 1.1f, -0.45f}, {0.07f, 2.2f, 0.07f}, kSlate);
    mesh.Box({0, 2.2f, -0.1f}, {0.57f, 0.07f, 0.8f}, kSlate).Box({0, 0.4f, -0.45f}, {0.36f, 0.7f, 0.16f}, kInk);
    // The cable drops from the beam to the bar at z 0.25, just ahead of the seat's middle at 0.3.
    // Moving the seat means moving both.
    mesh.Cylinder({0, 2.2f, 0.25f}, {0, 1.8f, 0.25f}, 0.008f, kInk)
        .Capsule({-0.5f, 1.8f, 0.25f}, {0.5f, 1.8f, 0.25f}, 0.018f, 0.018f, kSteel);
    mesh.RoundedBox({0, 0.48f, 0.3f}, {0.42f, 0.1f, 0.42f}, 0.04f, kRed)
        .Box({0, 0.22f, 0.3f}, {0.08f, 0.44f, 0.08f}, kSlate);
}

void DrawRowMachine(MeshBuilder& mesh) {
    mesh.Box({0, 0.28f, 0}, {0.12f, 0.07f, 1.9f}, kSteel)
        .RoundedBox({0, 0.38f, -0.35f}, {0.32f, 0.08f, 0.3f}, 0.035f, kRed);
    mesh.Cylinder({-0.1f, 0.42f, 0.75f}, {0.1f, 0.42f, 0.75f}, 0.28f, kInk)
        .Capsule({-0.22f, 0.6f, 0.4f}, {0.22f, 0.6f, 0.4f}, 0.018f, 0.018f, kSlate);
    for (const float z : {-0.9f, 0.75f}) mesh.Box({0, 0.13f, z}, {0.45f, 0.26f, 0.06f}, kSlate);
}

void DrawPool(MeshBuilder& mesh) {
    mesh.Box({0, 0.25f, 0}, {4.8f, 0.5f, 4.2f}, Rgb(0x4FC3F0));
    // Each pass adds one wall in x, one in z and one rail of the ladder. The walls reach 2.6 and
    // 2.3 from the middle, which gives the 5.2 by 4.6 of the design, and rise 0.1 above the water.
    for (const float side : {-1.f, 1.f}) {
        mesh.RoundedBox({side * 2.45f, 0.3f, 0}, {0.3f, 0.6f, 4.6f}, 0.04f, kPaper)
            .RoundedBox({0, 0.3f, side * 2.15f}, {4.7f, 0.6f, 0.3f}, 0.04f, kPaper);
        // The rail climbs outside the front wall to 1.2, then comes down inside it to 0.4, just
        // under the water's surface at 0.5.
        mesh.Cylinder({side * 0.3f, 0, 2.35f}, {side * 0.3f, 1.2f, 2.1f}, 0.025f, kSteel)
            .Cylinder({side * 0.3f, 1.2f, 2.1f}, {side * 0.3f, 0.4f, 1.8f}, 0.025f, kSteel);
    }
}

// Searched by type, so a machine named in the tuning data needs a row here or BuildMachines
// throws. The order of the rows does not matter as long as no type appears twice.
const Design kDesigns[] = {
    {RoomType::SittingArea,
     "Waiting seats",
     "Three seats for patients who wait for a room",
     {2.6f, 1, 0.6f},
     DrawSeats},
    {RoomType::MassageChair,
     "Massage chair",
     "A massage chair that kneads aching backs",
     {1, 1.4f, 1.2f},
     DrawMassageChair},
    {RoomType::Bicycle, "Exercise bike", "An exercise bike for hearts on the mend", {0.6f, 1.2f, 1.2f}, DrawBicycle},
    {RoomType::BenchPress,
     "Bench press",
     "A bench press that builds strength back up",
     {1.6f, 1.3f, 1.5f},
     DrawBenchPress},
    {RoomType::LatPulldown, "Lat pulldown", "A lat pulldown for stiff shoulders", {1, 2.2f, 1.1f}, DrawLatPulldown},
    {RoomType::RowMachine,
     "Rowing machine",
     "A rowing machine that works the whole body",
     {0.6f, 0.7f, 2},
     DrawRowMachine},
    {RoomType::SwimingPool, "Therapy pool", "", {5.2f, 0.6f, 4.6f}, DrawPool}};

/// The taped-off spot where a machine will stand.
GameObject& Placeholder(GameObject& parent, const Design& design) {
    // Leaves a margin of 0.15 on each side. The massage chair, 1 by 1.2 on the floor, gets an
    // outline of 1.3 by 1.5. The y value goes unused.
    const Vec3 half = design.size / 2.f + 0.15f;
    MeshBuilder mesh;
    for (const float side : {-1.f, 1.f})
        mesh.Box({side * half.x, 0.004f, 0}, {0.06f, 0.008f, 2 * half.z}, kAmber)
            .Box({0, 0.004f, side * half.z}, {2 * half.x, 0.008f, 0.06f}, kAmber);
    mesh.Cylinder({}, {0, 0.7f, 0}, 0.02f, kSteel).Cylinder({}, {0, 0.03f, 0}, 0.16f, kSlate);
    AddPadlock(mesh, {0, 1, 0});
    GameObject& spot = Prop("Locked", parent, mesh);
    TwoSidedSign(spot, design.title, {0, 0.76f, 0}, {1.1f, 0.24f}, kSlate);
    return spot;
}

// Needs Model and objectToUnlock to be set already, as it uses both.
void AddSeats(HospitalRoom& area) {
    for (const float x : {-kSeatSpacing, 0.f, kSeatSpacing})
        area.waitingSpotsList.push_back({Point("Seat", area.gameObject(), {x, 0, 0.42f})});
    // Only the backs are in the way: a patient's feet must reach the front of the seat.
    Obstacle(*area.objectToUnlock, {0, 0.5f, -0.15f}, {2.6f, 1, 0.3f});
    Transform& model = area.Model->transform();
    // OutQuad starts fast and slows down: a t of 0.5 eases to 0.75, which scales the model to 0.8.
    // The clip keeps a reference to the transform of the object it is attached to, so the two
    // belong together.
    area.Model->AddComponent<Animation>().AddClip(
        "open", {0.4f, [&model](float t) { model.SetLocalScale(Vec3(Lerp(0.2f, 1.f, Evaluate(Ease::OutQuad, t)))); }});
}

}  // namespace

// Sets up what machines and treatment rooms have in common. Model, Locked and objectToUnlock are
// left for the caller to fill in. In the entry, "type", "id" and "price" must be present, while
// "licence" and "owned" fall back to none and false.
HospitalRoom& AddMachine(Hospital& hospital, GameObject& object, const nlohmann::json& entry, Vec3 size) {
    auto& machine = object.AddComponent<HospitalRoom>();
    machine.type = Member<RoomType>(entry, "type");
    machine.Id = entry.at("id");
    machine.PurchasePrice = entry.at("price");
    machine.License = Parse<LicensesPrefs>(entry.value("licence", "none"));
    machine.isPurchased = entry.value("owned", false);
    machine.UiSprite = sprites::Icon(machine.type);
    // Raised by half its height, so that the box stands on the floor instead of being sunk halfway
    // into it.
    MakeInteractable(object, "machine", Shape::Box(size, kUp * (size.y / 2)));

    machine.RepairError = Hidden(TwoSidedSign(object, "REPAIR", kUp * (size.y + 0.55f), {0.75f, 0.26f}, kRed));
    // Turned by -90 degrees about x, which points the node's forward axis up, from the top of the
    // machine.
    machine.repairParticle = Hidden(Node("RepairSmoke", &object, kUp * size.y, {-90, 0, 0}));
    machine.repairParticle->AddComponent<ParticleSystem>(ParticleSystem::Settings{.color = Rgb(0x50565C, 0.4f),
                                                                                  .rate = 5,
                                                                                  .lifetime = 1.6f,
                                                                                  .speed = 0.3f,
                                                                                  .radius = 0.08f,
                                                                                  .startSize = 0.12f,
                                                                                  .endSize = 0.4f});
    // The equipment of treatment rooms passes through here too, so this list holds more than the
    // freestanding machines. It keeps plain pointers, so the objects must stay alive as long as
    // the list is used.
    hospital.gym.Machines.emplace_back(&machine);
    return machine;
}

void BuildMachines(Hospital& hospital) {
    for (const nlohmann::json& entry : hospital.tuning.at("machines")) {
        const std::string type = entry.at("type");
        const Design* design = std::ranges::find(kDesigns, Parse<RoomType>(type), &Design::type);
        // Some room types, such as the clinic, are valid names but have no design. Without this
        // check the end of the table would be read as one.
        if (design == std::end(kDesigns)) throw std::invalid_argument("not a machine: " + entry.dump());

        // "at" holds x and z; the machine always stands on the floor.
        const Vec3 position{entry.at("at").at(0).get<float>(), 0, entry.at("at").at(1).get<float>()};
        GameObject& object = Node(fmt::format("{} {}", type, entry.at("id").get<int>()), &hospital.site, position,
                                  {0, entry.at("yaw").get<float>(), 0});
        HospitalRoom& machine = AddMachine(hospital, object, entry, design->size);
        machine.isRoom = false;
        machine.about = design->about;
        MeshBuilder mesh;
        design->draw(mesh);
        machine.Model = &Prop("Model", object, mesh);
        // The shadow reaches past the model: a chair of 1 by 1.2 gets 1.7 by 1.96.
        FloorShadow(*machine.Model, {}, Vec2(design->size.x, design->size.z) * 1.3f + 0.4f);
        // The pool gets no placeholder, so Locked is not set for it here.
        if (machine.type != RoomType::SwimingPool) machine.Locked = &Placeholder(object, *design);
        // Must come before AddSeats, which puts its obstacle on this node. Obstacles hang here and
        // not on the machine, so they can be switched apart from the model and the placeholder.
        machine.objectToUnlock = &Node("Usable", &object);
        if (machine.type == RoomType::SittingArea)
            AddSeats(machine);
        else
            Obstacle(*machine.objectToUnlock, kUp * (design->size.y / 2), design->size);
    }
}

}  // namespace game
