/*
 * Plays brain surgery through the running scene, using the buttons, the player's gaze and walking,
 * and checks the state of the head, the doctor and the theatre. A test brings in a patient,
 * approaches the head and then drives the operation to a chosen step, either stopping there or
 * leaving that step half done. The steps are treated as an ordered range that starts at kSaw, so a
 * return to kSaw means that the operation has started over. The tests cover whole operations,
 * tools that need holding, ways of abandoning the work, and interruptions that must not undo it.
 */
#include "game/core/LevelUpManager.h"
#include "game/patients/IKMovement.h"
#include "game/patients/PatientManager.h"
#include "game/treatments/BoneSaw.h"
#include "game/treatments/BrainSurgery.h"
#include "game/treatments/Doctor.h"
#include "tests/support/Theatre.h"

namespace game {
namespace {

using enum BrainSurgery::Step;

struct Brains : Theatre {
    static BrainSurgery& surgery() { return *theatre().brainBody; }
    static Headcutting& rig() { return *surgery().headcutting; }
    static Doctor& doctor() { return *PatientManager::Instance->docter; }
    static int StitchesShown() {
        return std::ranges::count_if(rig().stitches, [](const GameObject* s) { return s->activeSelf(); });
    }

    void OperateUpTo(int step) {
        // The condition asks for equality, so the step must not already be behind the surgery.
        OperateOnTheHead([&] { return surgery().currentStep == step; });
        Step();
    }
    /// Leaves the step half done: a finger on its tool, or its animation running.
    void Begin(int step) {
        OperateUpTo(step);
        // The saw and the needle need a finger kept down, while the other steps run on from a
        // single tap. The finger is still down on return, so the caller has to release
        // kToolFinger.
        if (step == kSaw || step == kStitch)
            Press(step == kSaw ? "boneSawButton" : "StitchBrain", kToolFinger);
        else
            Tap("procedureButton");
        Wait(step == kStitch ? 1.2f : 0.1f);
    }

    // Describes the head before the first cut: each moving part at its recorded starting position,
    // the item visible, and no bandage or stitches. It serves both for a new patient and for an
    // operation that was abandoned.
    static void ExpectAnUntouchedHead() {
        EXPECT_EQ(surgery().currentStep, kSaw);
        EXPECT_EQ(rig().currentIndex, 0);
        EXPECT_EQ(rig().headMask->localPosition(), rig().headPosition);
        EXPECT_EQ(rig().brain->localPosition(), rig().brainPosition);
        EXPECT_EQ(rig().headItem->localPosition(), rig().brainItemPosition);
        EXPECT_TRUE(rig().headItem->gameObject().activeSelf() && !rig().bandage->gameObject().activeSelf());
        EXPECT_EQ(StitchesShown(), 0);
    }
    static void ExpectEmptyHands() {
        EXPECT_FALSE(doctor().kMovement->ikActive || doctor().needle->activeSelf() ||
                     doctor().boneSaw->gameObject().activeSelf());
        for (const char* widget : {"boneSawButton", "StitchBrain", "procedureButton", "ToolTip"})
            EXPECT_FALSE(Named(widget).activeSelf()) << widget;
    }

    static constexpr int kToolFinger = 1;
};

TEST_F(Brains, ThreePatientsInARowLoseTheirObjectsAndTheClinicStillWorks) {
    const struct {
        const char *patient, *object;
    } cases[] = {{"RemoveRubberDuck.Head.Mina", "RubberDuck"},
                 {"RemoveScrews.Head.Walt", "Screws"},
                 {"BulletRemoval.Head.Kofi", "Bullet"}};
    std::vector<Ref<Patient>> patients;
    for (const auto& c : cases) patients.push_back(Queue(c.patient));
    const Ref<Patient> cut = Queue("Cut.LeftHand.Otto");
    WorkTheRegister();
    // All four patients pay before any treatment begins, so the wallet holds exactly three surgery
    // fees and one clinic fee.
    EXPECT_EQ(GymManager::Cash(), 3 * FeeOf(RoomType::Surgery) + FeeOf(RoomType::Clinic));

    for (int done = 0; const auto& c : cases) {
        SCOPED_TRACE(c.patient);
        // The counter goes up here, so in the checks below it includes the current patient: after
        // the first, the theatre's health is down by 1 and one cure has been announced.
        const Ref<Patient> patient = patients[done++];
        ApproachTheHead();
        ExpectAnUntouchedHead();
        // The surgery's own body stands in for the patient, who is hidden meanwhile; the hair
        // colour has to be carried over to it.
        EXPECT_TRUE(surgery().renderer->activeInHierarchy() && !patient->gameObject().activeSelf());
        EXPECT_EQ(surgery().hair->color, patient->hairColor);
        OperateUpTo(kBrainBack);
        // Only the object named in the case may be showing; one left active from the patient
        // before would fail here.
        for (const GameObject* item : rig().brainStuckItems)
            EXPECT_EQ(item->activeInHierarchy(), item->name == c.object);
        Treat(patient);

        EXPECT_TRUE(patient->cured && patient->gameObject().activeSelf());
        EXPECT_EQ(theatre().health(), HospitalRoom::kFullHealth - done);
        EXPECT_EQ(announced, done);
        EXPECT_EQ(theatre().isOccupied, done < 3) << "the next one is on the way in";
        ExpectEmptyHands();
    }
    Treat(cut);
    EXPECT_TRUE(cut->cured);
    Until([&] { return !patients.back(); });
    // Still 3 after the clinic patient, whose cure does not add to this count.
    EXPECT_EQ(announced, 3);
}

TEST_F(Brains, TheSawAndTheNeedleWorkOnlyWhileHeld) {
    Admit("RemoveScrews.Head.Ada");
    ApproachTheHead();
    // The cut takes more than these 2 seconds. The 5 idle seconds must not move it on, and the
    // further 2.5 finish it from where it stopped.
    Hold("boneSawButton", 2);
    const Vec3 reached = rig().particle->position();
    Wait(5);
    EXPECT_EQ(rig().particle->position(), reached);
    EXPECT_FALSE(doctor().boneSaw->isSpinning() || rig().particle->gameObject().activeSelf());
    Hold("boneSawButton", 2.5f);
    EXPECT_EQ(surgery().currentStep, kPullBrain) << "the two halves make one cut";
    EXPECT_TRUE(std::ranges::all_of(rig().waypoints, [](const Transform* cut) {
        return cut->gameObject().activeSelf();
    })) << "the cut goes all the way round";
    EXPECT_EQ(rig().particle->position(), rig().waypoints.back()->position());

    OperateUpTo(kStitch);
    // One stitch is in after 1.5 seconds and a second is under way. That one ends after the
    // release, but no third may start, although the 3 seconds of waiting would leave time for it.
    Hold("StitchBrain", 1.5f);
    EXPECT_EQ(StitchesShown(), 1);
    Wait(3);
    EXPECT_EQ(StitchesShown(), 2) << "a stroke that has begun is finished";
    Hold("StitchBrain", 2.1f);
    EXPECT_EQ(surgery().currentStep, kBandage);
    EXPECT_EQ(StitchesShown(), std::ssize(rig().stitches)) << "every stitch is in before the bandage";
}

TEST_F(Brains, LookingAwayOrWalkingOffAtAnyStepStartsOver) {
    // One patient serves for all the rounds, since an abandoned operation must leave them ready to
    // be operated on again.
    const Ref<Patient> patient = Admit("BulletRemoval.Head.Greta");
    for (const bool walks : {false, true}) {
        for (int step = kSaw; step < kStepCount; ++step) {
            SCOPED_TRACE(fmt::format("step {}, walks {}", step, walks));
            ApproachTheHead();
            Begin(step);
            if (walks)
                WalkTo(counter().transform().position() - kForward * 3.f);
            else
                LookAt(eyes().position() + kForward);
            // Long enough for an animation that was left running to end.
            Wait(1.2f);
            ExpectAnUntouchedHead();
            ExpectEmptyHands();
            // Lifted only after the checks, so that it is the looking away or walking off that
            // puts the tool down, not the release.
            Release(kToolFinger);
        }
    }
    Treat(patient);
    EXPECT_TRUE(patient->cured);
}

TEST_F(Brains, BackingOutOfTheVolumeStartsOverEvenWithTheHeadInView) {
    Admit("BulletRemoval.Head.Greta");
    ApproachTheHead();
    WalkTo({4.3f, player().position().y, -8.15f});
    // The aim is set from this spot so that walking backwards keeps the head in view; the ray
    // check at the end confirms that the view was not what ended the operation.
    LookAt(rig().transform().position() + kUp * 0.1f);
    OperateUpTo(kPullItem);
    SetKey(Key::S, true);
    WaitFor([] { return surgery().currentStep == kSaw; });
    EXPECT_TRUE(ray().objectDetected);
}

// Each interruption strikes once at every step before the bandage, and the finger on the tool is
// lifted while it lasts. The tool must therefore notice the release even though time may be
// standing still.
TEST_F(Brains, APauseAReportOrTheEndOfTheDayLosesNoProgress) {
    const std::function<void()> interruptions[] = {[&] {
                                                       Tap("pauseButton");
                                                       Wait(2);
                                                       Release(kToolFinger);
                                                       Tap("Resume");
                                                   },
                                                   [&] {
                                                       // The screen is started directly, without earning a
                                                       // level. It waits 3 seconds before it opens, and the
                                                       // tool or animation goes on working during that
                                                       // time.
                                                       ui().StartCoroutine(ui().ShowLevelUpScreen());
                                                       WaitFor([] { return Visible("CloseLevelUpScreen"); });
                                                       Release(kToolFinger);
                                                       DismissReport();
                                                   },
                                                   [&] {
                                                       gym().DayEnded();
                                                       Step();
                                                       Release(kToolFinger);
                                                       Tap("EndDayBtn");
                                                       WaitFor([] { return Visible("CloseDayScreen"); });
                                                       Tap("CloseDayScreen");
                                                       // Puts the gym back into its working day, so that
                                                       // the next step can be interrupted in the same way.
                                                       gym().DayStarted();
                                                   }};
    for (const auto& interrupt : interruptions) {
        const Ref<Patient> patient = Admit("RemoveRubberDuck.Head.Otto");
        ApproachTheHead();
        for (int step = kSaw; step < kBandage; ++step) {
            Begin(step);
            interrupt();
            Wait(0.4f);
            // A step may have finished around the interruption, so a later one is fine; a smaller
            // number would mean lost progress. The assertion is fatal because the following rounds
            // build on this step.
            ASSERT_GE(surgery().currentStep, step);
            EXPECT_FALSE(surgery().stitching || doctor().boneSaw->isSpinning());
        }
        OperateOnTheHead([&] { return patient->cured; });
        // The next patient is admitted only when this one has gone.
        Until([&] { return !patient; });
    }
    EXPECT_EQ(announced, 3);
}

TEST_F(Brains, TheEndingRunsOnThroughAPause) {
    const Ref<Patient> patient = Admit("RemoveScrews.Head.Walt");
    ApproachTheHead();
    // The patient's own body coming back marks the start of the ending, and the pause is placed
    // right there.
    OperateOnTheHead([&] { return patient->gameObject().activeSelf(); });
    Tap("pauseButton");
    // The pause sets the time scale to 0, so the announcement can arrive after about 1.1 seconds
    // only if the ending does not depend on scaled time.
    EXPECT_NEAR(WaitFor([&] { return announced == 1; }), 1.1f, kSlack);
    EXPECT_TRUE(patient->thankOneTime);
    Tap("Resume");
    Until([&] { return !patient; });
}

TEST_F(Brains, TheHeadIsHeldWhereverItsPartsHover) {
    Admit("RemoveScrews.Head.Walt");
    ApproachTheHead();
    OperateUpTo(kBrainBack);
    for (const Transform* part : {rig().headMask, rig().brain, rig().headItem}) {
        // Aiming a little above each displaced part for 2 seconds must not count as looking away,
        // which would send the step back to kSaw.
        LookAt(part->position() + kUp * 0.12f);
        Wait(2);
        EXPECT_EQ(surgery().currentStep, kBrainBack) << part->gameObject().name;
    }
}

TEST_F(Brains, ResettingAWaitingBodyLeavesOtherTreatmentsAlone) {
    Admit("RemoveScrews.Head.Walt");
    ApproachTheHead();
    Approach(*Admit("HeartAttack.Body.Kofi"));
    Tap("defibrilationButton");
    // The reset falls between the tap on the defibrillator and its sound. If it cancelled work
    // that is not its own, the shock would be counted 0 times instead of once.
    surgery().ResetSurgery();
    Wait(0.8f);
    EXPECT_EQ(TimesPlayed("shock"), 1);
}

}  // namespace
}  // namespace game
