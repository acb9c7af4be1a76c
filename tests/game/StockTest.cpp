/*
 * Follows shop goods from the order on the tablet through the delivery truck and the box in the
 * player's hands to the racks and the shop counter, and then covers the billboards. Racks keep
 * their product and count in preferences, the counter adds up what the racks hold, and licences
 * decide which products and racks are there. Tests set savings, licences and racks before
 * OpenQuiet, and load again to see what was kept.
 */
#include "game/core/LevelUpManager.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/GymShopManager.h"
#include "game/store/ItemsManager.h"
#include "game/store/MarketingManager.h"
#include "game/store/productShopManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Stock : ScriptedPlayer {
    // Enough that no order fails for want of money unless a test lowers it, and the base from
    // which spent cash is worked out.
    static constexpr float kSavings = 100000;

    Stock() {
        Prefs::SetFloat("GymCash", kSavings);
        Prefs::SetInt("ShopLicense", 1);
    }

    static void StoreRack(int id, int item, int count) {
        Prefs::SetInt(fmt::format("rack_{}_Item", id), item);
        Prefs::SetInt(fmt::format("rack_{}_ItemQuantity", id), count);
    }
    static GymShopManager& shop() { return *GymShopManager::Instance; }
    static RackItem& Rack(int id) { return *shop().Racks.at(id); }
    static float UnitPrice(StoreItem item) { return ItemsManager::instance->GetItemData(item)->MarketPrice; }
    /// The models that stand in their slots.
    static int UnitsOn(const RackItem& rack) {
        // Counts a slot once its single model is within 0.001 of the slot's origin, so a unit
        // still on its way there is left out.
        return static_cast<int>(std::ranges::count_if(rack.slots, [](const Transform* slot) {
            return slot->children().size() == 1 && glm::length(slot->children()[0]->localPosition()) < 0.001f;
        }));
    }
    /// The stock that each visible button of the counter shows.
    static std::map<StoreItem, std::string> CounterStock() {
        // The map sorts by StoreItem, so expected lists must follow the order of that enum.
        std::map<StoreItem, std::string> shown;
        for (const productOption* option : shop().ProductsOption)
            if (Visible(option->gameObject().name)) shown[option->ItemType] = option->QuantityText->text;
        return shown;
    }
};

TEST_F(Stock, APackGoesFromTheTabletToTheRackAndIsBackAfterARestart) {
    OpenQuiet();
    const Ref<Package> box = OrderPack(StoreItem::Water);
    // A pack is charged as six units but holds twelve, as the counts below show.
    EXPECT_EQ(GymManager::Cash(), kSavings - 6 * UnitPrice(StoreItem::Water));
    EXPECT_EQ(LevelUpManager::Xp(), 0);
    EXPECT_EQ(box->NameText->text, "Water");

    PickUpBox(*box);
    EXPECT_EQ(StockRack(Rack(0), 5), 5);
    // 12 - 5 = 7. Dropping the box and picking it up again must not change what is left in it.
    EXPECT_EQ(box->QuantityText->text, "x7");
    EXPECT_TRUE(box->animator->GetBool("Open"));
    Tap("DropButton");
    PickUpBox(*box);
    EXPECT_EQ(StockRack(Rack(0)), 7);
    const int xp = LevelUpManager::Xp();
    BinBox(box);
    EXPECT_EQ(LevelUpManager::Xp(), xp + 10) << "an emptied box is binned like a bag, also from a clean meter";
    EXPECT_EQ(ui().GarbageFill->fillAmount(), 0);
    EXPECT_EQ(Prefs::GetInt("GarbagePicked_currentProgress"), 1);
    EXPECT_EQ(UnitsOn(Rack(0)), 12);
    EXPECT_EQ(TimesPlayed("placeItem"), 12);

    // The rack is rebuilt from the save, and the counter has to agree with it.
    OpenQuiet();
    OpenShopCounter();
    EXPECT_EQ(UnitsOn(Rack(0)), 12);
    EXPECT_THAT(CounterStock(), ElementsAre(Pair(StoreItem::Water, "12"), Pair(StoreItem::PreWorkout, "0")));
}

TEST_F(Stock, ARackRefusesAnotherProductUntilItIsEmptyAndAThirteenthUnit) {
    StoreRack(0, static_cast<int>(StoreItem::Water), 2);
    OpenQuiet();
    const Ref<Package> box = OrderPack(StoreItem::PreWorkout);
    PickUpBox(*box);
    // Two units of water are on the rack, so the other product is refused and the box stays full.
    EXPECT_EQ(StockRack(Rack(0)), 0);
    EXPECT_EQ(box->quantity, 12);

    // One removal more than there are units: the third finds the rack empty and must not take the
    // count below zero.
    for (int unit = 0; unit < 3; ++unit) Rack(0).RemoveItem();
    Rack(0).PlaceItem(StoreItem::PreWorkout);
    // One unit was placed directly, so eleven more make twelve. The last unit stays in the box,
    // which is why the player still holds it.
    EXPECT_EQ(StockRack(Rack(0)), 11);
    EXPECT_EQ(PlayerManager::instance->package, box);
    EXPECT_EQ(Prefs::GetInt("rack_0_Item"), static_cast<int>(StoreItem::PreWorkout));
}

TEST_F(Stock, StoredRacksAreBroughtIntoRange) {
    const struct {
        // A count above twelve is cut to a full rack and a negative one becomes 0. Items 99, -1
        // and 0 leave the rack empty whatever the count.
        int item, count, expected;
    } saves[] = {{1, 7, 7}, {1, 2000000000, 12}, {1, -3, 0}, {99, 5, 0}, {-1, 5, 0}, {0, 5, 0}};
    for (const auto& [item, count, expected] : saves) {
        StoreRack(0, item, count);
        OpenQuiet();
        Wait(1);
        EXPECT_EQ(UnitsOn(Rack(0)), expected) << item << " x " << count;
        // The corrected count is written back, not just shown.
        EXPECT_EQ(Prefs::GetInt("rack_0_ItemQuantity"), expected);
    }
}

TEST_F(Stock, APackNeedsItsLicenceAndItsPrice) {
    OpenQuiet();
    EXPECT_FALSE(OrderPack(StoreItem::Milk));
    // Half a unit of cash below the price of the pack.
    Prefs::SetFloat("GymCash", 6 * UnitPrice(StoreItem::Water) - 0.5f);
    OpenTablet(TabletHandler::kProducts);
    EXPECT_FALSE(BuyRow(Named("Water")));
    EXPECT_TRUE(Visible("NotEnoughCashError"));
    // A purchase that fails for lack of cash takes the player to the missions screen.
    EXPECT_TRUE(tablet().Screens[TabletHandler::kMissions]->activeInHierarchy());
    EXPECT_TRUE(productShopManager::instance->spawnedPacks.empty());
}

TEST_F(Stock, APackWaitsForTheShopLicenceAndSaysSo) {
    // Undoes what the constructor stored, and has to happen before the load.
    Prefs::DeleteKey("ShopLicense");
    Prefs::SetInt("ExpansionLicense", 1);
    Prefs::SetInt("ProductsLvl2License", 1);
    // High enough for the shop licence, which is bought further down.
    Prefs::SetInt("level", LicenceLevel(LicensesPrefs::ShopLicense));
    OpenQuiet();
    const auto lockOf = [](const std::string& row) -> const Text& {
        return *Named(row).GetComponent<ShopProductItem>()->lockText->gameObject().GetComponent<Text>();
    };
    // The licence for the product is there, but without the shop there is no rack for it, so
    // nothing is ordered or charged.
    EXPECT_FALSE(OrderPack(StoreItem::ProteinBar)) << "with nowhere to put it";
    EXPECT_EQ(GymManager::Cash(), kSavings);
    OpenTablet(TabletHandler::kProducts);
    Step();
    EXPECT_TRUE(lockOf("Protein Bar").gameObject().activeInHierarchy());
    EXPECT_EQ(lockOf("Protein Bar").text, "Needs the shop licence");
    CloseTablet();

    ASSERT_TRUE(BuyLicence(LicensesPrefs::ShopLicense));
    EXPECT_TRUE(OrderPack(StoreItem::ProteinBar));
    OpenTablet(TabletHandler::kProducts);
    Step();
    EXPECT_FALSE(lockOf("Protein Bar").gameObject().activeInHierarchy());
    // This lock has another cause, a missing product licence, and says so even with the shop open.
    EXPECT_EQ(lockOf("Milk").text, "Licence needed");
}

TEST_F(Stock, TheTruckWaitsUntilEveryBoxIsCollected) {
    OpenQuiet();
    const DeliveryTruck& truck = *productShopManager::instance->truck;
    // The truck stands 70 away when idle and 0 away when it delivers.
    const auto distance = [&] { return std::abs(truck.transform().localPosition().z); };
    EXPECT_EQ(distance(), 70);
    // The second box lies on the first, so it is taken first in the loop below.
    const Ref<Package> lower = OrderPack(StoreItem::Water), upper = OrderPack(StoreItem::PreWorkout);
    for (const Package* box : {upper, lower}) {
        // Longer than a delivery needs. In the second pass it also shows that the truck does not
        // leave while the lower box is still on it.
        Wait(6);
        EXPECT_EQ(distance(), 0);
        PickUpBox(*box);
        Tap("DropButton");
    }
    // One more order, while it drives off.
    WaitFor([&] { return distance() > 1; });
    OrderPack(StoreItem::Water);
    WaitFor([&] { return distance() == 0; });
}

TEST_F(Stock, ABoxDroppedOverTheEdgeOfThePlotCanBeFetchedAgain) {
    OpenQuiet();
    const Ref<Package> box = OrderPack(StoreItem::Water);
    PickUpBox(*box);
    // Close to the edge of the plot and facing outwards, so the dropped box falls over it.
    Teleport({3, 18.5f});
    LookAt({3, kFloorLevel + 1.8f, 30});
    Tap("DropButton");
    Wait(4);
    // After the fall the box must be back at floor height, where the player can reach it.
    EXPECT_NEAR(box->transform().position().y, kFloorLevel, 0.5);
    PickUpBox(*box);
    EXPECT_EQ(PlayerManager::instance->package, box);
}

TEST_F(Stock, ABoxThatGoesBeforeThePlayerGetsToItIsLeftAlone) {
    OpenQuiet();
    const Ref<Package> box = OrderPack(StoreItem::Water);
    // The box vanishes after half a second, while the player is still on the way to it.
    Destroy(&box->gameObject(), 0.5f);
    PickUpBox(*box);
    EXPECT_FALSE(PlayerManager::instance->package);
}

TEST_F(Stock, TheCounterAddsUpTheRacksAndReordersWhatHasRunOut) {
    Prefs::SetInt("ProductsLvl3License", 1);
    StoreRack(0, static_cast<int>(StoreItem::Milk), 5);
    StoreRack(2, static_cast<int>(StoreItem::Milk), 7);
    OpenQuiet();
    OpenShopCounter();
    // This rack comes with the level 2 licence, which is missing here although level 3 is held.
    EXPECT_FALSE(shop().Rack2->activeSelf());
    // Milk stands on two racks, and 5 + 7 = 12. Products that are licensed but out of stock still
    // get a button, with "0".
    EXPECT_THAT(CounterStock(), ElementsAre(Pair(StoreItem::Water, "0"), Pair(StoreItem::PreWorkout, "0"),
                                            Pair(StoreItem::PowderYellow, "0"), Pair(StoreItem::Milk, "12")));
    Tap("Option Milk");
    Tap("DiscardCustomer");
    // A product was chosen but the customer was sent away, so nothing is paid.
    EXPECT_EQ(GymManager::Cash(), kSavings);
    Tap("LeaveShopCounter");
    EXPECT_EQ(Camera::Current(), ui().FpsCam);
    EXPECT_TRUE(Visible("JoystickBase") && Visible("TabletButton") && Visible("pauseButton"));

    Tap("interactButton");
    // With no water in stock the button does not sell: it plays the error sound and opens the
    // tablet at the products.
    Tap("Option Water");
    EXPECT_TRUE(tablet().Screens[TabletHandler::kProducts]->activeInHierarchy());
    EXPECT_EQ(TimesPlayed("error"), 1);
    EXPECT_TRUE(OrderPack(StoreItem::Water));
    EXPECT_EQ(Camera::Current(), ui().FpsCam);
}

TEST_F(Stock, TheNextLicenceBringsARackThatTakesStockAtOnceAndTheirButtons) {
    Prefs::SetInt("level", LicenceLevel(LicensesPrefs::ProductsLvl2License));
    OpenQuiet();
    OpenShopCounter();
    EXPECT_THAT(CounterStock(), ElementsAre(Pair(StoreItem::Water, "0"), Pair(StoreItem::PreWorkout, "0")));
    Tap("LeaveShopCounter");

    ASSERT_TRUE(BuyLicence(LicensesPrefs::ProductsLvl2License));
    EXPECT_TRUE(shop().Rack2->activeSelf());
    const Ref<Package> box = OrderPack(StoreItem::ProteinBar);
    PickUpBox(*box);
    // The rack takes stock in the same session, without a reload after the licence was bought.
    EXPECT_EQ(StockRack(Rack(1), 3), 3);
    Tap("DropButton");
    OpenShopCounter();
    EXPECT_THAT(CounterStock(), ElementsAre(Pair(StoreItem::Water, "0"), Pair(StoreItem::PreWorkout, "0"),
                                            Pair(StoreItem::ProteinBar, "3"), Pair(StoreItem::PowderGreen, "0")));
    // Owning the licence is enough, so the rack's own purchase key stays at 0.
    EXPECT_EQ(Prefs::GetInt("rack_purchased_1"), 0) << "no purchase of its own";
}

struct Billboards : Stock {
    static MarketingManager& marketing() { return *MarketingManager::instance; }
    /// Empty while nothing is advertised there.
    static Sprite LogoOn(int billboard) {
        const GameObject& logo = *marketing().billBoardAd.at(billboard)->FindChild("AdvertLogo");
        // Asks the whole hierarchy, so a logo under a hidden parent counts as not shown and gives
        // null.
        return logo.activeInHierarchy() ? logo.GetComponent<Renderer>()->sharedMaterial->texture : nullptr;
    }
};

TEST_F(Billboards, ArePaidForOnceAndShowTheChosenLogo) {
    OpenQuiet();
    EXPECT_TRUE(BuyBillboard(1));
    // A new billboard starts with the first logo. Choosing another one changes the board that is
    // already up.
    EXPECT_EQ(LogoOn(1), ui().logoSprites[0]);
    ui().selectLogo(2);
    EXPECT_EQ(LogoOn(1), ui().logoSprites[2]);

    OpenQuiet();
    EXPECT_EQ(LogoOn(1), ui().logoSprites[2]);
    // The chosen logo comes back only on the billboard that was bought.
    EXPECT_FALSE(LogoOn(0) || LogoOn(2));
    EXPECT_FALSE(BuyBillboard(1));
    // Paying directly for a billboard that is already owned must not take the price again.
    marketing().PayWithCash(1);
    EXPECT_EQ(GymManager::Cash(), kSavings - static_cast<float>(marketing().billBoardPrices[1]));
    EXPECT_EQ(Prefs::GetInt("BillBoardStatus1"), 1);
}

TEST_F(Billboards, NeedTheirPrice) {
    OpenQuiet();
    // Set after the load, because the price is read from the running marketing manager. One below
    // it must be refused.
    Prefs::SetFloat("GymCash", static_cast<float>(marketing().billBoardPrices[0]) - 1);
    EXPECT_FALSE(BuyBillboard(0));
    EXPECT_FALSE(LogoOn(0));
}

}  // namespace
}  // namespace game
