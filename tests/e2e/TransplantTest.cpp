/*
 * Plays heart transplants from cutting the chest open to the last stitch, and disturbs them on the
 * way. The fixture reads the chest's own objects (blend shapes, retractors, stitches, the two
 * hearts), so the tests compare what the player would see with the step reached. One test times a
 * complete operation and goes on to the next patients; the others step back, interrupt, enter
 * again too soon or walk away. Two shared checks describe the resting state: an untouched chest
 * and a doctor with empty hands.
 */
#include <map>
#include <set>

#include "game/patients/IKMovement.h"
#include "game/patients/PatientManager.h"
#include "game/scenes/kit/Kit.h"
#include "game/treatments/BoneSaw.h"
#include "game/treatments/TransplantSurgery.h"
#include "tests/support/Theatre.h"

namespace game::transplant {
namespace {

using enum TransplantSurgery::Step;

struct Transplanting : Theatre {
    static TransplantSurgery& chest() { return *theatre().transplantBody; }
    static bool Shown(const auto& part) { return part->gameObject().activeInHierarchy(); }
    static int StitchesShown() {
        return static_cast<int>(std::ranges::count_if(chest().stitches, &GameObject::activeSelf));
    }
    // Adds up three bools, so the result runs from 0 to 3.
    static int RetractorsShown() {
        return Shown(chest().skinRetractor) + Shown(chest().muscleRetractor) + Shown(chest().skeletonRetractor);
    }
    // Packs the weights of skin, muscle and ribs into one vector, so that a single comparison
    // covers the three layers: zero is closed, about (100, 65, 65) is fully open.
    static Vec3 Openings() {
        return {chest().mainSkin->GetBlendShapeWeight(1), chest().muscleSkin->GetBlendShapeWeight(1),
                chest().ribs->GetBlendShapeWeight(0)};
    }

    /// The new heart's smallest and largest size over a beat.
    Vec2 HeartBeat() {
        // The range starts inside out, so the first sample sets both ends. A heart that stands
        // still gives two equal numbers.
        Vec2 range{1e9f, 0};
        for (int frame = 0; frame < 30; ++frame, Step()) {
            const float size = chest().healedHeart->localScale().x;
            range = {std::min(range.x, size), std::max(range.y, size)};
        }
        return range;
    }

    /// The instruments, by the names of their sounds, that the doctor has had in hand or that have sounded.
    struct Instruments {
        // Sets, because an instrument is seen again on frame after frame but should be listed
        // once.
        std::set<std::string> held, sounded;
    };

    /// Holds a tool until its button goes, and returns how long that took; `used` gathers the instruments.
    float HoldOut(const char* tool, Instruments* used = nullptr) {
        const Doctor& doctor = *PatientManager::Instance->docter;
        const std::pair<const char*, const GameObject*> instruments[] = {
            {"knife", doctor.knife}, {"saw", &doctor.boneSaw->gameObject()}, {"needle", doctor.needle}};
        // The counts are taken before the press, since the same instrument may already have
        // sounded for an earlier layer.
        std::map<std::string, int> sounded;
        for (const auto& [name, instrument] : instruments) sounded[name] = TimesPlayed(name);
        WaitFor([&] { return Visible(tool); });
        Press(tool);
        // The condition also does the gathering: each time it is asked, it notes what is in hand
        // before it looks at the button.
        const float seconds = WaitFor([&] {
            for (const auto& [name, instrument] : instruments)
                if (used && instrument->activeInHierarchy()) used->held.insert(name);
            return !Visible(tool);
        });
        Release();
        for (const auto& [name, instrument] : instruments)
            if (used && TimesPlayed(name) > sounded[name]) used->sounded.insert(name);
        return seconds;
    }

    void ExpectAnUntouchedChest() {
        // Gives anything still running from before a second to disturb the chest; without the wait
        // a late animation would go unnoticed.
        Wait(1);
        EXPECT_EQ(Openings(), Vec3(0));
        // Neither count can be negative, so a sum of zero means that both are zero.
        EXPECT_EQ(StitchesShown() + RetractorsShown(), 0);
        EXPECT_TRUE(Shown(chest().heart) && !Shown(chest().healedHeart));
        EXPECT_EQ(chest().heart->position(), chest().heartIn->position());
        EXPECT_TRUE(Shown(chest().blackLine) && chest().blackLine->localScale().z == 1);
    }

    static void ExpectEmptyHands() {
        const Doctor& doctor = *PatientManager::Instance->docter;
        EXPECT_FALSE(doctor.kMovement->ikActive || doctor.knife->activeSelf() || doctor.needle->activeSelf() ||
                     Shown(doctor.boneSaw));
        for (const Button* button : ui().AllActionButtons)
            EXPECT_FALSE(Visible(button->gameObject().name)) << button->gameObject().name;
        EXPECT_TRUE(Visible("JoystickBase") && !Visible("exitButton"));
    }
};

TEST_F(Transplanting, FromArrivalToDepartureAndOnToTheNextPatient) {
    // The second patient queues from the start, so the table has to pass from one to the other
    // without help.
    const Ref<Patient> patient = Queue("HeartTransplant.Body.Ravi"), next = Queue("HeartTransplant.Body.Nora");
    WorkTheRegister();
    Until([] { return chest().isActiveAndEnabled(); });
    EnterSurgeryMode();

    Hold("knifeButton", 1);
    Wait(1);
    // The skin opens to 100 in about 3.33 seconds, so one second of cutting gives about 30, and
    // the pause after it must not change that.
    EXPECT_NEAR(Openings().x, 30, 2) << "letting go keeps what is cut";
    const struct {
        const char *tool, *instrument;
        // The first layer has already had one second of the knife, which leaves 2.33. The other
        // two open to 65 at the same pace of about 30 a second, hence 2.17.
        float seconds;
        Ref<ReTractor> TransplantSurgery::*retractor;
    } layers[] = {{"knifeButton", "knife", 3.33f - 1, &TransplantSurgery::skinRetractor},
                  {"knifeButton", "knife", 2.17f, &TransplantSurgery::muscleRetractor},
                  {"boneSawButtonTransplant", "saw", 2.17f, &TransplantSurgery::skeletonRetractor}};
    for (int layer = 1; const auto& [tool, instrument, seconds, retractor] : layers) {
        SCOPED_TRACE(layer);
        Instruments used;
        EXPECT_NEAR(HoldOut(tool, &used), seconds, kSlack);
        EXPECT_THAT(used.held, testing::ElementsAre(instrument));
        EXPECT_THAT(used.sounded, testing::ElementsAre(instrument));

        Tap("retractorButton");
        Wait(0.3f);
        const ReTractor& holder = *(chest().*retractor);
        // Earlier retractors stay in place, so the count must be 1, 2 and 3 in turn. The increment
        // also moves the trace on to the next layer.
        EXPECT_EQ(RetractorsShown(), layer++);
        EXPECT_TRUE(Shown(&holder) && holder.childRight->localPosition().x == holder.rightChildTarget)
            << holder.gameObject().name << " holds the layer open";
    }
    EXPECT_THAT(Openings(), IsNear(Vec3(100, 65, 65), 1));

    // The next button may bear the same name as the one tapped, so it must first be seen to
    // vanish; otherwise the wait could end at once on the old one.
    const auto tapAndWait = [&](const char* nextButton) {
        Tap("procedureButton");
        EXPECT_FALSE(Visible("procedureButton"));
        return WaitFor([&] { return Visible(nextButton); });
    };
    EXPECT_NEAR(tapAndWait("procedureButton"), 0.5f, kSlack);
    EXPECT_THAT(chest().heart->position(), IsNear(chest().heartOut->position(), 1e-3));
    EXPECT_NEAR(tapAndWait("procedureButton"), 0.75f, kSlack);
    EXPECT_THAT(chest().healedHeart->position(), IsNear(chest().heartIn->position(), 1e-3));
    EXPECT_THAT(HeartBeat(), IsNear(Vec2(0.9f, 1), 0.02f));

    Tap("procedureButton");
    // Closing takes about 0.9 seconds, 0.55 here and 0.35 below. At this point two of the three
    // retractors are out, yet the chest is still wide open.
    Wait(0.55f);
    EXPECT_THAT(Openings(), IsNear(Vec3(100, 65, 65), 1)) << "the retractors come out one by one";
    EXPECT_EQ(RetractorsShown(), 1);
    EXPECT_NEAR(WaitFor([] { return Visible("StitchHeart"); }), 0.35f, kSlack);
    EXPECT_EQ(Openings(), Vec3(0));
    EXPECT_EQ(RetractorsShown(), 0);
    Instruments sewing;
    EXPECT_NEAR(HoldOut("StitchHeart", &sewing), 3.3f, kSlack);
    EXPECT_EQ(StitchesShown(), 4);
    EXPECT_THAT(sewing.held, testing::ElementsAre("needle"));
    EXPECT_THAT(sewing.sounded, testing::ElementsAre("needle"));

    EXPECT_NEAR(WaitFor([&] { return Shown(patient); }), 1, kSlack);
    EXPECT_NEAR(WaitFor([&] { return !patient->isWaitingForCheckup(); }), 1.1f, kSlack);
    ExpectEmptyHands();
    // A patient on the table is hidden, as the wait for the first one to be shown again tells, so
    // a hidden next patient has taken the place.
    Until([&] { return !patient && !Shown(next); });
    EXPECT_EQ(theatre().health(), 2);
    EXPECT_EQ(announced, 1);
    ExpectAnUntouchedChest();

    Transplant(next);
    EXPECT_TRUE(next->cured);
    Until([&] { return !next; });
    EXPECT_EQ(theatre().health(), 1);
    EXPECT_EQ(announced, 2);
    // An ordinary cut afterwards shows that the doctor's hands are fit for other cures again.
    const Ref<Patient> cut = Queue("Cut.LeftHand.Otto");
    WorkTheRegister();
    Treat(cut);
    EXPECT_TRUE(cut->cured);
}

TEST_F(Transplanting, SteppingBackInTheMiddleOfAnyStepStartsOver) {
    const Ref<Patient> patient = Admit("HeartTransplant.Body.Nora");
    // Indexed by step, so the order here must match the order of the steps.
    const char* const buttons[] = {
        "knifeButton",     "retractorButton", "knifeButton",     "retractorButton", "boneSawButtonTransplant",
        "retractorButton", "procedureButton", "procedureButton", "procedureButton", "StitchHeart"};
    for (int step = 0; step < kStepCount; ++step) {
        SCOPED_TRACE(step);
        TransplantUpTo(step);
        Until([&] { return Visible(buttons[step]); });
        // A tool is still held by a second finger, and a tap's animation still runs.
        Press(buttons[step], 1);
        Wait(1);
        // Where no tool is at work the finger lifts now, which completes a tap. Where one is, it
        // stays down while the player leaves.
        if (!chest().isProgressing) Release(1);
        const bool holding = chest().isProgressing;
        LeaveSurgeryMode();
        ExpectEmptyHands();
        EnterSurgeryMode();
        ExpectAnUntouchedChest();
        // The held finger lifts only after the chest has been checked, so a press from the
        // abandoned operation that went on cutting would have shown.
        if (holding) Release(1);
    }
    Treat(patient);
    EXPECT_TRUE(patient->cured);
}

TEST_F(Transplanting, GoesOnAfterAPauseAReportOrClosingTimeAtEveryStep) {
    const std::function<void()> interruptions[] = {[&] {
                                                       Tap("pauseButton");
                                                       Wait(3);
                                                       Tap("Resume");
                                                       Wait(0.4f);
                                                   },
                                                   [&] {
                                                       ui().StartCoroutine(ui().ShowLevelUpScreen());
                                                       Wait(0.5f);
                                                   },
                                                   [&] { gym().DayEnded(); }};
    for (int cures = 1; const auto& interrupt : interruptions) {
        const Ref<Patient> patient = Admit("HeartTransplant.Body.Ravi");
        // Runs one past the last step, so the interruption also falls after the final stitch. Each
        // interruption gets a patient of its own and has to end in exactly one more announcement.
        for (int step = 0; step <= kStepCount; ++step) {
            TransplantUpTo(step);
            interrupt();
            // The demand is capped at kStitch, because the operation has no later step to reach.
            // More progress than asked for is accepted.
            EXPECT_GE(chest().currentStep, std::min<int>(step, kStitch));
        }
        Until([&] { return !patient; });
        ExpectEmptyHands();
        EXPECT_EQ(announced, cures++);
    }
}

TEST_F(Transplanting, OperatingAgainAfterTheLastStitchCuresOnlyOnce) {
    const Ref<Patient> patient = Admit("HeartTransplant.Body.Ravi");
    TransplantUpTo(kStitch);
    HoldOut("StitchHeart");
    // Two frames after the last stitch the patient is still there, so the table can be entered
    // again before the cure is finished.
    Step(2);
    Tap("enterSurgeryButton");
    Wait(0.3f);
    EXPECT_FALSE(Visible("knifeButton") || Visible("StitchHeart") || Visible("procedureButton"));
    Until([&] { return !patient; });
    ExpectEmptyHands();
    // One cure leaves the health at 2, as in the full operation above; a second would have taken
    // it lower.
    EXPECT_EQ(theatre().health(), 2);
}

TEST_F(Transplanting, NothingFollowsAPlayerWhoLooksAndWalksAway) {
    Admit("HeartTransplant.Body.Nora");
    Until([] { return chest().isActiveAndEnabled(); });
    WalkTo(theatre().pos->position());
    LookAt(chest().heartIn->position());
    Wait(0.1f);
    // The look does land on something, so the empty hands below are not merely the result of a
    // miss.
    EXPECT_TRUE(ray().objectDetected && Visible("ToolTip"));
    ExpectEmptyHands();
    WalkTo({3, kFloorLevel, -3});
    EXPECT_FALSE(Visible("ToolTip") || Visible("enterSurgeryButton"));
}

}  // namespace
}  // namespace game::transplant
