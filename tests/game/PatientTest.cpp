/*
 * Follows patients through the hospital, from the choice of room and problem to treatment, thanks,
 * litter and the way home. The fixture opens a hospital and counts the room availability events.
 * Helpers bring a patient to a given stage (spawned, queued, seated or admitted); a test then
 * calls the patient or the day's events directly and compares lists, rooms, saved values and
 * sounds. Times are read from the simulated clock, and a patient who has left for good shows as a
 * Ref that turned false.
 */
#include <set>

#include "game/core/EventManager.h"
#include "game/patients/PatientManager.h"
#include "game/player/GarbageHandler.h"
#include "game/player/WorkersManager.h"
#include "game/treatments/BrainSurgery.h"
#include "game/treatments/DialogueManager.h"
#include "game/treatments/MedicalProcedureManager.h"
#include "game/treatments/TransplantSurgery.h"
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

struct Patients : HospitalTest {
    Patients() {
        OpenQuiet();
        EventManager::onCheckRoomAvailability.Add(&gym(), [this](RoomType) { ++announced; });
    }
    static void BuyEveryRoom() {
        for (HospitalRoom* room : gym().Machines)
            if (room->isRoom) room->Purchase();
    }
    // Compares raw pointers, so it finds this very patient and not one made from the same
    // template.
    static bool Listed(const Patient* patient) {
        return std::ranges::count(gym().CustomersSpawned, patient, &Ref<Patient>::get) > 0;
    }
    // The room this patient needs must be taken beforehand and the queue empty. With a free room
    // they would be sent there instead of to a seat, and RegisterFirst deals with whoever stands
    // at the front.
    Ref<Patient> Seat(std::string_view templateName) {
        const Ref<Patient> patient = Queue(templateName);
        RegisterFirst();
        WaitFor([&] { return patient->customerLocation == CustomerLocation::WaitingArea; });
        return patient;
    }

    int announced = 0;
};

TEST_F(Patients, EveryTemplateFindsItsRoomItsProblemAndItsCure) {
    BuyEveryRoom();
    std::set<std::pair<MedicalProblems, bool>> covered;
    std::set<const HospitalRoom*> picked;
    for (const RoomPatients& row : gym().customerPrefabs1) {
        for (const std::string& name : row.patients) {
            SCOPED_TRACE(name);
            const Ref<Patient> patient = Spawn(name);
            ASSERT_TRUE(patient->allottedRoom && patient->targetBodyPart);
            EXPECT_EQ(patient->allottedRoom->type, row.Type);
            // Exactly the body part that needs treatment is switched on; the others must be off.
            for (const PatientProblem* part : patient->bodyParts)
                EXPECT_EQ(part->gameObject().activeSelf(), part->bodyPartType == patient->bodyPartRequired);
            // Recorded before the psychiatric branch leaves the loop body, so those patients count
            // towards the eighteen as well.
            covered.emplace(patient->problemsRequired, patient->isMale);
            picked.insert(patient->allottedRoom);

            const auto& cures = *patient->gameObject().GetComponent<MedicalProcedureManager>();
            // Psychiatric patients are treated by dialogue and skip the checks on problem data
            // below.
            if (row.Type == RoomType::Psychiatrist) {
                EXPECT_EQ(cures.currentProcedure, &PatientManager::Instance->allMedicalProcedures.front());
                EXPECT_TRUE(patient->dialogueManager->startingNode);
                continue;
            }
            EXPECT_EQ(patient->NonPhycoData.problemData->problem, patient->problemsRequired);
            // Only clinic patients carry an active solution from the start. Surgery happens on a
            // separate body on the table.
            EXPECT_EQ(cures.currentSolution && cures.currentSolution->isActiveAndEnabled(),
                      row.Type == RoomType::Clinic);
            EXPECT_EQ(patient->renderer->sharedMaterial->emission,
                      patient->problemsRequired == MedicalProblems::Fever ||
                          patient->problemsRequired == MedicalProblems::Cut);
            if (patient->problemsRequired == MedicalProblems::ItemStuck) {
                EXPECT_TRUE(patient->targetBodyPart->currentEnableObject.problemItem->activeInHierarchy());
            }
        }
    }
    EXPECT_EQ(covered.size(), 18) << "nine curable problems, male and female";
    // Two clinics, the surgery and the psychiatrist: patients must be spread over both clinics,
    // not sent to the first one each time.
    EXPECT_EQ(picked.size(), 4);
}

TEST_F(Patients, OneWhoCannotBeTreatedGoesHome) {
    auto& catalogue = PatientManager::Instance->problems;
    // The order matters: the last two faults change the shared catalogue, which stays changed, so
    // the faults that touch a single patient run first.
    const std::pair<const char*, std::function<void(Patient&)>> faults[] = {
        {"no room", [](Patient& p) { p.roomRequired = RoomType::Surgery; }},
        {"no problem", [](Patient& p) { p.problemsRequired = MedicalProblems::Bruises; }},
        {"no body part", [](Patient& p) { p.bodyParts.clear(); }},
        {"an empty pool",
         [&](Patient&) {
             catalogue = {{RoomType::Clinic, std::make_shared<ProblemsPool>()}};
         }},
        {"no pool", [&](Patient&) { catalogue.clear(); }}};
    for (const auto& [name, spoil] : faults) {
        gym().GenerateCustomerNow();
        const Ref<Patient> patient = gym().CustomersSpawned.back();
        // Applied before the first step, while the new patient has not yet looked for a room and a
        // problem.
        spoil(*patient);
        Step();
        // Off the list after one step, but the object itself lives on for about five seconds.
        EXPECT_FALSE(Listed(patient)) << name;
        EXPECT_NEAR(WaitFor([&] { return !patient; }), 5, kSlack) << name;
    }
    // A treatment wears the room down, so an unchanged 3 shows that nobody was treated.
    EXPECT_EQ(Room(RoomType::Clinic).health(), 3);
}

TEST_F(Patients, ACuredPatientThanksTurnsAndLeavesAndTheFirstWaitingOneWalksIn) {
    // Declared in this order on purpose: the first patient fills the clinic, which leaves only
    // seats for the other two.
    const Ref<Patient> cured = Admit("Cut.LeftHand.Otto"), first = Seat("Fever.Head.Ada"),
                       second = Seat("Fever.Head.Ravi");
    cured->CustomerHappy();
    cured->CheckupComplete(2);
    const double start = Time::time();
    // Returns the time since the checkup ended, not since the previous wait. The expected values
    // below therefore add up: off the list at 1.2, destroyed five seconds later at 6.2.
    const auto when = [&](const std::function<bool()>& condition) {
        WaitFor(condition);
        return Time::time() - start;
    };
    EXPECT_EQ(Prefs::GetInt("Clinic0_Health"), 2);
    EXPECT_FALSE(Room(RoomType::Clinic).isOccupied);
    // One of the two clips is picked, so the sum is checked rather than either count.
    EXPECT_EQ(TimesPlayed(cured->thanksAudioClips[0]->name) + TimesPlayed(cured->thanksAudioClips[1]->name), 1);

    EXPECT_NEAR(when([&] { return cured->transform().forward().x > 0.1f; }), 1, kSlack);
    EXPECT_NEAR(when([&] { return !Listed(cured); }), 1.2, kSlack);
    EXPECT_NEAR(when([&] { return announced == 1; }), 2, kSlack);
    EXPECT_EQ(first->customerLocation, CustomerLocation::Room);
    EXPECT_EQ(second->customerLocation, CustomerLocation::WaitingArea);
    EXPECT_EQ(Room(RoomType::SittingArea).waitingPosCount, 1);

    // By now the first waiting patient has the room. The repeated call must leave room, health and
    // the event count as they are.
    cured->CheckupComplete(2);
    EXPECT_TRUE(Room(RoomType::Clinic).isOccupied)
        << "a second completion must not free the room under the next patient";
    EXPECT_NEAR(when([&] { return !cured; }), 6.2, kSlack);
    EXPECT_EQ(Prefs::GetInt("Clinic0_Health"), 2);
    EXPECT_EQ(announced, 1);
}

TEST_F(Patients, LitterIsNothingABagDirtOrASmell) {
    constexpr int kPatients = 500;
    GarbageHandler& mess = *GarbageHandler::Instance;
    std::array<int, 3> counts{};
    for (int i = 0; i < kPatients; ++i) {
        const Ref<Patient> patient = Spawn("Fever.Head.Otto");
        patient->CheckupComplete(0);
        Step();
        Destroy(&patient->gameObject());
        // The index follows the order of the lists: 0 for garbage, 1 for dirt, 2 for smells.
        for (int kind = 0; auto* list : {&mess.garbages, &mess.dirts, &mess.smells}) {
            counts[kind++] += static_cast<int>(list->size());
            // The list is emptied as its pieces are taken out, so nothing is counted again for the
            // next patient and no destroyed piece stays listed.
            for (GameObject* piece : std::exchange(*list, {})) Destroy(piece);
        }
        // Reset so that the fill does not build up over 500 patients.
        ui().GarbageFill->SetFillAmount(0);
    }
    // Expected are 150, 200 and 100 pieces, with a margin of more than two and a half standard
    // deviations: for 0.3 the deviation is about 10.
    EXPECT_NEAR(counts[0], 0.3 * kPatients, 28);
    EXPECT_NEAR(counts[1], 0.4 * kPatients, 28);
    EXPECT_NEAR(counts[2], 0.2 * kPatients, 28);
    // About 50 patients leave nothing. Two pieces from one patient would push this remainder down.
    EXPECT_NEAR(kPatients - counts[0] - counts[1] - counts[2], 0.1 * kPatients, 20);
}

TEST_F(Patients, TheEndOfTheDaySendsHomeThoseNotYetAdmitted) {
    // Set before the day starts, so that there is a cleaner at work whom the day's end can stop.
    Prefs::SetInt("Cleaner_Hired", 1);
    gym().DayStarted();
    const Ref<Patient> treated = Admit("Cut.LeftHand.Otto"), seated = Seat("Fever.Head.Ada");
    const Ref<Patient> toSeat = Queue("Fever.Head.Ravi"), queued = Queue("Fever.Head.Mina"),
                       arriving = Spawn("Fever.Head.Otto");
    // Calls up toSeat, who now heads the queue. They are still on the way to a seat when the day
    // ends, and so count as not yet admitted.
    RegisterFirst();
    gym().DayEnded();
    Step();

    EXPECT_EQ(gym().CustomersSpawned, (std::vector{treated, seated}));
    EXPECT_TRUE(counter().CustomerQueue.empty());
    EXPECT_FALSE(WorkersManager::instance->Cleaner->isWorking || gym().isGymReallyOpen || gym().StartedcalledOnce);
    // Just past the five seconds between going home and being destroyed.
    Wait(5.1f);
    EXPECT_FALSE(toSeat || queued || arriving);
    EXPECT_EQ(Room(RoomType::Clinic).health(), 0);
    EXPECT_TRUE(Room(RoomType::Clinic).isOccupied);
    EXPECT_EQ(Room(RoomType::SittingArea).health(), 2);
    // The seat meant for toSeat has been given back; the one left belongs to the seated patient.
    EXPECT_EQ(Room(RoomType::SittingArea).waitingPosCount, 1);
}

TEST_F(Patients, GetUpWhereTheirOwnRoomSays) {
    BuyEveryRoom();
    // The two clinics share a type but stand five units apart, so a position looked up by type
    // alone would fail for one of them.
    const struct {
        const char* name;
        HospitalRoom& room;
        Vec3 standsAt;
    } cases[] = {{"HeartAttack.Body.Walt", Room(RoomType::Clinic, 0), {-9.3f, 1.4f, -10.3f}},
                 {"HeartAttack.Body.Kofi", Room(RoomType::Clinic, 1), {-4.3f, 1.4f, -10.3f}},
                 {"RemoveScrews.Head.Ada", Room(RoomType::Surgery), {5.9f, 1.24f, -7.5f}},
                 {"Phycaitrist.Head.Otto", Room(RoomType::Psychiatrist), {10.6f, 1.1f, -9}}};
    for (const auto& c : cases) {
        const Ref<Patient> patient = Admit(c.name, &c.room);
        EXPECT_THAT(patient->transform().position(), IsNear(c.room.layingCheckupPos->position(), 1e-3)) << c.name;
        EXPECT_EQ(patient->animator->GetFloat("idle"), Patient::kLying);
        // Admission to surgery hides the patient, so the object is switched on again before it is
        // told to stand.
        Show(patient);
        const bool psychiatric = c.room.type == RoomType::Psychiatrist;
        patient->StandFromLaying(psychiatric, psychiatric ? -90 : 0);
        Wait(1);
        EXPECT_THAT(patient->transform().position(), IsNear(c.standsAt, 1e-3)) << c.name;
        EXPECT_TRUE(patient->cured);
    }
}

TEST_F(Patients, ASurgeryPatientIsHandedToTheBodyOnTheTable) {
    BuyEveryRoom();
    const HospitalRoom& surgery = Room(RoomType::Surgery);
    const Ref<Patient> patient = Admit("HeartTransplant.Body.Nora");
    // The patient gives way to the table's transplant body; the brain body must stay hidden for a
    // heart.
    EXPECT_FALSE(patient->gameObject().activeSelf() || surgery.brainBody->gameObject().activeSelf());
    EXPECT_TRUE(surgery.transplantBody->gameObject().activeInHierarchy());
    EXPECT_EQ(surgery.transplantBody->patient, patient);
    EXPECT_EQ(surgery.transplantBody->problem, MedicalProblems::HeartTransplant);
}

TEST_F(Patients, OnlyThePatientInTreatmentMoansAndItsMoansTakeTurns) {
    const Ref<Patient> patient = Admit("Cut.LeftHand.Otto");
    Queue("Fever.Head.Otto");
    Approach(*patient);
    // Four moans over three clips go 0, 1, 2, 0, so the first clip plays twice and the others
    // once.
    for (int i = 0; i < 4; ++i) EventManager::OnMoan();
    for (const auto& [clip, times] : {std::pair{0, 2}, {1, 1}, {2, 1}})
        EXPECT_EQ(TimesPlayed(patient->Moaning.at(clip)->name), times);
}

}  // namespace
}  // namespace game
