#include <cstdlib>
#include <deque>
#include <random>

#include <fmt/ranges.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/core/RoomPurchase.h"
#include "game/player/GarbageHandler.h"
#include "game/player/PlayerManager.h"
#include "game/store/GymShopManager.h"
#include "game/store/ShopManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

/// The seeds that CI plays; set NEVER_STUCK_SEEDS=first-last to play more.
std::vector<uint32_t> Seeds() {
    uint32_t first = 1, last = 4;
    if (const char* range = std::getenv("NEVER_STUCK_SEEDS")) std::sscanf(range, "%u-%u", &first, &last);
    std::vector<uint32_t> seeds;
    for (uint32_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return seeds;
}

/// Buttons that would end the program, not the play.
bool Quits(const GameObject& object) {
    return object.name == "ExitBtn";
}

/// What the player has yet to learn when the random play begins.
enum class Lesson { None, Shop, Licence };

/// A player who presses whatever is offered, in a hospital that owns everything (but what a lesson is about to teach),
/// and then one who knows the game.
struct NeverStuck : ScriptedPlayer, testing::WithParamInterface<std::tuple<uint32_t, Lesson>> {
    NeverStuck() : chance(std::get<0>(GetParam())) {
        engine.reset();
        engine.emplace(clock, EngineOptions{.seed = std::get<0>(GetParam())});
        Prefs::SetInt("MartTutorial", 1);
        Prefs::SetInt("ShopTut", lesson == Lesson::Shop ? 0 : 1);
        Prefs::SetFloat("GymCash", 5000);
        Open();
        OwnEverything();
        engine->LoadScene("Brevanor");
        Step();
        for (const RoomPurchase* card : counter().membershipButtons)
            EXPECT_TRUE(card->unlockedObj->activeSelf()) << "card " << card->id << " sells its room again";
        if (lesson == Lesson::Licence) {
            // Half-way: the licences are shown, and the lesson waits for the first of them.
            tutorial().LicenseTutorial();
            OpenTablet(TabletHandler::kMachines);
            TapWidget(tutorial().LicenseButton->gameObject());
        }
    }

    /// What the save of a player who has bought everything holds: each purchase's keys, and the level they need.
    void OwnEverything() {
        Prefs::SetInt("level", LicenceLevel(LicensesPrefs::SwimingPoolLicense));
        const auto taught = [this](const HospitalRoom& room) {
            if (lesson == Lesson::Licence) return room.License == kTaughtLicence;
            // The shop lesson sells the first machine of the store.
            return lesson == Lesson::Shop && &room == FirstOf(gym().Machines, [](const HospitalRoom* machine) {
                       return !machine->isRoom && machine->type != RoomType::SwimingPool;
                   });
        };
        for (const HospitalRoom* room : gym().Machines)
            if (!taught(*room)) Prefs::SetInt(room->purchasedPref, 1);
        // A room bought at reception is stored under its card too.
        for (const RoomPurchase* card : counter().membershipButtons) {
            Prefs::SetInt("Room" + card->id, 1);
            Prefs::SetInt("RoomPur" + card->id, 1);
        }
        RoomPurchase::Tut = 1;
        for (int licence = 1; licence <= static_cast<int>(LicensesPrefs::ExpansionLicense); ++licence)
            if (lesson != Lesson::Licence || licence != static_cast<int>(kTaughtLicence))
                Prefs::SetInt(ToString(static_cast<LicensesPrefs>(licence)), 1);
        for (const char* worker : {"Cleaner_Hired", "Mechanic_Hired"}) Prefs::SetInt(worker, 1);
    }

    /// Whether a lesson keeps the tablet up until the player does what it points at.
    bool LessonHoldsTheTablet() const {
        return InHospital() && tablet().Tablet->activeSelf() && !tablet().closeButton->interactable;
    }

    int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(chance); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(chance); }

    /// The buttons a player could press now.
    static std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const Canvas::Item& item : Canvas::VisibleGraphics()) {
            const GameObject& object = item.graphic->gameObject();
            const Button* button = object.GetComponent<Button>();
            if (item.alpha > 0 && button && button->interactable && !Quits(object)) names.push_back(object.name);
        }
        return names;
    }

    bool InHospital() const { return SceneManager::activeScene() == "Brevanor" && GymManager::instance; }

    /// Whether a finger on that widget would press it, and not a panel over it.
    static bool Reachable(std::string_view name) {
        if (!GameObject::Find(name) || !Visible(name)) return false;
        if (const Button* button = Named(name).GetComponent<Button>(); button && !button->interactable) return false;
        const GameObject* widget = EventSystem::WidgetAt(CenterOf(name));
        for (const Transform* at = widget ? &widget->transform() : nullptr; at; at = at->parent())
            if (&at->gameObject() == &Named(name)) return true;
        return false;
    }
    static bool CanWalk() { return Reachable("JoystickBase"); }

    void PlayAtRandom(float seconds) {
        const double end = Time::realtimeSinceStartup() + seconds;
        while (Time::realtimeSinceStartup() < end) {
            const std::vector<std::string> offered = Offered();
            switch (Roll(8)) {
                case 0:
                case 1:
                    if (!offered.empty()) {
                        const std::string& name = offered[Roll(static_cast<int>(offered.size()))];
                        const float seconds = Between(0, 1.5f);
                        Log(fmt::format("hold {} {:.1f} s", name, seconds));
                        Hold(name, seconds);
                    }
                    break;
                case 2:
                    if (InHospital() && Visible("JoystickBase")) {
                        Log("walk");
                        Press("JoystickBase", 8);
                        DragBy({Between(-100, 100), Between(-100, 100)}, 8);
                        Wait(Between(0.2f, 2));
                        Release(8);
                    }
                    break;
                case 3:
                    Press(Vec2(Application::screenSize()) / 2.f, 7);
                    DragBy({Between(-400, 400), Between(-200, 200)}, 7);
                    Release(7, Roll(4) ? TouchPhase::Ended : TouchPhase::Canceled);
                    break;
                case 4:
                    GoSomewhere();
                    break;
                case 5: {
                    const Key keys[] = {Key::W, Key::A, Key::S, Key::D, Key::C, Key::Space, Key::Shift};
                    const Key key = keys[Roll(std::size(keys))];
                    SetKey(key, true);
                    Wait(Between(0, 1));
                    SetKey(key, false);
                    break;
                }
                default:
                    Wait(Between(0, 3));
            }
        }
    }

    /// Walks up to something that offers an action: a patient, a counter, a machine, mess.
    void GoSomewhere() {
        if (!InHospital() || !Visible("JoystickBase")) return;
        // One kind of thing first, so that the two counters come up as often as the many machines.
        std::vector<std::vector<Vec3>> kinds(4);
        kinds[0].push_back(counter().transform().position());
        for (const Patient* patient : gym().CustomersSpawned) kinds[1].push_back(patient->transform().position());
        for (const HospitalRoom* room : gym().PurchasedMachines) kinds[2].push_back(room->transform().position());
        for (const Ref<GameObject>& piece : GarbageHandler::Instance->Pieces())
            kinds[3].push_back(piece->transform().position());
        std::erase_if(kinds, [](const std::vector<Vec3>& places) { return places.empty(); });
        const GymShopManager& shop = *GymShopManager::Instance;
        if (shop.gameObject().activeInHierarchy() && Roll(static_cast<int>(kinds.size()) + 1) == 0) {
            // The shop counter is served from the front only.
            const Transform& desk = shop.transform();
            return Reach(desk.position() + desk.forward() * 1.5f, desk.position() + kUp * 1.2f);
        }
        const std::vector<Vec3>& places = kinds[Roll(static_cast<int>(kinds.size()))];
        const Vec3 place = places[Roll(static_cast<int>(places.size()))];
        Reach(place - glm::normalize(place - player().position()) * 1.2f, place + kUp * Between(0.3f, 1.5f));
    }

    /// Walks towards a spot, as far as it goes, and looks at something.
    void Reach(Vec3 stand, Vec3 look) {
        try {
            WalkTo(stand);
        } catch (const std::runtime_error&) {
            // A random player gives up where a wall or a patient is in the way.
        }
        LookAt(look);
    }

    /// What a player who knows the game presses to get back to walking about.
    void BackToThePlayView() {
        static const char* const kWayOut[] = {
            "CloseLevelUpScreen", "CloseDayScreen", "ClosePurchasePanel", "CloseAchievements", "CloseRateUs",
            "CloseSprintAdPanel", "CustomDoneBtn",  "CloseTablet",        "LeaveCounter",      "LeaveShopCounter",
            "exitButton",         "Resume",         "PaintDone",          "ChristmasOff",      "NamingDone",
            "LanguageDone",       "PlayBtn"};
        for (int attempt = 0; attempt < 60; ++attempt) {
            for (const int finger : {0, 7, 8}) Release(finger, TouchPhase::Canceled);
            if (InHospital() && CanWalk() && Visible("pauseButton") && Time::timeScale() > 0) return;
            const char* const* wayOut = std::ranges::find_if(kWayOut, Reachable);
            if (wayOut != std::end(kWayOut)) {
                Tap(*wayOut);
            } else if (LessonHoldsTheTablet()) {
                // The shop lesson's finger is on the first machine of the store; its offer can then be closed.
                OpenTablet(TabletHandler::kMachines);
                TapWidget(*ShopManager::instance->shopItems.front());
            } else if (InHospital() && Reachable("pauseButton") && !Visible("JoystickBase")) {
                // A joystick that only shows under the finger is put back where it can be seen. An open choice of
                // joystick may cover the defaults; picking its first entry does as well.
                for (const char* button : {"pauseButton", "DefaultSettings", "JoystickMode 0", "Resume"}) {
                    Wait(0.5f);
                    if (Reachable(button)) Tap(button);
                }
            }
            Wait(0.5f);
        }
        FAIL() << "no way back to the play view; offered: " << fmt::format("{}", fmt::join(Offered(), ", "));
    }

    void EmptyHands() {
        PlayerManager& hands = *PlayerManager::instance;
        if (hands.package && Visible("ThrowButton")) Tap("ThrowButton");
        if (hands.EquipedTool != ToolsType::Hands) LookAt(player().position() + kUp * 30.f);
        Until([&] { return !hands.HoldingSomthing; });
    }

    /// Cures, registers and cleans until the day is over and everyone has gone.
    void FinishTheDay() {
        while (!gym().GymTimeEnded || !gym().CustomersSpawned.empty()) {
            Step();
            ASSERT_LT(Time::realtimeSinceStartup(), deadline)
                << "the day does not end at " << TimeManager::TimeOfDay() << " h, time scale " << Time::timeScale();
            if (const Ref<Patient> patient = NextToTreat()) {
                Treat(patient);
            } else if (!counter().CustomerQueue.empty()) {
                WorkTheRegister();
            } else {
                Until(
                    [] { return NextToTreat() || !counter().CustomerQueue.empty() || gym().CustomersSpawned.empty(); });
                if (gym().CustomersSpawned.empty() && !gym().GymTimeEnded) Wait(5);
            }
        }
        CleanUpEverything();
    }

    /// What a failure needs to be played again: the seed is in the test's name.
    void TearDown() override {
        if (!HasFailure()) return;
        fmt::print("the last random actions, at real seconds:\n  {}\n", fmt::join(actions, "\n  "));
        if (InHospital())
            fmt::print("at {:.1f} h with {} patients; offered: {}\n", TimeManager::TimeOfDay(),
                       gym().CustomersSpawned.size(), fmt::join(Offered(), ", "));
    }

    void Log(std::string action) {
        if (actions.size() == 40) actions.pop_front();
        const Vec3 at = InHospital() ? player().position() : Vec3(0);
        actions.push_back(fmt::format("{:.1f} {} (from {:.1f}, {:.1f})", Time::realtimeSinceStartup(),
                                      std::move(action), at.x, at.z));
    }

    static constexpr LicensesPrefs kTaughtLicence = LicensesPrefs::MachinesLvl2License;
    const Lesson lesson = std::get<1>(GetParam());
    std::mt19937 chance;
    std::deque<std::string> actions;
    double deadline = 0;
};

TEST_P(NeverStuck, AfterRandomPlayTheCompetentPlayerCanFinishTheDay) {
    PlayAtRandom(90);
    BackToThePlayView();
    EmptyHands();
    deadline = Time::realtimeSinceStartup() + 600;
    FinishTheDay();
    EmptyHands();
    EXPECT_EQ(GarbageHandler::Instance->Pieces().size(), 0);
    for (const HospitalRoom* room : gym().Machines) EXPECT_FALSE(room->isOccupied) << ToString(room->type);
    EXPECT_FALSE(PlayerManager::instance->HoldingSomthing);

    const int day = Prefs::GetInt("Day", 1);
    Until([] { return Visible("EndDayBtn"); });
    Tap("EndDayBtn");
    Until([] { return Visible("CloseDayScreen"); });
    Tap("CloseDayScreen");
    const float hour = TimeManager::TimeOfDay();
    Wait(5);
    EXPECT_EQ(Prefs::GetInt("Day"), day + 1);
    EXPECT_GT(TimeManager::TimeOfDay(), hour) << "the clock stands still";
}

std::string NameOf(const testing::TestParamInfo<NeverStuck::ParamType>& info) {
    static const char* const kNames[] = {"AllLearnt", "ShopLesson", "LicenceLesson"};
    const auto [seed, lesson] = info.param;
    return fmt::format("{}_{}", seed, kNames[static_cast<int>(lesson)]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NeverStuck,
                         testing::Combine(testing::ValuesIn(Seeds()),
                                          testing::Values(Lesson::None, Lesson::Shop, Lesson::Licence)),
                         NameOf);

}  // namespace
}  // namespace game
