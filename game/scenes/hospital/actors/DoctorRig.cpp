/*
 * Builds the first-person doctor under the camera: two jointed arms, the instruments they hold and
 * the poses they reach for. BuildDoctor creates the Doctor component and the animator first, then
 * the arms, and then hangs hidden props from the hands. Hold buttons in the interface are tied to
 * the spray, hammer and saw. The animator's controller lets the arms hang, and IKMovement,
 * switched off at first, is given the target the right hand should go to.
 */
#include "engine/physics/Rigidbody.h"
#include "game/core/HospitalRoom.h"
#include "game/patients/IKMovement.h"
#include "game/player/Overlay.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Instruments.h"
#include "game/scenes/kit/Widgets.h"
#include "game/treatments/BoneSaw.h"
#include "game/treatments/BrainSurgery.h"
#include "game/treatments/DisInfect.h"
#include "game/treatments/Doctor.h"
#include "game/treatments/HammerAnimation.h"
#include "game/treatments/MoveObject.h"

namespace game {
namespace {

using namespace palette;

// Length of the upper arm and of the forearm, so a hand can reach at most 0.88 from its shoulder.
constexpr float kBoneLength = 0.44f;

/// A coat sleeve hanging from the shoulder; returns the gloved fist, whose knuckles point along z.
GameObject& BuildArm(GameObject& doctor, Animator& animator, IKGoal goal, float side) {
    const Color glove = Rgb(0x6CC4F0);
    // Bones point straight down at zero rotation. The controller in BuildDoctor relies on this to
    // let the arms hang.
    const Vec3 bone{0, -kBoneLength, 0};
    MeshBuilder mesh;
    GameObject& upper =
        Prop("UpperArm", doctor, mesh.Capsule({}, bone, 0.06f, 0.055f, kPaper), {side * 0.26f, -0.16f, 0});
    mesh.Cone({}, bone * 0.86f, 0.055f, 0.042f, kPaper)
        .Cylinder(bone * 0.82f, bone * 0.88f, 0.046f, kTeal)
        .Cylinder(bone * 0.86f, bone, 0.028f, glove);
    // Upper arm, forearm and hand are nested, each starting at the end of the bone before it, so
    // turning one joint carries everything below it along.
    GameObject& lower = Prop("Forearm", upper, mesh, bone);

    mesh.RoundedBox({side * 0.012f, 0, 0.01f}, {0.045f, 0.085f, 0.085f}, 0.022f, glove);
    // Four fingers stacked in y. Multiplying x by side mirrors them, so one piece of code makes
    // both a left and a right fist.
    for (const float y : {-0.03f, -0.01f, 0.01f, 0.03f})
        mesh.Capsule({side * 0.018f, y, 0.052f}, {side * -0.022f, y, 0.05f}, 0.012f, 0.011f, glove);
    mesh.Capsule({side * -0.008f, 0.028f, -0.01f}, {side * -0.028f, 0.044f, 0.03f}, 0.014f, 0.012f, glove);
    GameObject& hand = Prop(side > 0 ? "RightHand" : "LeftHand", lower, mesh, bone);
    // Joints go from shoulder to wrist. The vector after them points down and outwards, mirrored
    // for each arm.
    animator.SetLimb(goal, {&upper.transform(), &lower.transform(), &hand.transform(), {side * 0.6f, -1, 0}});
    return hand;
}

void AddPaddle(GameObject& hand, Ref<GameObject>& paddle, Ref<ParticleSystem>& sparks) {
    MeshBuilder mesh;
    paddle = Hidden(Prop("Paddle", hand, instruments::Paddle(mesh)));
    // The sparks hang from the hand, not from the paddle, so hiding the paddle doesn't cut off a
    // burst. With playOnAwake off, nothing flies until the system is told to play.
    sparks = &Node("Sparks", &hand, {0, 0, 0.13f})
                  .AddComponent<ParticleSystem>(ParticleSystem::Settings{.color = Rgb(0xFFE94A),
                                                                         .burst = 45,
                                                                         .lifetime = 0.4f,
                                                                         .speed = 1.1f,
                                                                         .spread = 4,
                                                                         .radius = 0.04f,
                                                                         .startSize = 0.035f,
                                                                         .endSize = 0.008f,
                                                                         .gravity = 2,
                                                                         .playOnAwake = false});
}

void AddSpray(Hospital& hospital, Doctor& doctor, GameObject& hand) {
    MeshBuilder mesh;
    doctor.spray = Hidden(Prop("SprayCan", hand, instruments::SprayCan(mesh)));
    // The component sits with the patients manager although its nozzle is on the hand, so it
    // doesn't depend on the doctor's object.
    auto& spray = hospital.patients.gameObject().AddComponent<DisInfect>();
    spray.Spray = Hidden(Node("Nozzle", &hand, {0, 0.125f, 0.05f}));
    // Nested in the nozzle and hidden in its own right: both must be shown before any mist
    // appears.
    spray.Particles = Hidden(Node("Mist", spray.Spray));
    spray.Particles->AddComponent<ParticleSystem>(ParticleSystem::Settings{.color = Rgb(0xDFF6FF, 0.5f),
                                                                           .rate = 70,
                                                                           .lifetime = 0.4f,
                                                                           .speed = 1.2f,
                                                                           .spread = 0.16f,
                                                                           .startSize = 0.012f,
                                                                           .endSize = 0.1f});
    spray.spraySound = &spray.gameObject().AddComponent<AudioSource>(LoadEffect("spray"), true);
    hospital.patients.DisInfectSpray = &spray;
    OnHold(
        *hospital.ui.SprayDisinfectButton, [&spray] { spray.startSpraying(); }, [&spray] { spray.stopSpraying(); });
}

void AddHammer(Hospital& hospital, Doctor& doctor, GameObject& hand) {
    MeshBuilder mesh;
    // The grip is what gets shown and hidden, while the animation moves the hammer inside it,
    // relative to the hand.
    doctor.hammer = Hidden(Node("HammerGrip", &hand));
    auto& animation = doctor.gameObject().AddComponent<HammerAnimation>();
    animation.hammer = &Prop("ReflexHammer", *doctor.hammer, instruments::ReflexHammer(mesh)).transform();
    // Pressing the button cancels a swing still in progress before raising the hammer, so the two
    // don't compete for it. Releasing lets it go with MoveHammer(false).
    const auto raise = [&doctor, &animation] {
        animation.CancelHammerAnimation();
        doctor.MoveHammer(true);
    };
    OnHold(*hospital.ui.hammerButton, raise, [&doctor] { doctor.MoveHammer(false); });
}

void AddBoneSaw(Hospital& hospital, Doctor& doctor, GameObject& hand) {
    // Used for both the blade's position and the tip, so they stay together if the saw changes.
    // The tip is 0.05 further along z, at 0.21.
    const Vec3 axle{-0.036f, 0.03f, 0.16f};
    MeshBuilder mesh;
    GameObject& saw = *Hidden(Prop("BoneSaw", hand, instruments::Saw(mesh)));
    doctor.boneSaw = &saw.AddComponent<BoneSaw>();
    doctor.boneSaw->boneSaw = &Prop("Blade", saw, instruments::SawBlade(mesh), axle, {0, 90, 0}).transform();
    doctor.boneSaw->tip = axle + kForward * 0.05f;
    OnHold(
        *hospital.ui.boneSawButton, [&doctor] { doctor.LoadBoneSaw(); }, [&doctor] { doctor.UnloadBoneSaw(); });
}

void AddFeverProps(Hospital& hospital) {
    // An object of its own, outside the camera's hierarchy, so the thermometer and tablet don't
    // follow the player's view.
    GameObject& object = GameObject::Create("MoveObject");
    auto& props = object.AddComponent<MoveObject>();
    MeshBuilder mesh;
    props.thermometer = &Hidden(Prop("Thermometer", object, instruments::Thermometer(mesh)))->transform();
    props.tablet = &Hidden(Prop("Tablet", object, instruments::Pill(mesh)))->transform();
    hospital.patients.moveObject = &props;
}

}  // namespace

void BuildDoctor(Hospital& hospital) {
    GameObject& object = Node("Doctor", &Node("ArmsMount", &hospital.ui.FpsCam->gameObject(), {0, -0.18f, -0.1f}));
    auto& doctor = object.AddComponent<Doctor>();
    // The offset comes from the component, which therefore has to be added first. It is relative
    // to the mount, itself a little below and behind the camera.
    object.transform().SetLocalPosition(doctor.orignalDocPos);
    // Keeps the sphere around the doctor out of the way of rays cast from the camera.
    object.layer = kIgnoreRaycastLayer;
    // What the tutorial's zones know the player by.
    object.tag = "Player";
    object.AddComponent<Collider>(Shape::Sphere(0.2f), Collider::Mode::Trigger);
    object.AddComponent<Rigidbody>(true);
    hospital.patients.docter = &doctor;

    // Needed before the arms, since BuildArm registers its joints with it.
    auto& animator = object.AddComponent<Animator>();
    GameObject& left = BuildArm(object, animator, IKGoal::LeftHand, -1);
    GameObject& right = BuildArm(object, animator, IKGoal::RightHand, 1);
    // Hanging straight down whichever way the player looks, the arms stay out of view.
    animator.controller = [&left, &right](Animator&, float) {
        // Walks from hand to forearm to upper arm and stops short of the doctor's own object,
        // whose rotation must stay as it is.
        for (GameObject* hand : {&left, &right})
            for (GameObject* joint : {hand, hand->parent(), hand->parent()->parent()})
                joint->transform().SetLocalRotation({});
    };

    // Poses are empty nodes under the doctor, so they move with the view and can be adjusted
    // without touching the animation.
    const auto pose = [&](const char* name, Vec3 position, Vec3 eulerAngles) {
        return &Node(name, &object, position, eulerAngles).transform();
    };
    // The resting targets lie well within reach: the right one is about 0.6 from its shoulder,
    // against a limit of 0.88. The hands are turned inwards by similar angles.
    doctor.leftHand = pose("LeftTarget", {-0.22f, -0.02f, 0.56f}, {0, 20, 0});
    doctor.rightHand = pose("RightTarget", {0.2f, -0.01f, 0.58f}, {0, -24, 0});
    // The three hammer poses: from aimed to strike the pitch goes from -30 to 45 degrees, a swing
    // of 75.
    doctor.start = pose("HammerRaised", {0.1f, -0.02f, 0.42f}, {10, -25, 10});
    doctor.end = pose("HammerAimed", {0.3f, 0.08f, 0.3f}, {-30, -35, -15});
    doctor.final = pose("HammerStrike", {0.07f, 0.05f, 0.48f}, {45, -20, 10});
    doctor.surgeryTarget = pose("SurgeryTarget", {-0.06f, 0.18f, 0.6f}, {});
    // These poses are plain vectors, not nodes, and are handed to the doctor as numbers.
    doctor.surgeryDocPos = {0.19f, -0.11f, -0.02f};
    doctor.rightSurgeryPos = {-0.05f, 0.28f, 0.64f};
    doctor.rightSurgerRot = {8, -48, 5};
    doctor.rightShockPos = {0.13f, 0.1f, 0.8f};
    doctor.leftShockRot = {25, 8, 0};
    doctor.rightShockRot = {25, -8, 0};
    doctor.kMovement = &object.AddComponent<IKMovement>();
    // Off to begin with, so the arms hang out of view until it is enabled.
    doctor.kMovement->ikActive = false;
    doctor.kMovement->rightHandTarget = doctor.rightHand;

    MeshBuilder mesh;
    AddPaddle(left, doctor.leftShocker, doctor.leftShockParticle);
    AddPaddle(right, doctor.rightShocker, doctor.rightShockParticle);
    AddSpray(hospital, doctor, right);
    doctor.needle = Hidden(Prop("Needle", right, instruments::Needle(mesh)));
    AddHammer(hospital, doctor, right);
    doctor.knife = Hidden(Prop("Knife", right, instruments::Scalpel(mesh)));
    AddBoneSaw(hospital, doctor, right);
    // Searches what already stands under the site, so the brain surgery has to be built before the
    // doctor.
    doctor.brainSurgery = hospital.site.GetComponentInChildren<BrainSurgery>();
    // Created without a clip; the three sounds below are stored separately on the doctor.
    doctor.stitchingAudio = &object.AddComponent<AudioSource>();
    doctor.needleSound = LoadEffect("needle");
    doctor.KnifeClip = LoadEffect("knife");
    doctor.boonSawClip = LoadEffect("saw");
    // Takes the whole doctor object, so it comes after the last instrument has been attached.
    DrawOverTheWorld(object);

    AddFeverProps(hospital);
}

}  // namespace game
