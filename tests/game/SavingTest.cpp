/*
 * Puts the save file through a full disk, damaged contents and absurd numbers, and checks that the
 * player is told or the game stays playable. The first two tests call Restart before Open, so that
 * the engine works on a real file in a temporary directory.
 */
#include <fstream>

#include "game/core/LevelUpManager.h"
#include "tests/support/HospitalTest.h"
#include "tests/support/Process.h"

namespace game {
namespace {

struct Saving : HospitalTest {
    // The engine has to go first: members of this class, the directory among them, are destroyed
    // before those of the base class.
    ~Saving() override { engine.reset(); }
    void Restart() { engine.emplace(clock, EngineOptions{.dataDir = data.path}); }

    TempDir data;
};

TEST_F(Saving, AFailingSaveIsToldOnceOutlastsTheSceneAndIsMadeGood) {
    Restart();
    Open({.skipTutorial = true});
    Wait(1);
    EXPECT_FALSE(Visible("SaveNotice"));

    // The test's own output may go to a file, so nothing is reported while the disk is full.
    std::optional<FullDisk> full(std::in_place);
    GymManager::SetCash(123);
    Wait(1);
    engine->LoadScene("Brevanor");
    Tap("DismissSaveNotice");
    Wait(2);
    // Kept in a variable until the disk has room again, because a failed check would print at
    // once.
    const bool toldAgain = Visible("SaveNotice");
    full.reset();
    EXPECT_FALSE(toldAgain);

    Wait(1);
    // Reads the file itself, since the running game would give 123 from memory even if nothing had
    // been written.
    Database file(data.path / "prefs.sqlite");
    EXPECT_EQ(file.QueryText("SELECT CAST(value AS TEXT) FROM prefs WHERE key = 'GymCash'"), "123.0");
}

TEST_F(Saving, ADamagedSaveIsToldOnScreen) {
    // A file of plain letters is not a database, so it cannot be opened as a save.
    std::ofstream(data.path / "prefs.sqlite") << std::string(4096, 'x');
    Restart();
    Open({.skipTutorial = true});
    Wait(5);
    EXPECT_TRUE(Visible("SaveNotice"));
    const std::string kept = Prefs::Get().keptAside().filename().string();
    ASSERT_FALSE(kept.empty());
    // The notice has to name the file under which the damaged save was kept.
    EXPECT_THAT(Named("SaveNotice").FindChild("Explanation")->GetComponent<Text>()->text, testing::HasSubstr(kept));
}

TEST_F(Saving, WildStoredNumbersLeaveAGameThatPlays) {
    for (const char* key : {"CamSensitivity", "GymCash", "Time", "musicVolume"}) Prefs::SetFloat(key, INFINITY);
    for (const char* key : {"level", "xp", "CustomersPerDay"}) Prefs::SetInt(key, INT_MAX);
    Prefs::SetInt("Clinic0_Health", INT_MIN);
    OpenQuiet();
    Queue("Fever.Head.Otto");
    OpenRegister();
    Tap("ClinicButton");
    // Taking 1 from the smallest int would overflow, so the loaded health must already have been
    // brought into a range that leaves room.
    Room(RoomType::Clinic).SetHealth(Room(RoomType::Clinic).health() - 1);
    EXPECT_EQ(GymManager::Cash(), 25);
    EXPECT_GT(LevelUpManager::Level, 0);
    EXPECT_GT(UIManager::CustomersPerDay, 0);
    EXPECT_LT(Room(RoomType::Clinic).health(), 0);
}

}  // namespace
}  // namespace game
