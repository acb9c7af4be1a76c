/*
 * Photographs the operating theatre and the stages of brain surgery. A patient is admitted, the
 * player walks up, and the helpers of Theatre carry the operation on to a wanted step, where the
 * picture is taken. Patients follow one another in the same theatre, so each operation is finished
 * before the next admission.
 */
#include "game/treatments/BrainSurgery.h"
#include "tests/support/Theatre.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct TheatreShots : Theatre, Screen {};

TEST_F(TheatreShots, SurgeryMode) {
    Admit("HeartTransplant.Body.Nora");
    WalkTo(theatre().pos->position() - kRight * 2.f);
    LookAt(theatre().layingCheckupPos->position() + kUp * 0.4f);
    Shoot("theatre");
    EnterSurgeryMode();
    Shoot("surgery-mode");
}

TEST_F(TheatreShots, BrainSurgery) {
    BrainSurgery& surgery = *theatre().brainBody;
    // Operates until the surgery reaches the step, then lets the view settle for 1.5 seconds. The
    // name "open" is saved as "brain-open".
    const auto shootAt = [&](BrainSurgery::Step step, const std::string& name) {
        OperateOnTheHead([&] { return surgery.currentStep == step; });
        Wait(1.5f);
        Shoot("brain-" + name);
    };
    const Ref<Patient> first = Admit("RemoveRubberDuck.Head.Otto");
    WalkTo(theatre().pos->position() - kRight * 2.5f);
    LookAt(theatre().layingCheckupPos->position() + kUp * 0.4f);
    Shoot("brain-waiting");
    ApproachTheHead();
    shootAt(BrainSurgery::kSaw, "marked");
    // The button stays pressed until Release, so this picture shows the saw at work.
    Press("boneSawButton");
    Wait(0.9f);
    Shoot("brain-sawing");
    Release();
    shootAt(BrainSurgery::kPullBrain, "open");
    shootAt(BrainSurgery::kBrainBack, "duck");
    OperateOnTheHead([&] { return surgery.currentStep == BrainSurgery::kStitch; });
    Step();
    Hold("StitchBrain", 3.3f);
    Shoot("brain-stitching");
    OperateOnTheHead([&] { return surgery.surgeryComplete; });
    Wait(0.9f);
    Shoot("brain-bandage");
    Wait(1);
    Shoot("brain-cured");
    // The reference turns empty when the patient is gone, which leaves the theatre free for the
    // next one.
    Until([&] { return !first; });

    for (const auto& [name, item] :
         {std::pair{"RemoveScrews.Head.Ada", "screws"}, {"BulletRemoval.Head.Greta", "bullet"}}) {
        const Ref<Patient> patient = Admit(name);
        ApproachTheHead();
        shootAt(BrainSurgery::kBrainBack, item);
        Treat(patient);
    }
}

}  // namespace
}  // namespace game
