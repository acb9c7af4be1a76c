/*
 * Works the reception counter through its buttons and checks the queue, the pay, the way to a room
 * or seat, and what the counter's view shows. Each test opens a hospital, fills the queue with
 * named patients and opens the register. An answer acts on the patient at the front, who leaves
 * the queue about a second later. Several tests use that gap, so the waits between taps are part
 * of what is tested.
 */
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

struct Reception : HospitalTest {
    Reception() { OpenQuiet(); }

    // Place 0 is at the counter, and each further patient stands one unit behind.
    static Vec3 Place(float n) { return gym().CashCounterQueue->position() + kForward * n; }
    // Cash, experience, customers of the day and of the level, in this order and as floats so that
    // one matcher can compare them together.
    static std::vector<float> Keys() {
        return {Prefs::GetFloat("GymCash"), static_cast<float>(Prefs::GetInt("xp")),
                static_cast<float>(Prefs::GetInt("CustomersPerDay")),
                static_cast<float>(Prefs::GetInt("CustomersPerLevel"))};
    }
    void AwaitSilence() {
        WaitFor([] { return !sfx().audioSource->isPlaying(); });
    }
};

TEST_F(Reception, PatientsQueueAUnitApartAndMoveUp) {
    std::vector<Ref<Patient>> line;
    for (const char* name : {"Fever.Head.Otto", "Cut.LeftHand.Nora", "HeartAttack.Body.Walt", "ItemStuck.Body.Mina"})
        line.push_back(Queue(name));
    EXPECT_EQ(counter().CustomerQueue, line);
    for (int n = 0; n < 4; ++n) EXPECT_THAT(line[n]->transform().position(), IsNear(Place(n), 1e-3));

    // Arrives while the line moves up, and must join behind it at place 3, not at the spot that
    // was last when it came in.
    const Ref<Patient> late = Spawn("Fever.Head.Ada");
    RegisterFirst();
    Wait(0.55f);
    for (int n = 1; n < 4; ++n) EXPECT_THAT(line[n]->transform().position(), IsNear(Place(n - 1), 1e-3));
    WaitFor([] { return counter().CustomerQueue.size() == 4; });
    Wait(1);
    EXPECT_THAT(late->transform().position(), IsNear(Place(3), 1e-3));
}

TEST_F(Reception, TheRightAnswerPaysAndSendsThePatientToTheRoomOrASeat) {
    const Ref<Patient> first = Queue("Fever.Head.Otto"), second = Queue("Cut.LeftHand.Nora");
    counter().StartRegister();
    EXPECT_EQ(counter().popUpText->text, first->NonPhycoData.problemData->problemText);
    EXPECT_EQ(counter().roomText->text, "Clinic");
    Tap("ClinicButton");
    // One right answer brings 25 in cash and 10 in experience, and counts one customer for the day
    // and for the level.
    EXPECT_THAT(Keys(), testing::ElementsAre(25, 10, 1, 1));
    EXPECT_EQ(RecordingServices::calls().back().name, "haptics.pop");
    EXPECT_NEAR(WaitFor([] { return counter().CustomerQueue.size() == 1; }), 1, kSlack);
    EXPECT_EQ(first->customerLocation, CustomerLocation::Room);
    EXPECT_TRUE(Room(RoomType::Clinic).isOccupied);
    EXPECT_EQ(counter().popUpText->text, second->NonPhycoData.problemData->problemText);

    // The first patient now occupies the clinic, so the same answer sends this one to a seat.
    Tap("ClinicButton");
    WaitFor([&] { return second->customerLocation == CustomerLocation::WaitingArea; });
    EXPECT_THAT(second->transform().position(),
                IsNear(Room(RoomType::SittingArea).waitingSpotsList[0].position->position(), 0.12));
    Wait(25);
    EXPECT_EQ(second->animator->GetFloat("idle"), second->sitAnim) << "a seated patient does not get up to fidget";
}

TEST_F(Reception, AWrongAnswerAngersOncePerSoundAndChangesNothing) {
    const Ref<Patient> patient = Queue("Fever.Head.Otto");
    counter().StartRegister();
    // The angry sound starts only when nothing else is playing, so earlier sounds must end first.
    // The second wrong tap then falls into the first one's sound and adds none.
    AwaitSilence();
    Tap("SurgeryButton");
    Tap("PsychiatristButton");
    Wait(1.5f);
    EXPECT_EQ(TimesPlayed(patient->AngrySound->name), 1);
    EXPECT_EQ(RecordingServices::calls().back().name, "haptics.refuse");
    EXPECT_THAT(Keys(), testing::Each(0));
    EXPECT_EQ(counter().CustomerQueue.at(0), patient);
}

TEST_F(Reception, WithNoRoomAndNoSeatTheCounterSaysSo) {
    // Marks the clinic as occupied. The loop below then takes a seat with each call until none is
    // left.
    Room(RoomType::Clinic).RoomStatus(true);
    while (Room(RoomType::SittingArea).SpotInRoom()) continue;
    const Ref<Patient> patient = Queue("Fever.Head.Otto");
    counter().StartRegister();
    Tap("ClinicButton");
    // The message shown has to be the name of exactly one of the counter's sounds.
    WaitFor([] { return std::ranges::count(sfx().counterSounds, gym().Message->text, &AudioClip::name) == 1; }, 2.5f);
    EXPECT_THAT(Keys(), testing::Each(0));
    EXPECT_EQ(counter().CustomerQueue.at(0), patient);
}

TEST_F(Reception, AFreeRoomNeedsNoFreeSeat) {
    while (Room(RoomType::SittingArea).SpotInRoom()) continue;
    // The clinic is free although the seats are gone, so the patient must go straight in.
    const Ref<Patient> patient = Queue("Fever.Head.Otto");
    counter().StartRegister();
    Tap("ClinicButton");
    WaitFor([&] { return patient->customerLocation == CustomerLocation::Room; }, 1.1f);
}

TEST_F(Reception, TheZoomButtonsSwitchCamerasAndTheViewReopensUnzoomed) {
    const auto camera = [] { return &Camera::Current()->gameObject(); };
    OpenRegister();
    Tap("ZoomButton");
    EXPECT_EQ(camera(), counter().ZoomedCamera);
    EXPECT_TRUE(Visible("ClinicButton"));
    Tap("UnZoomButton");
    EXPECT_EQ(camera(), counter().CounterCamera);
    Tap("ZoomButton");
    // Left while zoomed in, so that reopening has something to reset.
    Tap("LeaveCounter");
    Tap("interactButton");
    EXPECT_EQ(camera(), counter().CounterCamera);
    EXPECT_TRUE(Visible("ZoomButton") && !Visible("UnZoomButton"));
}

TEST_F(Reception, TheWaitCanBeSkippedOnlyWhenAPatientCouldCome) {
    const auto offered = [&] {
        Step();
        return Visible("SkipCustomerWait");
    };
    counter().StartRegister();
    // From here each condition is broken on its own: too early in the day, in the tutorial, and
    // with the shop closed.
    TimeManager::SetTimeOfDay(8.7f);
    EXPECT_FALSE(offered());
    TimeManager::SetTimeOfDay(10);
    gym().IsTutorial = true;
    EXPECT_FALSE(offered());
    gym().IsTutorial = false;
    gym().ShopStatus(false);
    EXPECT_FALSE(offered());
    gym().ShopStatus(true);
    // The limit on taps ends the loop even if the offer never stops. It should be withdrawn once
    // ten patients are in.
    for (int taps = 0; taps < 12 && offered(); ++taps) Tap("SkipCustomerWait");
    EXPECT_EQ(gym().CustomersSpawned.size(), 10);
}

TEST_F(Reception, ReopeningTheRegisterNeitherPaysTwiceNorLetsTheNextInFree) {
    Queue("Fever.Head.Otto");
    const Ref<Patient> next = Queue("Fever.Head.Ada");
    counter().StartRegister();
    Tap("ClinicButton");
    // Closes and reopens the register within the second in which the answered patient is still in
    // the queue.
    Tap("LeaveCounter");
    counter().StartRegister();
    Tap("ClinicButton");
    Wait(2);
    EXPECT_THAT(Keys(), testing::ElementsAre(25, 10, 1, 1));
    // The second answer must not have carried over to the patient who moved up.
    EXPECT_EQ(counter().CustomerQueue, std::vector{next});
}

TEST_F(Reception, TheFeeIsThatOfTheRoomsCardAndAPsychiatricComplaintIsFixed) {
    // The room has to be bought first, or this patient would have nowhere to go.
    Room(RoomType::Psychiatrist).Purchase();
    Queue("Phycaitrist.Head.Ada");
    counter().StartRegister();
    EXPECT_EQ(counter().popUpText->text, "Something wrong with my head");
    Tap("PsychiatristButton");
    EXPECT_EQ(GymManager::Cash(), FeeOf(RoomType::Psychiatrist));
}

TEST_F(Reception, TheViewFollowsTheQueueAndTheHour) {
    counter().StartRegister();
    // With nobody in line this tap must change nothing.
    Tap("ClinicButton");
    EXPECT_TRUE(Visible("WaitingScreen") && !Visible("PopUpMessage"));
    EXPECT_EQ(counter().NextCustomerTimer->term, "waiting for customers");
    Queue("Fever.Head.Otto");
    Wait(1.1f);
    EXPECT_TRUE(!Visible("WaitingScreen") && Visible("PopUpMessage"));

    // The text changes at exactly 17.5, half past five, and 17.49 still counts as open.
    for (const auto& [hour, term] : {std::pair{17.49f, "waiting for customers"}, {17.5f, "shop closed"}}) {
        TimeManager::SetTimeOfDay(hour);
        Step();
        EXPECT_EQ(counter().NextCustomerTimer->term, term);
    }
    // Late enough for the waiting patient to be sent home, so the view must notice the emptied
    // queue.
    TimeManager::SetTimeOfDay(17.9f);
    Step(3);
    EXPECT_TRUE(Visible("WaitingScreen") && !Visible("PopUpMessage")) << "the patient in the bubble has gone home";
}

}  // namespace
}  // namespace game
