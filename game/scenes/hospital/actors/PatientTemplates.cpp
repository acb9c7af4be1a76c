/*
 * Turns a catalogue read from JSON into scene templates, one for each pairing of a case with a
 * look, and lists their names by room in the gym's customer table. Registration packs the settings
 * of a pair into a Blueprint, which the build function keeps by value, so a later build needs
 * nothing from the registration call. Building makes the figure, fills in the Patient, then adds
 * body parts and last the cures. That order matters: body parts depend on the patient's problem,
 * and a wound hangs on a body part found in the patient's list.
 */
#include "engine/core/SceneManager.h"
#include "engine/platform/Assets.h"
#include "game/patients/IKMovement.h"
#include "game/patients/IdleAnimationHandler.h"
#include "game/scenes/figures/Figure.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Instruments.h"
#include "game/treatments/DialogueManager.h"
#include "game/treatments/Fever.h"
#include "game/treatments/Glass.h"
#include "game/treatments/Hammer.h"
#include "game/treatments/HeartAttack.h"
#include "game/treatments/MedicalProcedureManager.h"
#include "game/treatments/OrthopadicIssues.h"
#include "game/treatments/StitchesProcedure.h"

namespace game {
namespace {

using namespace palette;
using enum Figure::Joint;

// Sets the number of blend shapes, of stitches and the cure's totalBlendShapeIndex together, so
// that the three stay in step.
constexpr int kWoundSegments = 3;
constexpr float kWoundLength = 0.17f;

// LoadVoice fills this by position. The four lists have one type, so a new order here without the
// same change there would still compile and play the wrong clips.
struct Voice {
    std::vector<ClipPtr> angry, happy, thanks, moaning;
};

/// Everything that tells one patient template from another.
struct Blueprint {
    RoomType room;
    MedicalProblems problem;
    PatientBodyParts bodyPart;
    Look look;
    Voice voice;
    float speed;
    /// Shared by all wounds, until a patient takes a copy of its own.
    MaterialPtr sore;
    TexturePtr healed;
};

// Decides both the radius a wound is bent to and whether the figure wears shorts.
bool IsLeg(PatientBodyParts part) {
    return part == PatientBodyParts::LeftLeg || part == PatientBodyParts::RightLeg;
}

// The patch keeps the full strength of `color` up to 0.3 from the centre and fades to nothing at
// 0.48. The sides of the picture are 0.5 away, so no hard edge shows on the limb. With an alpha of
// 0.92, halfway through the fade, at 0.39, 0.46 is left.
TexturePtr SkinPatch(Color color) {
    return Texture::Paint(32, [color](Vec2 uv) {
        return color * Color(1, 1, 1, 1 - glm::smoothstep(0.3f, 0.48f, glm::distance(uv, Vec2(0.5f))));
    });
}

// With `held` the item stays where it is put, as one stuck in a patient must; without it the item
// can move freely, as the glass shards do.
GameObject& Loose(GameObject& item, Shape shape, bool held) {
    item.layer = kDebrisLayer;
    item.AddComponent<Collider>(std::move(shape));
    item.AddComponent<Rigidbody>(held);
    return item;
}

GameObject& StuckGlass(GameObject& head) {
    MeshBuilder mesh;
    mesh.Cylinder({0, -0.13f, 0}, {0, 0.25f, 0}, 0.15f, kWhite)
        .Cylinder({0, -0.16f, 0}, {0, -0.13f, 0}, 0.16f, Rgb(0x7FC8C0));
    GameObject& jar = Prop("Glass", head, mesh, {}, {}, Glazing());
    auto& glass = jar.AddComponent<Glass>();
    glass.glass = Hidden(Node("Shards", &jar));
    const MaterialPtr material = MakeMaterial({.color = Rgb(0xA8E0F0, 0.75f), .transparent = true});
    // The steps of 60 degrees go round twice: shards 0 to 5 form a ring at height -0.04, and 6 to
    // 11 another at 0.15. Shard 7 is turned 420 degrees, which is 60 again, so it sits right above
    // shard 1. The 37 degree step gives each shard a tilt of its own.
    for (int i = 0; i < 12; ++i) {
        const Vec3 turn{0, 60.f * static_cast<float>(i), 0};
        const Vec3 at = Euler(turn) * Vec3(0, i < 6 ? -0.04f : 0.15f, 0.16f);
        GameObject& shard =
            Prop("Shard", *glass.glass,
                 mesh.At({}, {0, 0, 37.f * static_cast<float>(i)}).Box({}, {0.06f, 0.12f, 0.006f}, kWhite), at, turn,
                 material);
        glass.allRigidbodies.emplace_back(
            Loose(shard, Shape::Box({0.08f, 0.1f, 0.02f}), false).GetComponent<Rigidbody>());
    }
    return Loose(jar, Shape::Box(Vec3(0.3f)), true);
}

// Call it after problemsRequired is set, since that decides whether stuck items are made, and
// before AddCures, which looks up the wounded part in patient.bodyParts.
void AddBodyParts(Patient& patient, const Figure& figure) {
    const auto add = [&](PatientBodyParts type, Figure::Joint joint, Vec3 at, Shape shape) -> PatientProblem& {
        // The node hangs on a joint of the figure, so the collider moves with the limb.
        GameObject& object = Node(ToString(type), &figure[joint], at);
        MakeInteractable(object, {}, std::move(shape));
        auto& part = object.AddComponent<PatientProblem>();
        part.bodyPartType = type;
        patient.bodyParts.emplace_back(&part);
        return part;
    };
    // Roomier than the limbs, so that a breathing patient does not slip from under the crosshair.
    PatientProblem& head = add(PatientBodyParts::Head, kHead, Figure::kSkull, Shape::Sphere(0.27f));
    PatientProblem& body = add(PatientBodyParts::Body, kChest, {0, 0.25f, 0}, Shape::Box({0.55f, 0.6f, 0.4f}));
    add(PatientBodyParts::LeftHand, kLeftArm, {0, -0.185f, 0}, Shape::Sphere(0.22f));
    add(PatientBodyParts::RightHand, kRightArm, {0, -0.185f, 0}, Shape::Sphere(0.22f));
    add(PatientBodyParts::LeftLeg, kLeftThigh, {0, -0.28f, 0}, Shape::Sphere(0.24f));
    add(PatientBodyParts::RightLeg, kRightThigh, {0, -0.28f, 0}, Shape::Sphere(0.24f));
    // Patients with another problem need only the six parts above.
    if (patient.problemsRequired != MedicalProblems::ItemStuck) return;

    MeshBuilder mesh;
    const Shape shaft = Shape::Box({0.12f, 0.12f, 0.5f}, {0, 0, 0.22f});
    GameObject& plunger = Loose(
        Prop("Plunger", head.gameObject(), instruments::Plunger(mesh), {0, 0.13f, 0.07f}, {-58, 15, 0}), shaft, true);
    GameObject& sword =
        Loose(Prop("Sword", body.gameObject(), instruments::Sword(mesh), {0.04f, 0, 0.12f}, {-14, 32, 0}), shaft, true);
    // Such a patient carries the three items at once, all hidden and keyed by Item under the part
    // they are stuck in: glass and plunger on the head, sword in the body.
    head.problemItems = {{Item::Glass, Hidden(StuckGlass(head.gameObject()))}, {Item::Plunger, Hidden(plunger)}};
    body.problemItems = {{Item::Sword, Hidden(sword)}};
}

/// A gash down the front of a limb, on a patch of sore skin. Blend shape i opens segment i, from the top.
MeshPtr WoundMesh(float radius) {
    // Wraps a flat point round the limb. x is a length along the skin, so x / radius is the angle
    // in radians: on a radius of 0.1, x = 0.05 turns by 0.5. x = 0 faces straight ahead, and
    // `lift` raises the point off the surface.
    const auto onLimb = [radius](float x, float y, float lift) {
        return Vec3(std::sin(x / radius) * (radius + lift), y, std::cos(x / radius) * (radius + lift));
    };
    MeshBuilder mesh;
    // Nine columns follow the curve of the limb; along y it is straight, so two rows will do. The
    // patch reaches about 0.115 above and below the middle, beyond the 0.085 of the gash, and lies
    // 0.001 lower than the gash, which therefore stays visible.
    mesh.Grid(9, 2, [&](int column, int row) {
        const Vec2 uv(static_cast<float>(column) / 8, row);
        const Vec3 at = onLimb((0.5f - uv.x) * 0.11f, (uv.y - 0.5f) * kWoundLength * 1.35f, 0.001f);
        return Vertex{at, glm::normalize(Vec3(at.x, 0, at.z)), uv, kWhite};
    });
    // Four steps to a segment make 13 rows, counted from the bottom up.
    constexpr int kRows = 4 * kWoundSegments + 1;
    const Color blood = Rgb(0x8E0F1C);
    mesh.Grid(2, kRows, [&](int column, int row) {
        return Vertex{
            onLimb(column ? -0.0015f : 0.0015f, (static_cast<float>(row) / (kRows - 1) - 0.5f) * kWoundLength, 0.002f),
            kForward, Vec2(0.5f), blood};
    });
    for (int segment = 0; segment < kWoundSegments; ++segment) {
        mesh.BlendShape([&](const Vertex& v) {
            // Runs from 0 at the top to 1 at the bottom, against the row order. Row 9 gives 0.25
            // and falls in segment 0; row 8 gives 1/3, which is the start of segment 1.
            const float along = Clamp01(0.5f - v.position.y / kWoundLength);
            // The colour test leaves the skin patch still. The 0.01 keeps a row on a border, such
            // as 1/3 * 3, from being rounded down into the segment above. The bottom row comes to
            // 3 and belongs to no segment, which is harmless because the gash has no width to gain
            // there.
            const bool inSegment = v.color == blood && static_cast<int>(along * kWoundSegments + 0.01f) == segment;
            // Each edge moves to its own side, by up to 0.016 in the middle of the gash and by
            // nothing at its ends, so the open wound tapers.
            return inSegment ? kRight * std::copysign(0.016f * std::sin(along * kPi), v.position.x) : Vec3(0);
        });
    }
    return mesh.Build();
}

// Puts the gash, the hidden stitches and the hidden bandage on the limb named by the blueprint.
// That part must already be in patient.bodyParts, because the search result is used without a
// check.
void AddWound(StitchesProcedure& cure, Patient& patient, const Blueprint& blueprint) {
    GameObject& limb = FirstOf(patient.bodyParts, [&](const PatientProblem* part) {
                           return part->bodyPartType == blueprint.bodyPart;
                       })->gameObject();
    const float radius = IsLeg(blueprint.bodyPart) ? Figure::kThighRadius - 0.003f : Figure::kArmRadius;
    // This replaces the head, which BuildPatient stored in patient.renderer, so the cures have to
    // be added after that assignment.
    patient.renderer = cure.skinnedMeshRenderer =
        &Node("Wound", &limb).AddComponent<SkinnedMeshRenderer>(WoundMesh(radius), blueprint.sore);
    cure.Curedtexture = blueprint.healed;
    cure.totalSteps = StitchesProcedure::kStepCount;
    cure.totalBlendShapeIndex = kWoundSegments;

    MeshBuilder mesh;
    for (int segment = 0; segment < kWoundSegments; ++segment) {
        // The wound starts with each segment fully open.
        cure.skinnedMeshRenderer->SetBlendShapeWeight(segment, 100);
        for (const float slant : {-0.011f, 0.011f})
            mesh.Cylinder({-0.016f, slant, 0}, {0.016f, -slant, 0}, 0.0025f, kInk);
        // The middle of the segment, from the top: 0.057, 0 and -0.057 for the three segments, the
        // same order as the blend shapes.
        const float y = kWoundLength * (0.5f - (static_cast<float>(segment) + 0.5f) / kWoundSegments);
        cure.stitches.emplace_back(Hidden(Prop("Stitch", limb, mesh, {0, y, radius + 0.003f})));
    }

    // Four bands, 0.048 high and 0.04 apart, overlap a little and together cover nearly the whole
    // length of the gash. Their radius clears the stitches, which stand lower on the limb.
    for (int turn = 0; turn < 4; ++turn)
        mesh.At({0, static_cast<float>(turn) * 0.04f - 0.06f, 0}, {0, 0, turn % 2 ? 5 : -5})
            .Cylinder({0, -0.024f, 0}, {0, 0.024f, 0}, radius + 0.008f, turn % 2 ? kPaper : Rgb(0xE6E2D6));
    cure.bandage = &Hidden(Prop("Bandage", limb, mesh))->AddComponent<Animator>();
    // The progress lives in the lambda itself. The trigger sets it back to 0, and it then takes
    // half a second to reach 1; after a quarter of a second the bandage has 0.575 of its height.
    cure.bandage->controller = [wrapped = 0.f](Animator& animator, float dt) mutable {
        wrapped = animator.TakeTrigger("Bandage") ? 0 : Clamp01(wrapped + dt * 2);
        animator.transform().SetLocalScale({1, Lerp(0.15f, 1.f, wrapped), 1});
    };
}

// Both props start hidden. The thermometer follows the head and the medicine the right hand, as
// each is a child of that joint.
void AddFeverProps(Fever& cure, const Figure& figure) {
    MeshBuilder mesh;
    GameObject& mouth = Node("Mouth", &figure[kHead], Figure::kSkull + Vec3(0.01f, -0.074f, 0.125f), {8, 35, 0});
    cure.thermometer = Hidden(Prop("Thermometer", mouth, instruments::Thermometer(mesh)));
    cure.medicine = Hidden(
        Prop("Medicine", figure[kRightHand], instruments::PillBottle(mesh), {-0.02f, -0.07f, 0.06f}, {48, 0, 0}));
    figure.head->sharedMaterial->emissionColor = {0.17f, -0.11f, -0.08f, 1};  // a flush
}

// Gives the procedure a hidden node of its own under the manager's object and enters it in the
// manager's list with the problem it treats.
template <class Cure>
Cure& AddCure(MedicalProcedureManager& manager, const char* name, MedicalProblems problem) {
    auto& cure = Hidden(Node(name, &manager.gameObject()))->AddComponent<Cure>();
    cure.problem = problem;
    manager.procedures.emplace_back(&cure);
    return cure;
}

// The manager is added for each patient, even where no procedure follows. A clinic patient gets
// the bruises procedure on top of the one for its own problem.
void AddCures(Patient& patient, const Figure& figure, const Blueprint& blueprint) {
    auto& manager = patient.gameObject().AddComponent<MedicalProcedureManager>();
    switch (const MedicalProblems problem = blueprint.problem) {
        case MedicalProblems::Fever:
            AddFeverProps(AddCure<Fever>(manager, "Fever", problem), figure);
            break;
        case MedicalProblems::HeartAttack:
            AddCure<HeartAttack>(manager, "HeartAttack", problem);
            break;
        case MedicalProblems::Cut:
            AddWound(AddCure<StitchesProcedure>(manager, "StitchesProcedure", problem), patient, blueprint);
            break;
        case MedicalProblems::ItemStuck:
            AddCure<Hammer>(manager, "Hammer", problem);
            break;
        case MedicalProblems::Phycaitrist:
            // This problem is handled by a dialogue on the patient itself, so nothing is entered
            // in manager.procedures for it.
            patient.dialogueManager = &patient.gameObject().AddComponent<DialogueManager>();
            break;
        default:
            break;  // cured on the operating table
    }
    // No patient in the catalogue has bruises: nothing would cure them.
    if (blueprint.room == RoomType::Clinic)
        AddCure<OrthopadicIssues>(manager, "OrthopadicIssues", MedicalProblems::Bruises);
}

// Prepares a pose but leaves it switched off. The hand targets are children of the chest and move
// with it. A patient outside the three cases below, such as one with a cut on the right hand,
// keeps the component without a target set here.
void AddInverseKinematics(GameObject& root, const Figure& figure, const Blueprint& blueprint) {
    auto& ik = root.AddComponent<IKMovement>();
    ik.ikActive = false;
    if (blueprint.problem == MedicalProblems::HeartAttack) {
        ik.rightHandTarget = &Node("OnTheHeart", &figure[kChest], {-0.01f, 0.27f, 0.17f}, {0, 0, -100}).transform();
    } else if (blueprint.problem == MedicalProblems::Cut && blueprint.bodyPart == PatientBodyParts::LeftHand) {
        ik.rightHandTarget = &Node("CradlingTheArm", &figure[kChest], {-0.11f, 0.03f, 0.17f}, {0, 0, -80}).transform();
    } else if (blueprint.problem == MedicalProblems::Phycaitrist) {
        ik.lookAtTarget = Point("Gaze", Node("BesideTheCouch", &root, {-0.9f, 0.9f, 0.3f}), {});
    }
}

// The Patient fields come first because the helpers at the end read or replace some of them.
void BuildPatient(GameObject& root, const Blueprint& blueprint) {
    const Figure figure = Figure::Build(root, blueprint.look);
    auto& patient = root.AddComponent<Patient>();
    patient.roomRequired = blueprint.room;
    patient.problemsRequired = blueprint.problem;
    patient.bodyPartRequired = blueprint.bodyPart;
    patient.isMale = blueprint.look.male;
    patient.skinColor = blueprint.look.skin;
    patient.hairColor = blueprint.look.hair;
    patient.idle = 0.2f;
    patient.renderer = patient.MeshRenderer = figure.head;
    // at(0) throws if the speaker has no angry line; the other lists are passed on whole and may
    // be empty here.
    patient.AngrySound = blueprint.voice.angry.at(0);
    patient.HappySound = blueprint.voice.happy;
    patient.thanksAudioClips = blueprint.voice.thanks;
    patient.Moaning = blueprint.voice.moaning;

    root.AddComponent<NavMeshAgent>().speed = blueprint.speed;
    root.AddComponent<IdleAnimationHandler>().animator = figure.animator;
    AddInverseKinematics(root, figure, blueprint);
    AddBodyParts(patient, figure);
    AddCures(patient, figure, blueprint);
}

Voice LoadVoice(const char* speaker, const nlohmann::json& lines) {
    return {LoadLines(speaker, lines.at("angry")), LoadLines(speaker, lines.at("happy")),
            LoadLines(speaker, lines.at("thanks")), LoadLines(speaker, lines.at("moaning"))};
}

// Filled by position, so the order must match the fields of Look. Shorts are left out here, as
// they depend on the case and not on the person.
Look ReadLook(const nlohmann::json& entry) {
    const auto color = [&](const char* key) { return ParseColor(entry.at(key).get<std::string>()); };
    return {entry.at("male"), color("skin"), color("hair"), color("shirt"), color("trousers")};
}

}  // namespace

// A missing key in either JSON file throws from at(), which ends the registration part-way.
void RegisterPatientTemplates(Hospital& hospital) {
    const nlohmann::json data = Assets::LoadJson("patients.json");
    const nlohmann::json lines = Assets::LoadJson("voices.json").at("patient");
    const Voice male = LoadVoice("male", lines), female = LoadVoice("female", lines);
    const MaterialPtr sore = MakeMaterial(
        {.texture = SkinPatch(Rgb(0xFF8A78, 0.92f)), .emissionColor = {0.1f, 0.3f, -0.25f, 1}, .transparent = true});
    const TexturePtr healed = SkinPatch(Rgb(0xFFD9C8, 0.25f));

    auto& table = hospital.gym.customerPrefabs1;
    for (const auto& entry : data.at("cases")) {
        const std::string problem = entry.at("problem"), bodyPart = entry.at("bodyPart");
        const auto room = Member<RoomType>(entry, "room");
        auto row = std::ranges::find(table, room, &RoomPatients::Type);
        // A room seen for the first time gets a new row at the end. The row is looked up afresh
        // for each case, since growing the table may invalidate older iterators; the loop over
        // looks does not grow it.
        if (row == table.end()) row = table.insert(row, {room, {}});

        for (const std::string person : entry.at("looks")) {
            const Look look = ReadLook(data.at("looks").at(person));
            Blueprint blueprint{room,
                                Parse<MedicalProblems>(problem),
                                Parse<PatientBodyParts>(bodyPart),
                                look,
                                look.male ? male : female,
                                data.at("speed"),
                                sore,
                                healed};
            // Must be set before the lambda below copies the blueprint. Shorts leave a treated leg
            // bare, whatever the problem is.
            blueprint.look.shorts = IsLeg(blueprint.bodyPart);
            // A cut on the left hand of a look called "anna" becomes "Cut.LeftHand.anna". The room
            // is not part of the name, so a combination should appear in one room only.
            row->patients.push_back(fmt::format("{}.{}.{}", problem, bodyPart, person));
            SceneManager::RegisterTemplate(row->patients.back(),
                                           [blueprint](GameObject& root) { BuildPatient(root, blueprint); });
        }
    }
}

}  // namespace game
