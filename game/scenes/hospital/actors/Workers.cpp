/*
 * Builds the cleaner and the mechanic and hands them to the WorkersManager. For both, BuildWorkers
 * creates a handler, Dress gives it a navigation agent, a figure, a phone and its places in the
 * hospital, and then the tools are put into the right hand of the figure that Dress returns. The
 * tools start hidden and carry their own particle emitters, which move along with them. It needs
 * hospital.gym.moveOutTransform to be set beforehand.
 */
#include "engine/render/ParticleSystem.h"
#include "game/scenes/figures/WorkerPoser.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Instruments.h"

// The cleaner and the mechanic, in uniform. Props hang from the right palm, whose -y runs along the fingers.
namespace game {
namespace {

using namespace palette;
using enum Figure::Joint;

constexpr float kSpeed = 2.4f;
/// Far enough to stand beside a bag or a machine rather than in it.
constexpr float kReach = 0.6f;

/// A peaked cap over the hair, and a name badge.
void AddUniform(const Figure& figure, Color cap, Color badge) {
    MeshBuilder mesh;
    mesh.At(Figure::kSkull)
        .Ellipsoid({0, 0.07f, -0.012f}, {0.166f, 0.13f, 0.172f}, cap)
        .Box({0, 0.06f, 0.17f}, {0.22f, 0.016f, 0.12f}, cap);
    Prop("Cap", figure[kHead], mesh);
    mesh.Box({0.1f, 0.34f, 0.128f}, {0.08f, 0.05f, 0.01f}, kPaper)
        .Box({0.1f, 0.34f, 0.132f}, {0.05f, 0.012f, 0.01f}, badge);
    Prop("Badge", figure[kChest], mesh);
}

// Returns the prop already hidden; its place and angles are relative to the right hand.
GameObject& Held(const char* name, const Figure& figure, MeshBuilder& mesh, Vec3 position, Vec3 eulerAngles) {
    return *Hidden(Prop(name, figure[kRightHand], mesh, position, eulerAngles));
}

GameObject& AddPhone(const Figure& figure) {
    MeshBuilder mesh;
    mesh.RoundedBox({}, {0.07f, 0.13f, 0.012f}, 0.01f, kInk)
        .Box({0, 0.005f, 0.007f}, {0.058f, 0.1f, 0.002f}, Rgb(0x7FD3F0));
    return Held("Phone", figure, mesh, {0.01f, -0.07f, 0.04f}, {-70, 0, 0});
}

// A node of its own lets the particles leave from another place and at another angle than the
// tool's.
GameObject& Emitter(GameObject& parent, Vec3 position, Vec3 eulerAngles, ParticleSystem::Settings settings) {
    GameObject& emitter = Node("Particles", &parent, position, eulerAngles);
    emitter.AddComponent<ParticleSystem>(settings);
    return emitter;
}

GameObject& AddBroom(const Figure& figure) {
    MeshBuilder mesh;
    const Vec3 socket{0, -0.95f, 0};
    mesh.Cylinder({0, 0.25f, 0}, socket, 0.016f, kWood).Cylinder(socket * 0.95f, socket, 0.026f, kRed);
    mesh.At(socket).Box({0, -0.04f, 0}, {0.42f, 0.06f, 0.08f}, kRed);
    // Eight tufts 0.05 apart are centred by starting at half of 7 * 0.05, -0.175; a width of 0.046
    // leaves narrow gaps.
    for (int tuft = 0; tuft < 8; ++tuft)
        mesh.Box({static_cast<float>(tuft) * 0.05f - 0.175f, -0.12f, 0}, {0.046f, 0.12f, 0.06f},
                 tuft % 2 ? Rgb(0xE8B94A) : Rgb(0xF5D470));
    GameObject& broom = Held("Broom", figure, mesh, {0, -0.05f, 0.02f}, {38, 0, 0});
    // Sits in the bristles, which reach 0.18 below the socket. At 14 a second for 0.8 seconds,
    // about 11 puffs exist at a time, growing from 0.06 to 0.25.
    Emitter(broom, socket + Vec3(0, -0.16f, 0), {-90, 0, 0},
            {.color = Rgb(0xB59B78, 0.45f),
             .rate = 14,
             .lifetime = 0.8f,
             .speed = 0.3f,
             .spread = 1.2f,
             .radius = 0.15f,
             .startSize = 0.06f,
             .endSize = 0.25f});
    return broom;
}

GameObject& AddSpray(const Figure& figure) {
    MeshBuilder mesh;
    GameObject& spray = Held("Spray", figure, instruments::AirSpray(mesh), {0, -0.06f, 0.02f}, {90, 0, 0});
    Emitter(spray, {0, 0.145f, 0.03f}, {},
            {.color = Rgb(0xE9D9FF, 0.5f),
             .rate = 40,
             .lifetime = 0.6f,
             .speed = 1.8f,
             .spread = 0.2f,
             .startSize = 0.015f,
             .endSize = 0.3f});
    return spray;
}

GameObject& AddWrench(const Figure& figure) {
    MeshBuilder mesh;
    // Half a turn points the model's +y along the fingers, so the emitter at +0.24 lies at -0.05 -
    // 0.24 = -0.29 in the hand.
    GameObject& wrench = Held("Wrench", figure, instruments::Wrench(mesh), {0, -0.05f, 0.02f}, {180, 0, 0});
    Emitter(wrench, {0, 0.24f, 0}, {},
            {.color = Rgb(0xFFC93A),
             .rate = 25,
             .lifetime = 0.35f,
             .speed = 0.7f,
             .spread = 4,
             .startSize = 0.025f,
             .endSize = 0.006f,
             .gravity = 2.5f});
    return wrench;
}

/// What both have. The character waits off duty outside the staff door until the hospital opens.
Figure Dress(Hospital& hospital, Worker& worker, const Look& look, Color cap, Vec3 idleAt, float idleYaw) {
    GameObject& root = worker.gameObject();
    root.transform().SetPosition(hospital.gym.moveOutTransform->position());
    worker.navAgent = &root.AddComponent<NavMeshAgent>();
    worker.navAgent->speed = kSpeed;
    worker.navAgent->stoppingDistance = kReach;
    // Has to come before WorkerFigure, which builds on it.
    worker.mesh = &Node("Body", &root);
    // The callback refers to the worker itself, not to a copy, so the worker must live as long as
    // the figure that hangs from its object.
    const Figure figure = WorkerFigure(*worker.mesh, look, [&worker] { worker.HoldPhone(); });
    AddUniform(figure, cap, look.shirt);
    worker.animator = figure.animator;
    worker.Phone = &AddPhone(figure);
    // Hangs from the site, not from the worker, so that it stays put while the character walks.
    worker.idlePosition = Point(root.name + "Spot", hospital.site, idleAt, idleYaw);
    worker.returnPosition = hospital.gym.moveOutTransform;
    Hide(&root);
    return figure;
}

}  // namespace

void BuildWorkers(Hospital& hospital) {
    WorkersManager& staff = hospital.staff;
    // By the bin, and by the machines on the far side of the hall.
    auto& cleaner = GameObject::Create("Cleaner").AddComponent<CleanerHandler>();
    const Figure sweeper = Dress(hospital, cleaner, {false, Rgb(0xE9B98F), Rgb(0x3B2416), Rgb(0x2FA39A), Rgb(0x23776F)},
                                 kAmber, {-10.2f, 0, 7.2f}, 135);
    // `cloth` is the field that holds the broom.
    cleaner.cloth = &AddBroom(sweeper);
    cleaner.Spray = &AddSpray(sweeper);
    staff.Cleaner = &cleaner;

    auto& mechanic = GameObject::Create("Mechanic").AddComponent<MechanicHandler>();
    const Figure fixer = Dress(hospital, mechanic, {true, Rgb(0xB9855A), Rgb(0x1B1512), Rgb(0x2F4F7E), Rgb(0x27406A)},
                               Rgb(0xE8801F), {11.4f, 0, 4.6f}, 225);
    mechanic.wrench = &AddWrench(fixer);
    staff.Mechanic = &mechanic;
}

}  // namespace game
