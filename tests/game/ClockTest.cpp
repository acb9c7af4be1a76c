/*
 * Runs the hospital through its day: the clock, opening and closing, arriving patients, the day
 * report and a scene reload. Most cases store preferences first, open the scene and then wait on
 * game time, which passes at 15 seconds an hour. Some set the hour directly to look at a boundary
 * without waiting for it. Since the managers are reached through static instances, the last case
 * also checks that these do not outlive their scene or the engine.
 */
#include "engine/render/RenderSettings.h"
#include "game/player/WorkersManager.h"
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

struct Day : HospitalTest {
    static float hour() { return TimeManager::TimeOfDay(); }
    static size_t alive() { return gym().CustomersSpawned.size(); }
    // The hour is stored before the scene opens, because the clock takes its start from there.
    void OpenAt(float startHour) {
        Prefs::SetFloat("Time", startHour);
        Open();
    }
};

TEST_F(Day, AnHourTakesFifteenSecondsOfGameTime) {
    Open();
    EXPECT_EQ(ui().clockText->text, "09:00 AM");
    const float start = Prefs::GetFloat("Time");
    Wait(15);
    EXPECT_NEAR(Prefs::GetFloat("Time") - start, 1, 1e-3);
    Tap("pauseButton");
    const float paused = hour();
    Wait(15);
    // Exact equality: while paused, not even a fraction of a step may be added.
    EXPECT_EQ(hour(), paused);
    Tap("Resume");
    Wait(15);
    EXPECT_NEAR(hour(), paused + 1, 5e-3);
}

TEST_F(Day, TheClockLabelAndTheOpeningHoursHintFollowTheHourInTheChosenLanguage) {
    OpenQuiet();
    TimeManager::instance->IsEventsOn = false;
    // Minutes are cut off, not rounded: 11.999 is 59.94 minutes past eleven and still reads 11:59.
    // Hours 0 and 12 both read as 12. The last column is whether the opening hours hint shows.
    const std::tuple<float, const char*, const char*, bool> cases[] = {
        {0.25f, "12:15 AM", "12:15 a. m.", true},    {8.5f, "08:30 AM", "08:30 a. m.", false},
        {11.999f, "11:59 AM", "11:59 a. m.", false}, {12, "12:00 PM", "12:00 p. m.", false},
        {17.999f, "05:59 PM", "05:59 p. m.", false}, {18, "06:00 PM", "06:00 p. m.", true}};
    for (const bool spanish : {true, false}) {
        ChooseLanguage(spanish ? "Spanish" : "English");
        for (const auto& [at, english, inSpanish, hint] : cases) {
            TimeManager::SetTimeOfDay(at);
            Step();
            EXPECT_EQ(ui().clockText->text, spanish ? inSpanish : english) << at;
            EXPECT_EQ(Visible("customerTimingText"), hint) << at;
        }
        EXPECT_EQ(ui().customerTimingText->text,
                  spanish ? "Abierto de 09:00 a. m. a 06:00 p. m." : "Open daily (9:00AM - 6:00PM)");
    }
}

TEST_F(Day, AStoredHourIsWrappedAndTheNightIsDarkerThanTheDay) {
    OpenAt(26);
    // 26 is two hours past midnight, so it wraps to 2.
    EXPECT_NEAR(hour(), 2, 0.01);
    const Color nightFog = RenderSettings::Get().fogColor;
    EXPECT_EQ(gym().MainLight->intensity, 0);
    EXPECT_GT(TimeManager::instance->MoonDirectionalLight->intensity, 0);
    EXPECT_TRUE(gym().clouds->activeSelf());

    TimeManager::SetTimeOfDay(12);
    Step();
    // At noon the main light points straight down.
    EXPECT_THAT(gym().MainLight->transform().forward(), IsNear(-kUp, 0.02));
    EXPECT_GT(gym().MainLight->intensity, 0);
    EXPECT_GT(RenderSettings::Get().fogColor.g, nightFog.g + 0.5f);
}

TEST_F(Day, OpensOnceAtEightFortyEightAndTheToastFadesByItself) {
    Prefs::SetInt("Cleaner_Hired", 1);
    OpenAt(8.5f);
    WaitFor([] { return Visible("Notification"); });
    // 8.8 hours is 8:48, reached 4.5 seconds after a start at 8.5.
    EXPECT_NEAR(hour(), 8.8, 0.005);
    EXPECT_EQ(ui().NotificationText->text, "Hospital Opened!");
    EXPECT_FALSE(Visible("Loading"));
    EXPECT_TRUE(WorkersManager::instance->Cleaner->isWorking);
    EXPECT_FALSE(WorkersManager::instance->Mechanic->isWorking);
    EXPECT_NEAR(WaitFor([] { return !Visible("Notification"); }), 2, 0.3);
    Wait(5);
    // Five more seconds must not announce the opening a second time.
    EXPECT_EQ(TimesPlayed("levelUp"), 1);
}

TEST_F(Day, APatientComesEveryFiveSecondsUpToTen) {
    Open();
    WaitFor([] { return alive() == 1; });
    EXPECT_TRUE(gym().isGymReallyOpen);
    for (size_t count = 2; count <= 10; ++count) EXPECT_NEAR(WaitFor([&] { return alive() == count; }), 5, kSlack);
    // Time for four more arrivals, none of which may come while ten are present.
    Wait(20);
    ASSERT_EQ(alive(), 10);
    for (const Patient* patient : gym().CustomersSpawned) EXPECT_EQ(patient->roomRequired, RoomType::Clinic);

    gym().CustomersSpawned.back()->CustomerDone(10);
    // One patient leaving frees a place, which is filled within the usual interval.
    WaitFor([] { return alive() == 10; }, 5.1f);
}

TEST_F(Day, NobodyComesOutsideOpeningHours) {
    OpenQuiet();
    gym().stopCustomers = false;
    TimeManager::instance->IsEventsOn = false;
    // The two values lie just before opening and exactly at closing, so 18 itself counts as
    // closed. The case relies on the hour standing still while IsEventsOn is off: 20 seconds would
    // otherwise carry 8.99 past 10.
    for (const float closed : {8.99f, 18.f}) {
        TimeManager::SetTimeOfDay(closed);
        Wait(20);
        EXPECT_EQ(alive(), 0) << closed;
    }
    TimeManager::SetTimeOfDay(9);
    WaitFor([] { return alive() == 1; }, 10.1f);
}

TEST_F(Day, EachBoughtRoomDrawsItsShareOfPatients) {
    // Together with the clinic owned from the start this makes two clinics and one surgery, so 300
    // patients should split about 200 to 100.
    Prefs::SetInt("Clinic_purchased_1", 1);
    Prefs::SetInt("Surgery_purchased_0", 1);
    OpenQuiet();
    gym().stopCustomers = false;
    gym().customerDelay = 0;
    gym().ShopStatus(true);
    std::map<RoomType, int> drawn;
    for (int pass = 0; pass < 300; ++pass) {
        Step();
        // Taking the patients out after each step keeps the limit of ten from stopping the
        // arrivals.
        for (Patient* patient : std::exchange(gym().CustomersSpawned, {})) {
            ++drawn[patient->roomRequired];
            Destroy(&patient->gameObject());
        }
    }
    // Has to come before the lookups below, since indexing a map adds missing keys.
    EXPECT_EQ(drawn.size(), 2);
    EXPECT_NEAR(drawn[RoomType::Clinic], 200, 30);
    EXPECT_NEAR(drawn[RoomType::Surgery], 100, 30);
}

TEST_F(Day, ClosesAtSeventeenFortyEightAndTheReportStartsTheNextDay) {
    OpenAt(17);
    gym().stopCustomers = true;
    // Not among the spawned, so no sweep empties the queue before the manager does.
    Queue("Fever.Head.Otto");
    gym().CustomersSpawned.clear();
    GymManager::SetCash(-5.5f);
    float last = 0;
    // The comma expression notes the hour of each frame before the end and yields false, so the
    // wait goes on. Once the day has ended the hour is no longer read, because it then jumps to
    // 18.
    WaitFor([&] { return gym().GymTimeEnded || (last = hour(), false); });
    EXPECT_NEAR(last, 17.8, 0.005);
    EXPECT_EQ(ui().NotificationText->text, "Hospital Closed!");
    EXPECT_NEAR(WaitFor([] { return counter().CustomerQueue.empty(); }), 2, kSlack);
    EXPECT_EQ(hour(), 18);

    Tap("EndDayBtn");
    Step();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(ui().ProfitText->text, "-05.50$");
    Tap("CloseDayScreen");
    EXPECT_EQ(ui().dayText->text, "Day 2");
    // The new day starts at 8.5, so the opening at 8.8 follows within the five seconds allowed
    // below.
    EXPECT_NEAR(hour(), 8.5, 0.01);
    WaitFor([] { return !gym().GymTimeEnded; }, 5);
}

TEST_F(Day, EachDaysReportCountsOnlyThatDaysPatients) {
    OpenQuiet();
    // The second day has fewer patients than the first, so a count carried over would show 3
    // instead of 1.
    for (const int registered : {2, 1}) {
        for (int i = 0; i < registered; ++i) {
            Queue("Fever.Head.Otto");
            RegisterFirst();
        }
        gym().DayEnded();
        Tap("EndDayBtn");
        Step();
        EXPECT_EQ(ui().CustomersText->text, std::to_string(registered)) << ui().DayText->text;
        Tap("CloseDayScreen");
        WaitFor([] { return !gym().GymTimeEnded; });
    }
}

TEST_F(Day, InTheTutorialTheDoorsStayClosed) {
    Prefs::SetInt("MartTutorial", 0);
    Open();
    Wait(1);
    EXPECT_TRUE(gym().IsTutorial);
    EXPECT_FALSE(gym().isShopOpen);
    EXPECT_EQ(gym().DoorLeft->transform().localPosition().x, 0);
    EXPECT_TRUE(gym().CloseSign->activeSelf());
    EXPECT_FALSE(Visible("Notification"));
}

TEST_F(Day, AReloadedSceneHasOnlyNewManagers) {
    Open();
    Wait(6);
    const Ref<GymManager> old = &gym();
    const Ref<Patient> patient = gym().CustomersSpawned.at(0);
    SceneManager::LoadScene("Brevanor");
    Wait(6);
    // Both references must turn false once the reload has destroyed their objects.
    EXPECT_FALSE(old || patient);
    EXPECT_EQ(alive(), 1);

    engine.reset();
    // Ending the engine has to clear the static instances too, or the next test would find
    // dangling managers.
    EXPECT_FALSE(GymManager::instance || UIManager::instance || CashCounterManager::Instance);
}

}  // namespace
}  // namespace game
