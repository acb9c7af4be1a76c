/*
 * Treats patients in the clinics through the buttons on the screen and checks each cure's timing,
 * sounds, props and after-effects. A test receives or admits a patient, approaches so that the
 * matching button is offered, and presses, holds or taps it; Mark and When measure the delays that
 * follow, and ExpectDischarge checks the end. Buttons, events and the doctor's hands are shared
 * between patients, so many tests place two side by side, look away halfway or raise an event out
 * of turn. Some call a cure directly to reach a moment that input would not.
 */
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"
#include "game/patients/IKMovement.h"
#include "game/patients/PatientManager.h"
#include "game/player/PlayerManager.h"
#include "game/treatments/DisInfect.h"
#include "game/treatments/Doctor.h"
#include "game/treatments/Fever.h"
#include "game/treatments/MedicalProcedureManager.h"
#include "game/treatments/StitchesProcedure.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Treating : HospitalTest {
    Treating() {
        OpenQuiet();
        // The room type is ignored, so an announcement for any room counts.
        EventManager::onCheckRoomAvailability.Add(&gym(), [this](RoomType) { ++announced; });
    }

    static Doctor& doctor() { return *PatientManager::Instance->docter; }
    // The component found is dereferenced unchecked, so the patient must really carry this cure.
    template <class Cure>
    static Cure& CureOf(const Patient* patient) {
        return *patient->gameObject().GetComponentInChildren<Cure>();
    }
    static HospitalRoom* Clinic(int id) {
        Room(RoomType::Clinic, id).Purchase();
        Room(RoomType::Clinic, id).OnPurchased();
        return &Room(RoomType::Clinic, id);
    }
    /// Leaves only this item in the catalogue for patients with something stuck.
    static void OnlyStuckItem(Item item) {
        // A reference, so that the assignment at the end replaces the manager's own pool. The
        // narrowing is done on a copy, which leaves the original pool as it was for whoever else
        // shares it. Problems without an item stay in.
        auto& pool = PatientManager::Instance->problems.front().problemsPool;
        auto narrowed = std::make_shared<ProblemsPool>(*pool);
        std::erase_if(narrowed->problems, [&](const Problem& p) {
            return p.problemData->itemToShow != Item::None && p.problemData->itemToShow != item;
        });
        pool = narrowed;
    }

    /// The whole road up to the treatment, by input alone: register the patient, follow it, look at the problem.
    Ref<Patient> Receive(std::string_view templateName) {
        const Ref<Patient> patient = Spawn(templateName);
        OpenRegister();
        WaitFor([] { return Visible("PopUpMessage"); });
        Tap("ClinicButton");
        // The player leaves the counter before waiting, since the patient is approached on foot or
        // by view only once it is ready for the check-up.
        Tap("LeaveCounter");
        WaitFor([&] { return patient->isWaitingForCheckup(); });
        Approach(*patient);
        return patient;
    }
    // The target is one step ahead of the camera along a fixed world direction, so the view ends
    // up the same way from wherever the player stands.
    void LookAway() { LookAt(ui().FpsCam->transform().position() + kForward); }
    /// Plays whatever cure is offered, through its buttons, until the patient has gone.
    void CureInView(const Ref<Patient>& patient) {
        // Zero seconds stands for a plain tap. Spraying needs about five seconds and stitching
        // four, so these are done in several holds of one second, which works because a cure keeps
        // its progress between presses.
        const std::pair<std::string_view, float> cureButtons[] = {
            {"SprayDisinfectButton", 1}, {"stitchesButton", 1},    {"bandageButton", 0}, {"hammerButton", 0.8f},
            {"defibrilationButton", 0},  {"thermometerButton", 0}, {"tabletButton", 0}};
        WaitFor([&] {
            for (const auto& [button, seconds] : cureButtons)
                if (Visible(button)) Hold(button, seconds);
            // The reference turns false once the patient is destroyed, and that is what ends the
            // treatment.
            return !patient;
        });
    }
    /// The action buttons on the screen.
    static std::vector<std::string> Offered() {
        // Names come in the order of the children, so a comparison with ElementsAre fixes the
        // order as well as the set.
        std::vector<std::string> names;
        for (const Transform* button : Named("Actions").transform().children())
            if (Visible(button->gameObject().name)) names.push_back(button->gameObject().name);
        return names;
    }
    // When counts from here and not from its own call, so several waits in a row can share one
    // starting point. A condition that already holds just gives the time elapsed so far.
    void Mark() { marked_ = Time::time(); }
    /// Waits for the condition and returns the seconds since Mark.
    double When(const std::function<bool()>& condition) {
        WaitFor(condition);
        return Time::time() - marked_;
    }
    /// The check-up ends on time, once, and the patient is gone `leaves` seconds later.
    void ExpectDischarge(const Ref<Patient>& patient, double at, double leaves = 6.2) {
        // Both times count from the last Mark. For a cut the check-up ends at 2.5 and the patient
        // is gone at 2.5 + 6.2 = 8.7; the second limit is wider because two delays add up their
        // errors.
        EXPECT_NEAR(When([&] { return !patient->isWaitingForCheckup(); }), at, kSlack);
        EXPECT_NEAR(When([&] { return !patient; }), at + leaves, 2 * kSlack);
        EXPECT_EQ(Prefs::GetInt("Clinic0_Health"), 2);
        EXPECT_EQ(announced, 1);
        EXPECT_THAT(Offered(), IsEmpty());
    }

    int announced = 0;

private:
    double marked_ = 0;
};

TEST_F(Treating, ACutIsSprayedStitchedAndBandaged) {
    const Ref<Patient> patient = Receive("Cut.LeftHand.Otto");
    auto& cure = CureOf<StitchesProcedure>(patient);
    // Kept for the last line, where a new patient must still have it: the healed texture may go to
    // this patient alone and not to a material that others share.
    const TexturePtr sore = cure.skinnedMeshRenderer->sharedMaterial->texture;
    EXPECT_EQ(TimesPlayed(patient->NonPhycoData.problemData->problemText), 1);

    Mark();
    Press("SprayDisinfectButton");
    Wait(4.8f);
    // Shortly before the five seconds are over the value is still 0, so it changes with the
    // finished step and not with the press.
    EXPECT_EQ(Prefs::GetInt("aa"), 0);
    EXPECT_NEAR(When([] { return Visible("stitchesButton"); }), 5, kSlack);
    Release();
    EXPECT_EQ(Prefs::GetInt("aa"), 1);
    EXPECT_FALSE(patient->renderer->sharedMaterial->emission);

    Mark();
    Press("stitchesButton");
    for (int i = 0; i < 3; ++i) {
        // Three stitches share four seconds, so they appear at about 1.33, 2.67 and 4. Each one
        // closes its own part of the wound at the moment it appears.
        EXPECT_NEAR(When([&] { return cure.stitches[i]->activeSelf(); }), (i + 1) * 4.0 / 3, kSlack);
        EXPECT_EQ(cure.skinnedMeshRenderer->GetBlendShapeWeight(i), 0);
    }
    Release();
    Tap("bandageButton");
    Mark();
    EXPECT_EQ(cure.skinnedMeshRenderer->sharedMaterial->texture, cure.Curedtexture);
    ExpectDischarge(patient, 2.5);
    EXPECT_FALSE(ui().interactionOff || PlayerManager::instance->HoldingSomthing);
    EXPECT_EQ(CureOf<StitchesProcedure>(Spawn("Cut.LeftHand.Otto")).skinnedMeshRenderer->sharedMaterial->texture, sore);
}

TEST_F(Treating, AHeartAttackTakesThreeShocks) {
    const Ref<Patient> patient = Receive("HeartAttack.Body.Greta");
    for (int press = 0; press < 2; ++press) {
        Tap("defibrilationButton");
        Mark();
        // Tapped again while the button is recharging, which must have no effect. Five taps and
        // one direct invoke in this test have to come to three shocks.
        Tap("defibrilationButton");
        EXPECT_NEAR(When([] { return ui().defibrilationButton->interactable; }), 1.5, kSlack);
        EXPECT_EQ(Prefs::GetInt("aa"), 1);
    }
    Tap("defibrilationButton");
    Mark();
    EXPECT_NEAR(When([&] { return patient->animator->GetFloat("idle") == patient->sitAnim; }), 1, kSlack);
    ui().defibrilationButton->onClick.Invoke();  // as for a patient in the other clinic
    // A shock switches the button off for 1.5 seconds, so a button that stays on shows that none
    // began.
    EXPECT_TRUE(ui().defibrilationButton->interactable) << "a fourth shock began";
    ExpectDischarge(patient, 3.7);
    EXPECT_EQ(TimesPlayed("shock"), 3);
}

TEST_F(Treating, AStuckItemFliesOffAfterAWellAimedStrike) {
    const Ref<Patient> patient = Receive("ItemStuck.Body.Kofi");
    const Ref<GameObject> sword = patient->targetBodyPart->currentEnableObject.problemItem;
    // Too short a hold to count as a strike; 0.8 seconds below is long enough.
    Hold("hammerButton", 0.2f);
    Wait(1);
    EXPECT_EQ(TimesPlayed("hit"), 0) << "let go too early";

    const Vec3 stuckAt = sword->transform().position();
    Hold("hammerButton", 0.8f);
    EXPECT_NEAR(WaitFor([&] { return TimesPlayed("hit") == 1; }), 0.25, kSlack);
    Mark();
    EXPECT_EQ(Prefs::GetInt("aa"), 1);
    Wait(1);
    // Raised by hand after the strike has landed: it must neither bring a second hit nor shift the
    // times checked below.
    EventManager::OnOnHammerAnimComplete();
    EXPECT_GT(glm::distance(sword->transform().position(), stuckAt), 1);
    EXPECT_NEAR(When([&] { return !patient->isWaitingForCheckup(); }), 2.5, kSlack);
    EXPECT_NEAR(When([&] { return !sword; }), 3, kSlack);
    // The check-up already ended at 2.5, but the wait for the sword has moved the clock to 3, so
    // the first condition holds at once and reads 3. The patient still goes at 3 + 5.7 = 8.7,
    // which is 2.5 plus the usual 6.2.
    ExpectDischarge(patient, 3, 5.7);
    EXPECT_EQ(TimesPlayed("hit"), 1);
    EXPECT_EQ(doctor().transform().localPosition(), doctor().docterNormalPos);
}

TEST_F(Treating, AStuckGlassShatters) {
    OnlyStuckItem(Item::Glass);
    const Ref<Patient> patient = Receive("ItemStuck.Head.Nora");
    EXPECT_EQ(patient->MeshRenderer->GetBlendShapeWeight(0), 100);
    Hold("hammerButton", 0.8f);
    WaitFor([&] { return TimesPlayed("glassBreak") == 1; });
    Mark();
    EXPECT_FALSE(patient->targetBodyPart->currentEnableObject.problemItem);
    EXPECT_TRUE(Named("Shards").activeInHierarchy());
    // Swings again while the shards are still lying there; the times below must come out as if
    // nothing had been pressed.
    Hold("hammerButton", 0.7f);
    EXPECT_NEAR(When([] { return !GameObject::Find("Shards"); }), 1.5, kSlack);
    // The weight falls from 100 by one a frame, so it takes a hundred frames.
    EXPECT_NEAR(When([&] { return patient->MeshRenderer->GetBlendShapeWeight(0) == 0; }), 100 * kFrame, kSlack);
    ExpectDischarge(patient, 2.25);
}

TEST_F(Treating, AFeverIsMeasuredAndDosed) {
    const Ref<Patient> patient = Receive("Fever.Head.Mina");
    // Copied now, because the patient no longer exists when the clips are checked.
    const std::vector<ClipPtr> thanks = patient->thanksAudioClips;
    Tap("thermometerButton");
    Mark();
    EXPECT_FALSE(Visible("thermometerButton"));
    EXPECT_NEAR(When([] { return Visible("tabletButton"); }), 3, kSlack);
    Tap("tabletButton");
    Mark();
    Step();
    EXPECT_FALSE(Visible("tabletButton"));
    Wait(0.5f);
    // A second dose half a second after the first must not start the delay anew: the discharge is
    // still due 3 seconds after the tap.
    CureOf<Fever>(patient).GiveMedicine();
    ExpectDischarge(patient, 3, 5);
    for (const ClipPtr& clip : thanks) EXPECT_EQ(TimesPlayed(clip->name), 0);
    EXPECT_EQ(Prefs::GetInt("aa"), 0);
}

TEST_F(Treating, TheFeverControlsActOnThePatientInView) {
    const Ref<Patient> first = Admit("Fever.Head.Otto", Clinic(0)), second = Admit("Fever.Head.Ada", Clinic(1));
    Approach(*second);
    Tap("thermometerButton");
    // Just longer than the 3 seconds of measuring, so the step has been counted for one of the
    // two.
    Wait(3.1f);
    EXPECT_EQ(CureOf<Fever>(first).currentStep, 0);
    EXPECT_EQ(CureOf<Fever>(second).currentStep, 1);
    Approach(*first);
    EXPECT_TRUE(Visible("thermometerButton") && !Visible("tabletButton"));
}

using Holds = std::vector<std::pair<std::string_view, float>>;

/// Patients of one kind, and what the player does for the first before treating the second.
struct SameKind {
    std::string_view name, patient;
    // Buttons and the seconds to hold them, in order; empty means that the first patient is left
    // untouched.
    Holds headStart;
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const SameKind& kind, std::ostream* out) {
    *out << kind.name;
}

/// A patient of the same kind waits in each of two clinics, and the buttons of their cure are shared.
struct TwoClinics : Treating, testing::WithParamInterface<SameKind> {
    static int StepOf(const Patient& patient) {
        return patient.gameObject().GetComponent<MedicalProcedureManager>()->currentSolution->currentStep;
    }
};

TEST_P(TwoClinics, ACureActsOnlyOnThePatientInView) {
    const Ref<Patient> first = Admit(GetParam().patient, Clinic(0)), second = Admit(GetParam().patient, Clinic(1));
    Approach(*first);
    for (const auto& [button, seconds] : GetParam().headStart) Hold(button, seconds);
    // Lets a delayed step finish before it is recorded. A measurement takes 3 seconds, so reading
    // the step at once would make its natural end look like interference from the second cure.
    Wait(3.5f);
    const int leftAt = StepOf(*first);

    Approach(*second);
    CureInView(second);
    ASSERT_TRUE(first && first->isWaitingForCheckup());
    EXPECT_EQ(StepOf(*first), leftAt);
    EXPECT_TRUE(first->targetBodyPart->gameObject().GetComponent<Collider>()->enabled()) << "its item was knocked out";
    Approach(*first);
    CureInView(first);
}

// The holds last slightly longer than the work needs, 5.1 for five seconds of spray and 4.1 for
// four of stitching. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cures, TwoClinics,
                         testing::Values(SameKind{"HeartAttack", "HeartAttack.Body.Walt", {{"defibrilationButton", 0}}},
                                         SameKind{"Hammer", "ItemStuck.Body.Kofi", {}},
                                         SameKind{"Cut", "Cut.LeftHand.Otto", {}},
                                         SameKind{"SprayedCut", "Cut.LeftHand.Otto", {{"SprayDisinfectButton", 5.1f}}},
                                         SameKind{"StitchedCut",
                                                  "Cut.LeftHand.Otto",
                                                  {{"SprayDisinfectButton", 5.1f}, {"stitchesButton", 4.1f}}},
                                         SameKind{"Fever", "Fever.Head.Otto", {{"thermometerButton", 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Treating, AStitchOrAShockMakesOnlyThePatientInTreatmentMoan) {
    HospitalRoom* const clinics[] = {Clinic(0), Clinic(1)};
    for (const char* kind : {"Cut.LeftHand.Otto", "HeartAttack.Body.Walt"}) {
        SCOPED_TRACE(kind);
        const Ref<Patient> treated = Admit(kind, clinics[0]), waiting = Admit(kind, clinics[1]);
        // The two share a voice, so these clips are what either of them moans.
        const auto moans = [&, voice = treated->Moaning] {
            int heard = 0;
            for (const ClipPtr& clip : voice) heard += TimesPlayed(clip->name);
            return heard;
        };
        // Play counts run on through the whole test, so each kind is measured as a difference.
        const int before = moans();
        Approach(*treated);
        CureInView(treated);
        EXPECT_EQ(moans() - before, 3) << "one for each of the three stitches or shocks";
        // The second patient is cured too, which empties both clinics for the next kind.
        Approach(*waiting);
        CureInView(waiting);
    }
}

TEST_F(Treating, StitchingNeedsThePlayerInAClinicButNotThisOne) {
    Clinic(1);
    const Ref<Patient> patient = Admit("Cut.RightLeg.Ravi", Clinic(0));
    const auto& cure = CureOf<StitchesProcedure>(patient);
    Approach(*patient);
    Hold("SprayDisinfectButton", 5.1f);
    // The button is never let go from here on, so whether the stitching moves depends on the room
    // alone.
    Press("stitchesButton");
    for (const RoomType elsewhere : {RoomType::None, RoomType::Surgery}) {
        ray().roomType = elsewhere;
        const float before = cure.stitchProgress;
        Wait(2);
        // Two seconds would be half of the stitching, so progress in the wrong room could not be
        // missed.
        EXPECT_EQ(cure.stitchProgress, before);
    }
    Teleport({-3, -6.8f});
    WaitFor([&] { return cure.isStitchingComlete; }, 4.1f);
}

TEST_F(Treating, LookingAwayPutsTheSprayDownAndTheNeedleWorksAgainAfterwards) {
    const Ref<Patient> patient = Admit("Cut.RightHand.Kofi");
    const auto& cure = CureOf<StitchesProcedure>(patient);
    Approach(*patient);
    Press("SprayDisinfectButton");
    Wait(1);
    EXPECT_TRUE(PlayerManager::instance->HoldingSomthing);
    LookAway();
    // The finger is still down, yet looking away must stop the spray, so the infection has to stay
    // exactly where it is.
    const float left = cure.infection;
    Wait(1);
    EXPECT_EQ(cure.infection, left);
    EXPECT_FALSE(PlayerManager::instance->HoldingSomthing || doctor().spray->activeSelf());
    Release();

    Approach(*patient);
    // One second of spraying was done before the player looked away and is kept, so 4.1 seconds
    // are enough for the remaining four.
    Hold("SprayDisinfectButton", 4.1f);
    Hold("stitchesButton", 0.3f);
    LookAway();
    EXPECT_FALSE(doctor().needle->activeSelf() || doctor().kMovement->ikActive);
    Approach(*patient);
    Hold("stitchesButton", 0.3f);
    EXPECT_GT(glm::distance(doctor().rightHand->localPosition(), doctor().rS), 0.05);
    // The patient has been approached three times by now but may complain only the first time.
    EXPECT_EQ(TimesPlayed(patient->NonPhycoData.problemData->problemText), 1);
}

TEST_F(Treating, AHoldFromTheEdgeOfReachLastsHoweverTheViewBobs) {
    const Ref<Patient> patient = Admit("Cut.LeftLeg.Greta");
    const auto& cure = CureOf<StitchesProcedure>(patient);
    Approach(*patient);
    const Vec3 wound = patient->targetBodyPart->gameObject().GetComponent<Collider>()->worldCenter();
    StandAtTheEdgeOfReach(wound, [] { return Visible("SprayDisinfectButton"); });
    Hold("SprayDisinfectButton", 5.1f);
    // Stops here if the spray was interrupted, because the stitching below would have no button to
    // hold.
    ASSERT_TRUE(Visible("stitchesButton")) << "the spray was put down before the wound was clean";
    Hold("stitchesButton", 4.1f);
    EXPECT_TRUE(cure.isStitchingComlete);
}

TEST_F(Treating, TreatingOneCutDoesNotSkipAnothersSteps) {
    const Ref<Patient> first = Admit("Cut.LeftHand.Otto", Clinic(0));
    Approach(*first);
    Hold("SprayDisinfectButton", 5.1f);
    const auto& cure = CureOf<StitchesProcedure>(first);
    // These two are shared by the cuts, so another patient's treatment would raise them as well.
    // The first patient is due for stitching and must take neither as its own step.
    EventManager::OnDisinfect();
    ui().bandageButton->onClick.Invoke();
    // Longer than the 2.5 seconds from bandage to discharge, so a bandage wrongly put on would
    // have ended the check-up.
    Wait(4);
    EXPECT_EQ(cure.currentStep, StitchesProcedure::kStitch);
    EXPECT_TRUE(first->isWaitingForCheckup());
}

TEST_F(Treating, OnlyThePatientInViewIsOfferedACureAndNoButtonFollowsThePlayer) {
    const Ref<Patient> stuck = Admit("ItemStuck.Body.Kofi", Clinic(0)), fever = Admit("Fever.Head.Ada", Clinic(1));
    Approach(*stuck);
    EXPECT_THAT(Offered(), ElementsAre("hammerButton"));
    Approach(*fever);
    EXPECT_THAT(Offered(), ElementsAre("thermometerButton"));
    Tap("thermometerButton");
    WaitFor([] { return Visible("ToolTip") && Visible("tabletButton"); }, 3.1f);
    // Belongs to the hammer, but arrives while a fever is being treated; no hammer button may come
    // of it.
    EventManager::OnOnHammerAnimComplete();

    WalkTo(counter().transform().position() - kForward * 1.4f);
    LookAt(counter().transform().position() + kUp * 1.3f);
    EXPECT_THAT(Offered(), ElementsAre("interactButton"));
    EXPECT_FALSE(Visible("ToolTip"));
}

TEST_F(Treating, ACutLeftHalfDoneHindersNoOtherCure) {
    const Ref<Patient> first = Admit("Cut.LeftHand.Otto", Clinic(0));
    Approach(*first);
    Hold("SprayDisinfectButton", 5.1f);
    Approach(*Admit("Cut.RightLeg.Ravi", Clinic(1)));
    Press("SprayDisinfectButton");
    Wait(1);
    EXPECT_TRUE(doctor().kMovement->ikActive && doctor().spray->activeSelf());
    // The press goes on from above: one second is done, so the remaining four fit within the
    // limit. The list has to hold this one button, so nothing of the first cut may linger beside
    // it.
    WaitFor([] { return Offered() == std::vector<std::string>{"stitchesButton"}; }, 4.1f);
    Release();
    Hold("stitchesButton", 4.1f);
    EXPECT_THAT(Offered(), ElementsAre("bandageButton"));

    Teleport({0, -3.8f});
    LookAt(counter().transform().position() + kUp * 1.3f);
    EXPECT_THAT(Offered(), ElementsAre("interactButton"));
}

TEST_F(Treating, AHammerLetGoWhileLookingAwayIsPutDownAndComesUpAgain) {
    const Ref<Patient> patient = Admit("ItemStuck.Body.Kofi");
    // One hold is too short for a strike and the other long enough; in both cases letting go while
    // looking elsewhere must put the hammer down.
    for (const float held : {0.1f, 0.8f}) {
        Approach(*patient);
        Press("hammerButton");
        Wait(held);
        EXPECT_TRUE(doctor().kMovement->ikActive && doctor().hammer->activeSelf());
        LookAway();
        Release();
        Wait(0.5f);
        EXPECT_FALSE(doctor().kMovement->ikActive || doctor().hammer->activeSelf());
    }
    Approach(*patient);
    Hold("hammerButton", 0.8f);
    EXPECT_TRUE(doctor().kMovement->ikActive);
    // A strike lands about 0.25 seconds after the button is let go, so the limit leaves little
    // room for a leftover delay.
    WaitFor([&] { return TimesPlayed("hit") == 1; }, 0.3f);
}

TEST_F(Treating, AHeartPatientWhoIsGettingUpIsOfferedNothing) {
    const Ref<Patient> patient = Admit("HeartAttack.Body.Walt");
    Approach(*patient);
    // The first two pauses outlast the recharge of 1.5 seconds, so each tap gives a shock. After
    // the third the patient sits up within a second and is still there at two.
    for (const float pause : {1.6f, 1.6f, 2.f}) {
        Tap("defibrilationButton");
        Wait(pause);
    }
    LookAway();
    LookAt(patient->targetBodyPart->gameObject().GetComponent<Collider>()->worldCenter());
    // Proves that the look has found the patient; an empty list of buttons would otherwise also
    // follow from a miss.
    ASSERT_TRUE(ray().objectDetected);
    EXPECT_THAT(Offered(), IsEmpty());
}

TEST_F(Treating, LookingAwayDuringAShockCancelsIt) {
    Approach(*Admit("HeartAttack.Body.Walt"));
    Tap("defibrilationButton");
    LookAway();
    EXPECT_FALSE(doctor().leftShocker->activeSelf() || Visible("defibrilationButton"));
    // Longer than a complete recharge, so a shock that was merely delayed would have been heard.
    Wait(2);
    EXPECT_EQ(TimesPlayed("shock"), 0);
}

TEST_F(Treating, APlayerWhoWatchesThePatientSitDownIsOfferedTheCure) {
    const Ref<Patient> patient = Queue("Fever.Head.Otto");
    RegisterFirst();
    WaitFor([&] { return patient->agent->remainingDistance() < 0.2f; });
    // Halted just short of the seat, so that the player can aim at the body part before the
    // patient is ready for treatment.
    patient->agent->isStopped = true;
    WalkTo(patient->transform().position() + kForward * 0.6f);
    LookAt(patient->transform().position() + kUp * 1.55f);
    ASSERT_EQ(ray().lastHighlightedObject, &patient->targetBodyPart->gameObject());
    // Called directly while the look already rests on the patient. The detection must follow from
    // the change of state, since the view never leaves and comes back.
    patient->WaitingForCheckup();
    Step(2);
    EXPECT_TRUE(ray().objectDetected);
}

TEST_F(Treating, TheCompletionTakesARealSecondEvenWhilePaused) {
    const Ref<Patient> patient = Admit("Fever.Head.Otto");
    CureOf<Fever>(patient).OnProcedureComplete();
    // With time standing still a delay in game time would never end, so reaching the end after a
    // second shows that it runs in real time.
    Time::SetTimeScale(0);
    EXPECT_NEAR(WaitFor([&] { return !patient->isWaitingForCheckup(); }), 1, kSlack);
}

TEST_F(Treating, ADelayThatOutlivesItsPatientDoesNothing) {
    const Ref<Patient> fever = Admit("Fever.Head.Otto", Clinic(0)), cut = Admit("Cut.LeftHand.Otto", Clinic(1));
    CureOf<Fever>(fever).OnProcedureComplete();
    // Set by hand, because the bandage does nothing to a cut that is still at an earlier step.
    CureOf<StitchesProcedure>(cut).currentStep = StitchesProcedure::kBandage;
    CureOf<StitchesProcedure>(cut).Bandage();
    // Loading the scene again removes both patients while their delays are running. The wait
    // outlasts the 1 second of the fever and the 2.5 of the bandage, and neither may write a
    // health value afterwards.
    SceneManager::LoadScene("Brevanor");
    Wait(4);
    EXPECT_FALSE(Prefs::HasKey("Clinic0_Health") || Prefs::HasKey("Clinic1_Health"));
}

TEST_F(Treating, EveryFirstStepReachesATutorialThatWaitsForIt) {
    Show(&Named("ClinicMarker"));
    Approach(*Admit("HeartAttack.Body.Walt"));
    EXPECT_EQ(TutorialManager::instance->tut, 1);
    Tap("defibrilationButton");
    EXPECT_EQ(TutorialManager::instance->tut, 2);
    EXPECT_EQ(Prefs::GetInt("aa"), 1);
    // A tutorial begun again after an installation's first treatment still ends at its own.
    TutorialManager::instance->tut = 1;
    // Past the recharge, so the next tap gives a real shock. The stored value is already 1 by
    // then, and the tutorial has to advance all the same.
    Wait(1.6f);
    Tap("defibrilationButton");
    EXPECT_EQ(TutorialManager::instance->tut, 2);
}

}  // namespace
}  // namespace game
