/*
 * Photographs the hospital as it grows: the tablet's pages with a licence refused and one offered,
 * the room cards and reports, and the wings that licences open. OpenAt writes level, cash and day
 * to the prefs and only then opens the hospital, so a test adds its own prefs before calling it.
 * The pictures depend on timed waits after each action.
 */
#include "game/core/LevelUpManager.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/LicenseManager.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct GrowthShots : ScriptedPlayer, Screen {
    void OpenAt(int level, float cash) {
        Prefs::SetInt("level", level);
        Prefs::SetFloat("GymCash", cash);
        Prefs::SetInt("Day", 4);
        OpenQuiet();
        Wait(5);
    }
    static const GameObject& RowOf(LicensesPrefs licence) {
        return LicenseManager::instance->GetLicenseItemData(licence)->gameObject();
    }
};

TEST_F(GrowthShots, TheTablet) {
    Prefs::SetInt("MachinesLvl2License", 1);
    Prefs::SetInt("MassageChair_purchased_0", 1);
    OpenAt(5, 450);
    OpenTablet(TabletHandler::kMachines);
    Shoot("tablet-machines");
    OpenTablet(TabletHandler::kBills);
    Shoot("tablet-bills");
    OpenTablet(TabletHandler::kLicences);
    Shoot("tablet-licences");
    // With 450 in cash at level 5, this row gives the refusal and the Workers row below gives the
    // offer, so changing OpenAt's numbers can swap the pictures.
    TapWidget(RowOf(LicensesPrefs::ShopLicense));
    Shoot("tablet-refusal");
    Wait(2);
    TapWidget(RowOf(LicensesPrefs::WorkersLicense));
    Shoot("tablet-offer");
}

TEST_F(GrowthShots, CardsAndReports) {
    OpenAt(2, 450);
    Queue("Fever.Head.Ada");
    OpenRegister();
    Wait(0.5f);
    Shoot("room-cards");
    Tap("ClinicButton");
    Tap("LeaveCounter");
    LevelUpManager::instance->AddXp(50);
    // The panel does not come up at once, so the picture waits for it.
    WaitFor([] { return Visible("levelUpPanel"); });
    Shoot("level-report");
    DismissReports();
    gym().DayEnded();
    Wait(3);
    Tap("EndDayBtn");
    Step();
    Shoot("day-report");
}

TEST_F(GrowthShots, TheWingsOpen) {
    OpenAt(14, 1e5f);
    const auto open = [&](const std::string& name, LicensesPrefs licence) {
        OpenTablet(TabletHandler::kLicences);
        BuyRow(RowOf(licence));
        // The two waits pick moments of one sequence: the ribbon 1.35 seconds after the purchase,
        // the flight 2.7 seconds later, about 4.05 in all.
        Wait(1.35f);
        Shoot(name + "-ribbon");
        Wait(2.7f);
        Shoot(name + "-flight");
        CloseTablet();
    };
    open("expansion", LicensesPrefs::ExpansionLicense);
    open("pool", LicensesPrefs::SwimingPoolLicense);
    BuyLicence(LicensesPrefs::MachinesLvl3License);
    BuyMachine(Room(RoomType::LatPulldown));
    BuyMachine(Room(RoomType::Bicycle, 1));
    Teleport({-12.4f, 1.5f});
    LookAt({-18, kFloorLevel + 1.2f, 0.5f});
    Shoot("expansion");
    Teleport({12.6f, 1.2f});
    LookAt({18, kFloorLevel + 1.1f, -0.4f});
    Shoot("pool");
}

}  // namespace
}  // namespace game
