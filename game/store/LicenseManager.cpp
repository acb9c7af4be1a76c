/*
 * Carries a licence from the click on its row to its effect in the scene. Purchase checks for the
 * expansion and opens the panel, PayWithCash takes the money, and Purchased stores the flag,
 * refreshes the tablet and reveals what was bought. The stored flag is the only record of
 * ownership that the rows and the machine store consult, so it is written before they are
 * refreshed.
 */
#include "game/store/LicenseManager.h"

#include "engine/anim/Timeline.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/player/GarbageHandler.h"
#include "game/store/GymShopManager.h"
#include "game/store/TabletHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using enum LicensesPrefs;

void UncoverExpansionMess() {
    const GymManager& gym = *GymManager::instance;
    GarbageHandler& mess = *GarbageHandler::Instance;
    Show(gym.ExpansionGarbage);
    // Appended, so the mess already on the handler's lists stays there.
    std::ranges::copy(gym.expansionDirts, std::back_inserter(mess.dirts));
    std::ranges::copy(gym.expansionSmells, std::back_inserter(mess.smells));
    std::ranges::copy(gym.expansionTrash, std::back_inserter(mess.garbages));
    mess.AddGarbage(0.55f);
    mess.areas.push_back(mess.ExpansionArea);
}

}  // namespace

LicenseItem* LicenseManager::GetLicenseItemData(LicensesPrefs pref) const {
    return FirstOf(items, [pref](const LicenseItem* item) { return item->PurchasePref == pref; });
}

void LicenseManager::SetupItems() {
    TutorialManager& tutorial = *TutorialManager::instance;
    for (const LicenseItem* item : items) {
        item->Setup();
        Event<>& click = item->Button->onClick;
        // Without this, every further run would add one more Purchase to the same click.
        click.RemoveAllListeners();
        // The step is tested when the rows are bound, not when the button is pressed, so the rows
        // must be set up again once the tutorial reaches step 3.
        if (item->PurchasePref == MachinesLvl2License && tutorial.LicenceStep == 3)
            click.Add([&tutorial] { tutorial.LicenseTutorial(); });
        click.Add([this, item] { Purchase(*item); });
    }
}

void LicenseManager::Purchase(const LicenseItem& item) {
    UIManager& ui = *UIManager::instance;
    const LicensesPrefs licence = item.PurchasePref;
    // These three need the expansion to be owned first. The other licences go straight to the
    // purchase panel.
    const bool needsRoom = licence == MachinesLvl3License || licence == ShopLicense || licence == SwimingPoolLicense;
    if (needsRoom && !IsLicensePurchased(ExpansionLicense))
        StartCoroutine(ui.ShowError("Expantion License Needed!"));
    else
        ui.OpenPurchasePanel(
            item.gameObject().name, item.Price, [this, &item] { PayWithCash(item); }, nullptr);
}

void LicenseManager::PayWithCash(const LicenseItem& item) {
    // Cash equal to the price is enough: 500 buys a licence at 500 and leaves 0.
    if (GymManager::Cash() < item.Price) {
        StartCoroutine(UIManager::instance->ShowCashError());
        return;
    }
    GymManager::SetCash(GymManager::Cash() - item.Price);
    Purchased(item);
}

void LicenseManager::Purchased(const LicenseItem& item) {
    const GymManager& gym = *GymManager::instance;
    // Stored ahead of the refresh, so that whatever asks IsLicensePurchased from here on gets the
    // new answer.
    Prefs::SetInt(ToString(item.PurchasePref), 1);
    TabletHandler::Instance->SetupAllTabItems();
    UIManager::instance->ClosePurchasePanel();
    switch (item.PurchasePref) {
        case ExpansionLicense:
            UncoverExpansionMess();
            return OpenWing(*gym.GymWall, *gym.GymExpansionTimeline);
        case SwimingPoolLicense:
            // The pool has no row in the machine store, so its machines become purchased here,
            // along with the licence.
            for (HospitalRoom* machine : gym.Machines)
                if (machine->type == RoomType::SwimingPool) machine->OnPurchased();
            return OpenWing(*gym.PoolWall, *gym.PoolExpansionTimeline);
        case ShopLicense:
            Hide(gym.ProteinShopCanvas);
            return Show(gym.ProteinShopThings);
        case ProductsLvl2License:
            return Show(GymShopManager::Instance->Rack2);
        case ProductsLvl3License:
            return Show(GymShopManager::Instance->Rack3);
        // Other licences change nothing in the scene at this point. Their stored flag is enough,
        // as when ShopManager::checkLicense reads it for a machine's row.
        default:
            break;
    }
}

void LicenseManager::OpenWing(GameObject& wall, GameObject& timeline) {
    TabletHandler::Instance->CloseTablet();
    Hide(&wall);
    Show(&timeline);
    // Takes the length from the timeline itself, so each wing can have its own.
    StartCoroutine(GymManager::Level3Anim(timeline.GetComponent<Timeline>()->duration));
}

}  // namespace game
