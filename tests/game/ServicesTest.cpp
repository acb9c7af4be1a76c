/*
 * Runs the analytics, play time and notification services and compares the calls they make,
 * written out as text, in order. ServiceCalls picks the calls by the start of their name, so each
 * check sees one service or one kind of call. The clock starts at a fixed noon, which makes days
 * and fire times predictable.
 */
#include "game/scenes/PersistentServices.h"
#include "game/services/Custom_Analytics.h"
#include "game/services/DailyNotification.h"
#include "game/services/SessionTime.h"
#include "tests/support/HospitalTest.h"
#include "tests/support/ServiceCalls.h"

namespace game {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

struct Services : HospitalTest {
    static constexpr DateTime::Utc kNoon = sys_days(2026y / March / 9) + 12h;

    Services() {
        DateTime::Set(kNoon, 2h);
        // A static flag outlives each test, so it is cleared here or a later test in the same
        // process would see the notification as already done.
        DailyNotification::isOnceDone = false;
    }
    /// Without a hospital, which has things of its own to report.
    void StartAlone() {
        AddPersistentServices();
        // One step lets the new components start before a test uses them.
        Step();
    }
};

TEST_F(Services, StepsAndRoomsAreReportedUnderTheNamesTheServicesKnow) {
    StartAlone();
    Custom_Analytics::TutorialStart(3, "OpenDoors");
    SessionTime::instance->totalSeconds = 61.5f;
    // 49 hours are two whole days and one hour, so the calls after this report retention day 2.
    // The first event, sent before, has set day 0.
    DateTime::Set(kNoon + 49h);
    Custom_Analytics::TutorialComplete(3, "OpenDoors");
    SessionTime::RoomProgressionEvent(4, "Clinic");

    // Each tutorial step makes two calls, an event and a design entry. Unlocking a room sends
    // Start and Complete together and then one design entry.
    EXPECT_THAT(ServiceCalls("progression."),
                ElementsAre("initialize", "event name=Progression3 status=Start", "design name=Tutorial:Start:3",
                            "event name=Progression3 status=Complete", "design name=Tutorial:Complete:3",
                            "event name=ProgressionClinic status=Start", "event name=ProgressionClinic status=Complete",
                            "design name=Room:Unlock:Clinic"));
    // The blank before the equals sign in the second event belongs to the parameter's name and has
    // to stay.
    EXPECT_THAT(ServiceCalls("custom.event."),
                ElementsAre("TutorialStep_Start SessionTime=0 Step=3 StepName=OpenDoors UserRetentionDay=0",
                            "TutorialStep_Completed SessionTime=61.5 Step=3 StepName =OpenDoors UserRetentionDay=2",
                            "RoomProgression GameDay=4 Room=Clinic SessionTime=61.5 UserRetentionDay=2"));
}

TEST_F(Services, TheRetentionDayCountsWholeDaysFromTheFirstQuery) {
    // Not in the stored format, so the first query replaces it with the current time and counts
    // from there.
    Prefs::SetString("install_date", "09/03/2020 12.00");
    EXPECT_EQ(SessionTime::GetCurrentDay(), 0);
    // Whole periods of 24 hours count, not dates: 23 hours later is the next date but still day 0.
    // A clock set back does not give a negative day.
    const std::pair<hours, int> cases[] = {{23h, 0}, {24h, 1}, {-23h, 0}, {240h, 10}};
    for (const auto& [later, day] : cases) {
        DateTime::Set(kNoon + later, 2h);
        EXPECT_EQ(SessionTime::GetCurrentDay(), day) << later.count();
    }
    // Stored in UTC, since the local time was 14:00, and left alone by the later queries.
    EXPECT_EQ(Prefs::GetString("install_date"), "2026-03-09 12:00:00");
}

TEST_F(Services, PlayTimeAddsToTheLifetimeTotalAndStandsStillInAPause) {
    Prefs::SetFloat("SessionTime", 29.6f);
    StartAlone();
    // 29.6 + 2.5 = 32.1 passes 30, which sends the first event. The next wait leads to about 46
    // and passes 45.
    Wait(2.5f);
    EXPECT_THAT(ServiceCalls("custom."), ElementsAre("event.PlayTime Time=30"));
    Wait(14);
    EXPECT_THAT(ServiceCalls("custom."), ElementsAre("event.PlayTime Time=30", "initialize", "event.PlayTime Time=45"));
    // At a time scale of 0 the further twenty seconds add nothing to the total.
    Time::SetTimeScale(0);
    Wait(20);
    EXPECT_NEAR(Prefs::GetFloat("SessionTime"), 46, 1);
}

TEST_F(Services, TheyStartOnceHoweverManyScenesFollow) {
    OpenQuiet();
    engine->LoadScene("Brevanor");
    // A second scene and a second component are both chances to send again, and neither may do so.
    GameObject::Create("another").AddComponent<DailyNotification>();
    Wait(4);
    EXPECT_THAT(ServiceCalls("notifications."),
                ElementsAre("requestPermission permission=android.permission.POST_NOTIFICATIONS",
                            "registerChannel description=Generic notifications id=DailyNotification "
                            "importance=Default name=DailyNotificationCH",
                            "cancelAll",
                            "send channel=DailyNotification fireTime=2026-03-10 12:00:00 id=1234 repeatSeconds=86400 "
                            "text=The waiting room is filling up. Your patients need you! title=Brevanor Hospital"));
    EXPECT_EQ(ServiceCalls("progression.initialize").size(), 1);
    EXPECT_EQ(ServiceCalls("custom.initialize").size(), 1);
}

}  // namespace
}  // namespace game
