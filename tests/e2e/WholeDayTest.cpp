/*
 * Plays whole days at the hospital and checks that patients, money and the saved hour add up at
 * the end. One day is worked by a scripted player who treats, waits or registers, another is
 * mostly left to itself, and a third test runs the game as a process twice on one data folder.
 */
#include <chrono>

#include "game/core/EventManager.h"
#include "tests/support/Process.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

struct WholeDay : ScriptedPlayer {
    WholeDay() {
        // Checked at every rendered frame, so a brief excess is caught as well. A failed assertion
        // leaves only the lambda; the test is marked failed and plays on.
        engine->render = [] { ASSERT_LE(gym().CustomersSpawned.size(), 10); };
    }

    // Counts in the world itself, so a patient who has left the spawned list but not the scene is
    // still seen.
    static size_t PatientObjects() {
        return std::ranges::count_if(World::Get().objects(), [](const auto& object) {
            return object->template GetComponent<Patient>() != nullptr;
        });
    }
};

TEST_F(WholeDay, APlayerRegistersAndCuresEveryoneTheyCanReach) {
    const auto began = std::chrono::steady_clock::now();
    Open();
    int cured = 0;
    // Closing time alone does not end the day; those already inside are still served.
    while (!gym().GymTimeEnded || !gym().CustomersSpawned.empty()) {
        ASSERT_LT(Time::time(), 400);
        if (const Ref<Patient> patient = NextToTreat()) {
            Treat(patient);
            ++cured;
        } else if (Room(RoomType::SittingArea).waitingPosCount > 0) {
            Until([] { return NextToTreat() || gym().CustomersSpawned.empty(); });
        } else {
            WorkTheRegister();
        }
    }
    Until([] { return PatientObjects() == 0; });

    EXPECT_GE(cured, 6);
    EXPECT_EQ(Prefs::GetInt("CustomersPerDay"), cured);
    // Each cure brings 25, so six of them make 150.
    EXPECT_EQ(GymManager::Cash(), 25 * cured);
    Tap("EndDayBtn");
    Step();
    EXPECT_EQ(ui().CustomersText->text, std::to_string(cured));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    fmt::print("cured {} patients in {:.0f} s of game time, {} frames, {:.2f} s of real time\n", cured, Time::time(),
               Time::frameCount(), took.count());
}

TEST_F(WholeDay, LeftAloneTheHospitalLosesTrackOfNobody) {
    Open();
    Wait(30);
    for (int i = 0; i < 2; ++i) RegisterFirst();
    WaitFor([] { return gym().GymTimeEnded; }, 140);
    EXPECT_EQ(PatientObjects(), 10);
    Wait(6);
    EXPECT_EQ(gym().CustomersSpawned.size(), 2);
    EXPECT_EQ(PatientObjects(), 2);
}

TEST(HeadlessRun, KeepsTheHourAcrossARestart) {
    const TempDir data;
    // Both runs share the folder, so the second starts from the hour the first one saved. Each
    // lasts 150 frames of 0.1 s, or 15 s.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(
            RunGame(data, "--headless --scene Brevanor --skip-tutorial --seed 3 --frames 150 --fixed-dt 0.1").exitCode,
            0);
    const Prefs prefs(data.path / "prefs.sqlite");
    EXPECT_NEAR(Prefs::GetFloat("Time"), 11, 0.01);
}

}  // namespace
}  // namespace game
