#include <chrono>
#include <cstdlib>

#include <fmt/ranges.h>

#include "engine/core/SceneManager.h"
#include "game/core/BillsHandler.h"
#include "game/core/LevelUpManager.h"
#include "tests/support/Process.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// The seed that CI plays; set CAMPAIGN_SEED to play another.
uint32_t Seed() {
    const char* seed = std::getenv("CAMPAIGN_SEED");
    return seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 1;
}

/// A whole game from an empty data folder, played through input alone, until the hospital owns all there is.
struct Campaign : ScriptedPlayer {
    /// A player who comes back to the game every few days, each time on another calendar day.
    static constexpr int kDaysASitting = 3;
    static constexpr int kLastDay = 60;

    Campaign() { Launch(); }
    /// The store is closed before its folder goes.
    ~Campaign() override { engine.reset(); }

    static int Day() { return Prefs::GetInt("Day", 1); }

    /// Starts the program on the data folder, as a player does: the splash, the main menu, Play.
    /// A running one is closed first, as a closed window closes it, which saves the store.
    void Launch() {
        engine.reset();
        engine.emplace(clock, EngineOptions{.dataDir = data.path, .seed = seed + launches});
        DateTime::Set(DateTime::Utc(std::chrono::sys_days(2026y / 3 / 9) + 8h + launches * 24h));
        ++launches;
        Install();
        engine->LoadScene("Splash");
        WaitFor([] { return SceneManager::activeScene() == "MainMenu"; });
        Tap("PlayBtn");
        WaitFor([] { return SceneManager::activeScene() == "Brevanor" && GymManager::instance; });
        Wait(1);
    }

    void Note(const std::vector<std::string>& bought) {
        for (const std::string& name : bought)
            fmt::print("day {}: {} (cash {:.0f} left, level {})\n", Day(), name, GymManager::Cash(),
                       LevelUpManager::Level + 1);
        for (auto [milestone, type, id] : {std::tuple{&secondClinic, RoomType::Clinic, 1},
                                           {&psychiatrist, RoomType::Psychiatrist, 0},
                                           {&surgery, RoomType::Surgery, 0}})
            if (!*milestone && Room(type, id).isPurchased) *milestone = Day();
        Tally();
    }

    void Tally() {
        if (!everything && OwnsEverything()) everything = Day();
    }

    bool OwnsEverything() {
        return std::ranges::all_of(EverythingForSale(), [](const Offer& offer) { return offer.owned(); }) &&
               BillsHandler::instance->Bills.empty();
    }

    std::vector<std::string> StillToBuy() {
        std::vector<std::string> names;
        for (const Offer& offer : EverythingForSale())
            if (!offer.owned()) names.push_back(offer.name);
        return names;
    }

    void TearDown() override {
        if (!HasFailure()) return;
        fmt::print("the campaign of seed {} failed on day {}", seed, Day());
        if (GymManager::instance)
            fmt::print(" at {:.2f} h with {:.0f} cash; still to buy: {}", TimeManager::TimeOfDay(), GymManager::Cash(),
                       fmt::join(StillToBuy(), ", "));
        fmt::print("\n");
    }

    const uint32_t seed = Seed();
    const TempDir data;
    uint32_t launches = 0;
    int secondClinic = 0, psychiatrist = 0, surgery = 0, everything = 0;
};

TEST_F(Campaign, FromAnEmptyDataFolderToOwningEverything) {
    const auto began = std::chrono::steady_clock::now();
    FollowTutorial();
    FollowShopTutorial();
    while (true) {
        ASSERT_LE(Day(), kLastDay) << "still to buy: " << fmt::format("{}", fmt::join(StillToBuy(), ", "));
        // Bills first, unless a lesson holds the tablet.
        do {
            Note(FollowLesson());
            PayBills();
            Note(GoShopping(false));
        } while (LessonPending());
        if (everything) break;
        // Now and then the game is closed in the middle of the day, and the hour goes on from there.
        bool quitAfterLunch = Day() % 5 == 2;
        WorkTheDay([this](const std::vector<std::string>& bought) { Note(bought); },
                   [&] {
                       if (!quitAfterLunch || TimeManager::TimeOfDay() < 13) return;
                       quitAfterLunch = false;
                       Launch();
                   });
        fmt::print(
            "day {} ends: {} registered, {:.0f} earned, {:.0f} spent, {:.0f} cash, level {} with {} xp, "
            "{} unpaid\n",
            Day(), static_cast<int>(UIManager::CustomersPerDay), static_cast<float>(UIManager::EarningPerDay),
            static_cast<float>(UIManager::SpentPerDay), GymManager::Cash(), LevelUpManager::Level + 1,
            LevelUpManager::Xp(), BillsHandler::instance->Bills.size());
        EndTheDay();
        // Closing the window saves the store; the next sitting starts the program again.
        if (Day() % kDaysASitting == 0) Launch();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    fmt::print(
        "seed {}: a second clinic on day {}, the psychiatrist on day {}, surgery on day {}, everything on day {}; "
        "{} launches, {:.0f} s of real time\n",
        seed, secondClinic, psychiatrist, surgery, everything, launches, took.count());
    using testing::AllOf, testing::Ge, testing::Le;
    EXPECT_THAT(secondClinic, AllOf(Ge(1), Le(3)));
    EXPECT_THAT(psychiatrist, AllOf(Ge(1), Le(6)));
    EXPECT_THAT(surgery, AllOf(Ge(1), Le(12)));
    EXPECT_THAT(everything, AllOf(Ge(1), Le(40)));
}

}  // namespace
}  // namespace game
