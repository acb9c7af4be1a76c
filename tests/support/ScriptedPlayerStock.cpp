/*
 * Handles packs of goods from the order on the tablet to the empty box in the bin, and also the
 * shop counter, billboards and mission rewards. OrderPack returns the box, which PickUpBox,
 * StockRack and BinBox then deal with in that order. ReachFor does the walking and aiming for both
 * picking up and binning.
 */
#include "game/player/PlayerManager.h"
#include "game/store/DailyTasksUIManager.h"
#include "game/store/GymShopManager.h"
#include "game/store/MarketingManager.h"
#include "game/store/productShopManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {

Ref<Package> ScriptedPlayer::OrderPack(StoreItem item) {
    const productShopManager& store = *productShopManager::instance;
    const auto row = FirstOf(store.items, [&](const ShopProductItem* pack) { return pack->ItemType == item; });
    OpenTablet(TabletHandler::kProducts);
    const bool bought = BuyRow(row->gameObject());
    CloseTablet();
    // Takes the newest entry as the box just ordered, so nothing else may be ordered in between.
    return bought ? store.spawnedPacks.back() : nullptr;
}

bool ScriptedPlayer::ReachFor(const Package& box, const Button& button) {
    // The box can go while the player walks, binned by the cleaner for one.
    const Ref<const Collider> shape = box.gameObject().GetComponent<Collider>();
    Wait(1);  // it may still be falling
    // Another box or a counter can be in the way, so try from all round.
    const Vec3 away = shape ? player().position() - shape->worldCenter() : Vec3(0);
    for (float turn = 0; turn < 360 && shape; turn += 60) {
        // Stands 0.8 from the box at turns of 0, 60 and so on up to 300 degrees, beginning on the
        // player's own side. Height is dropped from the direction to keep the circle level.
        WalkTo(shape->worldCenter() + Euler(0, turn, 0) * Normalized(Vec3(away.x, 0, away.z)) * 0.8f);
        LookAt(player().position() + player().forward() + kUp * 5.f);  // which puts any tool away
        if (!shape) break;
        LookAt(shape->worldCenter());
        Step();
        // The same button can show for another box, so the highlighted object must be this one.
        if (shape && ray().lastHighlightedObject == &shape->gameObject() && button.gameObject().activeInHierarchy()) {
            TapWidget(button.gameObject());
            return true;
        }
    }
    // False means the box is gone, while the throw means it is still there but no side worked.
    if (!shape) return false;
    throw std::runtime_error("the box is out of reach");
}

void ScriptedPlayer::PickUpBox(const Package& box) {
    if (ReachFor(box, *ui().PickupButton)) Wait(0.6f);
}

// Returns the number of pieces placed. It stops at the limit, when the player holds no package any
// more, or when a tap leaves the rack's count unchanged, as on a full rack.
int ScriptedPlayer::StockRack(const RackItem& rack, int most) {
    const Transform& stand = rack.transform();
    WalkTo(stand.position() + stand.forward() * 1.4f);
    LookAt(stand.position() + kUp * 1.3f);
    Step();
    int placed = 0;
    for (; placed < most && PlayerManager::instance->package; ++placed) {
        const int before = rack.itemCount;
        TapWidget(ui().PlaceButton->gameObject());
        if (rack.itemCount == before) break;
        Wait(0.2f);
    }
    return placed;
}

void ScriptedPlayer::BinBox(const Ref<Package>& box) {
    ReachFor(*box, *ui().GarbageButton);
    Until([&] { return !box; });
}

void ScriptedPlayer::OpenShopCounter() {
    const Transform& desk = GymShopManager::Instance->transform();
    WalkTo(desk.position() + desk.forward() * 1.5f);
    LookAt(desk.position() + kUp * 1.2f);
    Step();
    TapWidget(ui().interactButton->gameObject());
}

bool ScriptedPlayer::BuyBillboard(int index) {
    OpenTablet(TabletHandler::kMarketing);
    const bool bought = BuyRow(*MarketingManager::instance->Tabpurchased.at(index)->parent());
    CloseTablet();
    return bought;
}

int ScriptedPlayer::ClaimMissions() {
    OpenTablet(TabletHandler::kMissions);
    int claimed = 0;
    for (const auto& [task, row] : DailyMissionsManager::instance->dailyTasksUIManager->taskUIs) {
        // A level reached with a reward can begin a lesson, which closes the tablet.
        if (!tablet().Screens[TabletHandler::kMissions]->activeInHierarchy()) break;
        if (!row->claimBtn->gameObject().activeSelf()) continue;
        TapWidget(row->claimBtn->gameObject());
        ++claimed;
    }
    CloseTablet();
    return claimed;
}

}  // namespace game
