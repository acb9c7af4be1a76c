/*
 * Takes pictures of ordering and stocking goods, of billboards, and of missions and achievements.
 * The fixture gives the player money, a level and licences before the game opens, and a test adds
 * or removes saved values before its own OpenQuiet. From there the scripted player buys, carries
 * and opens screens, with a Shoot at the moments of interest.
 */
#include "game/store/AchievementManager.h"
#include "game/store/DailyMissionsManager.h"
#include "game/store/GymShopManager.h"
#include "game/store/Package.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct StockScreenshots : ScriptedPlayer, Screen {
    // GoogleTest builds a new fixture for each test, so these values are in place before the body
    // runs and the body can still override them, as PacksBeforeTheShop does with the shop licence.
    StockScreenshots() {
        Prefs::SetFloat("GymCash", 20000);
        Prefs::SetFloat("Time", 11);
        Prefs::SetInt("level", 10);
        for (const char* licence : {"ShopLicense", "ProductsLvl2License"}) Prefs::SetInt(licence, 1);
    }
};

TEST_F(StockScreenshots, FromTheOrderToTheCounter) {
    OpenQuiet();
    OpenTablet(TabletHandler::kProducts);
    Shoot("products");
    const Ref<Package> box = OrderPack(StoreItem::Water);
    WalkTo({4.6f, 1.1f, 10});
    LookAt({6.5f, 2.2f, 14});
    Shoot("delivery");

    Prefs::SetInt("ProductsLvl3License", 1);
    const GymShopManager& shop = *GymShopManager::Instance;
    Show(shop.Rack3);
    // Racks 1 and 2 are filled directly, while rack 0 is left for the player to stock from the
    // box.
    for (int unit = 0; unit < 10; ++unit) {
        shop.Racks[1]->PlaceItem(StoreItem::PowderGreen);
        shop.Racks[2]->PlaceItem(StoreItem::Milk);
    }
    PickUpBox(*box);
    // Stocking is split into two calls so that the picture falls between them, 0.15 seconds after
    // the first.
    StockRack(*shop.Racks[0], 9);
    Wait(0.15f);
    Shoot("stocking");
    StockRack(*shop.Racks[0]);
    OpenShopCounter();
    Shoot("shop-counter");
}

TEST_F(StockScreenshots, PacksBeforeTheShop) {
    Prefs::DeleteKey("ShopLicense");
    OpenQuiet();
    OpenTablet(TabletHandler::kProducts);
    Shoot("products-without-shop");
}

TEST_F(StockScreenshots, Billboards) {
    Prefs::SetInt("Logo", 1);
    OpenQuiet();
    BuyBillboard(0);
    BuyBillboard(2);
    OpenTablet(TabletHandler::kMarketing);
    Shoot("marketing");
    CloseTablet();
    Teleport({0, 10});
    LookAt({0, 7, 30});
    Wait(2);
    Shoot("billboards");
}

TEST_F(StockScreenshots, MissionsAndAchievements) {
    Prefs::SetInt("DirtCleaned_currentLevel", 1);
    Prefs::SetInt("DirtCleaned_currentProgress", 62);
    Prefs::SetInt("CustomerAttended_currentLevel", 3);
    Prefs::SetInt("GarbagePicked_currentLevel", 2);
    OpenQuiet();
    DailyMissionsManager& missions = *DailyMissionsManager::instance;
    // The task is taken by reference because AddProgress changes it through the manager: a copy
    // would never become completed and the loop would not end.
    const auto finish = [&](const DailyTask& task) {
        while (!task.IsCompleted) missions.AddProgress(task.TaskType);
    };
    finish(missions.dailyTasks[0]);
    ClaimMissions();
    finish(missions.dailyTasks[1]);
    // The three tasks now differ: the first is finished and claimed, the second finished but
    // unclaimed, the third has had a single call of progress.
    missions.AddProgress(missions.dailyTasks[2].TaskType);
    Shoot("missions-dot");
    OpenTablet(TabletHandler::kMissions);
    Shoot("missions");
    ui().openAchievements(true);
    Step();
    Shoot("achievements");
}

}  // namespace
}  // namespace game
