/*
 * Sets up the shop's deliveries: the package template, the marked spot where packages appear, and
 * the truck. BuildDeliveries stores these in the shop manager. BuildBox is merely registered under
 * the template name here, so a box is put together when the template is used, while the spot and
 * truck are built straight away.
 */
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/hospital/Builders.h"
#include "game/store/productShopManager.h"

namespace game {
namespace {

using namespace palette;

// Width, height and depth shared by mesh, collider, lid and label. A box's origin is at the middle
// of its base, hence the half-height offsets.
const Vec3 kBox{0.46f, 0.3f, 0.34f};
const Color kCardboard = Rgb(0xD2A46C);

/// Half of the lid, hinged on the left (-1) or right (1) edge.
Transform& Flap(GameObject& box, float side) {
    MeshBuilder mesh;
    // The object's origin is the hinge and the panel is shifted inwards from it, so rotating the
    // object swings the flap. For side -1 the hinge is at x -0.23 and the panel is centred 0.115
    // to its right, ending at the middle of the box.
    mesh.Box({-side * kBox.x / 4, 0, 0}, {kBox.x / 2, 0.008f, kBox.z}, Rgb(0xDFB57F))
        .Box({-side * (kBox.x / 2 - 0.02f), 0.002f, 0}, {0.04f, 0.008f, kBox.z + 0.004f}, kAmber);
    return Prop("Flap", box, mesh, {side * kBox.x / 2, kBox.y + 0.004f, 0}).transform();
}

/// Its label faces -z: the player who holds it, and the hospital when it is delivered.
void BuildBox(GameObject& box) {
    const float front = -kBox.z / 2;
    MeshBuilder mesh;
    mesh.Box(kUp * kBox.y / 2.f, kBox, kCardboard)
        .Box(kUp * kBox.y, {kBox.x - 0.02f, 0.002f, kBox.z - 0.02f}, Rgb(0x5A3E22))
        .Box({0, 0.205f, front}, {0.4f, 0.15f, 0.004f}, kPaper);
    box.AddComponent<MeshRenderer>(mesh.Build());
    MakeInteractable(box, "Package", Shape::Box(kBox, kUp * kBox.y / 2.f), Collider::Mode::Solid);
    box.AddComponent<Rigidbody>();

    // The texts start empty and the icon without a sprite. They sit 0.005 and 0.004 in front of
    // the box's face, clear of the label, whose surface is at 0.002.
    auto& package = box.AddComponent<Package>();
    package.NameText = &Lettering(box, "", {0.05f, 0.243f, front - 0.005f}, 180, 0.04f, kInk);
    package.QuantityText = &Lettering(box, "", {0.05f, 0.185f, front - 0.005f}, 180, 0.075f, kRed);
    package.icon =
        &Node("Icon", &box, {-0.14f, 0.205f, front - 0.004f}).AddComponent<SpriteRenderer>(nullptr, Vec2(0.13f));
    package.animator = &box.AddComponent<Animator>();
    package.animator->controller = [&left = Flap(box, -1), &right = Flap(box, 1), angle = 0.f](Animator& animator,
                                                                                               float dt) mutable {
        // The angle lives in the lambda between frames, which is why it is mutable. At 450 degrees
        // a second the full 150 take a third of a second, and a change of mind halfway continues
        // from the current angle.
        angle = MoveTowards(angle, animator.GetBool("Open") ? 150 : 0, 450 * dt);
        left.SetLocalEulerAngles({0, 0, angle});
        // The opposite sign mirrors the hinge, so both flaps open upwards and outwards.
        right.SetLocalEulerAngles({0, 0, -angle});
    };
}

// Returns the point where packages appear, 1.3 above the ground. Boxes are 0.3 high, so a stack of
// four reaches 1.2 and still fits beneath it.
Transform* BuildDeliverySpot(Hospital& hospital) {
    MeshBuilder mesh;
    mesh.Box({0, -0.03f, 1}, {2.5f, 0.06f, 6.2f}, Rgb(0xB9B6AE));
    for (const float side : {-0.9f, 0.9f})
        mesh.Box({side, 0, 0}, {0.1f, 0.01f, 1.9f}, kAmber).Box({0, 0, side}, {1.7f, 0.01f, 0.1f}, kAmber);
    for (const float z : {-0.7f, 0.7f}) mesh.Box({1.2f, 0.55f, z}, {0.05f, 1.1f, 0.05f}, kSlate);
    GameObject& spot = Prop("DeliverySpot", hospital.site, mesh, {6.3f, 0, 12}, {}, hospital.outdoors);
    Sign(spot, "DELIVERIES", {1.2f, 1.3f, 0}, 270, {1.9f, 0.42f}, kAmber);
    // High enough for a new box to land on those still waiting.
    return Point("PackageSpawn", spot, kUp * 1.3f);
}

DeliveryTruck& BuildTruck(Hospital& hospital) {
    MeshBuilder mesh;
    mesh.Box({0, 1.75f, -0.8f}, {2.2f, 2.2f, 4.2f}, kAmber)
        .Box({0, 1.75f, -0.8f}, {2.22f, 0.9f, 3.8f}, kInk)
        .Box({0, 0.55f, 0}, {1.9f, 0.25f, 5.8f}, kSlate)
        .Box({0, 1.4f, 2.15f}, {2.05f, 1.55f, 1.5f}, kPaper)
        .Box({0, 1.72f, 2.4f}, {2.07f, 0.6f, 1.02f}, Rgb(0x5F86A8))
        .Box({0, 0.9f, 2.8f}, {2.07f, 0.16f, 0.24f}, Rgb(0xFFE680));
    for (const float z : {-1.8f, 2.f})
        mesh.Cylinder({-1.08f, 0.43f, z}, {1.08f, 0.43f, z}, 0.45f, kInk)
            .Box({0, 0.43f, z}, {2.18f, 0.3f, 0.3f}, kSteel);
    // The lane holds place and heading, and the truck starts at its origin, so the truck's local z
    // runs along the road.
    GameObject& lane = Node("DeliveryLane", &hospital.site, {7, 0, 25}, {0, 270, 0});
    GameObject& body = Prop("DeliveryTruck", lane, mesh, {}, {}, hospital.outdoors);
    Lettering(body, "EXPRESS", {-1.13f, 1.75f, -0.8f}, 270, 0.7f, kWhite);

    auto& truck = body.AddComponent<DeliveryTruck>();
    truck.particles = &Node("Exhaust", &body, {-0.7f, 0.45f, -3}, {-20, 180, 0});
    truck.particles->AddComponent<ParticleSystem>(ParticleSystem::Settings{
        .color = Rgb(0xD8DDE2, 0.5f), .rate = 14, .lifetime = 0.9f, .startSize = 0.3f, .endSize = 0.9f});
    return truck;
}

}  // namespace

void BuildDeliveries(Hospital& hospital, productShopManager& store) {
    store.package = "Package";
    // The name has to match the one stored in the shop, so both use the same field.
    SceneManager::RegisterTemplate(store.package, BuildBox);
    store.PackageSpawn = BuildDeliverySpot(hospital);
    store.truck = &BuildTruck(hospital);
}

}  // namespace game
