/*
 * Runs two lessons on the tablet, buying the first store item and buying the first licence, as
 * step machines driven by button clicks. A step points a finger, sets the banner and hooks the
 * button whose click leads on; the handler then enters the same step function again. The shop
 * lesson keeps its place in `shopTutorial` and the licence lesson in `LicenceStep`. Both hook the
 * tablet button, so the shop lesson puts off its start while the licence lesson runs, and
 * `LevelUpClosed` starts no licence lesson while the shop lesson waits for a click.
 */
#include "game/core/CashCounterManager.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/core/LevelUpManager.h"
#include "game/services/Custom_Analytics.h"
#include "game/store/LicenseManager.h"
#include "game/store/ShopManager.h"
#include "game/store/TabletHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

/// Whether the player is in the play view with nothing over it: no register, surgery, panel or report.
bool PlayViewIsFree() {
    const UIManager& ui = *UIManager::instance;
    return ui.WalkingControls->activeInHierarchy() && !ui.PausePanel->activeSelf() && !ui.levelUpPanel->activeSelf() &&
           !ui.DayEndPanel->activeSelf() && !TabletHandler::Instance->Tablet->activeSelf();
}

// The token is reset even when there is no button, because `SideTutorialRunning` reads the shop
// tokens as state: one left behind would keep that lesson running. A second call does nothing.
void Unhook(Button* button, std::optional<Token>& hook) {
    if (button && hook) button->onClick.Remove(*hook);
    hook.reset();
}

}  // namespace

// Null when the list is empty, its first entry is null, or that entry has no ShopItem, so callers
// must check.
ShopItem* TutorialManager::FirstStoreItem() const {
    const auto& rows = ShopManager::instance->shopItems;
    return rows.empty() || !rows.front() ? nullptr : rows.front()->GetComponent<ShopItem>();
}

Button* TutorialManager::FirstStoreRow() const {
    const ShopItem* item = FirstStoreItem();
    return item ? item->button.get() : nullptr;
}

Button* TutorialManager::FirstLicenceRow() const {
    const auto& items = LicenseManager::instance->items;
    return items.empty() || !items.front() ? nullptr : items.front()->Button.get();
}

// `shopTutorial` cannot answer this: it is 0 both before the lesson and while the tablet is
// awaited, and already 10 while the purchase is pending. The tokens and `shopBuyArmed_` tell these
// apart. `LicenceStep` counts the steps begun, so 1 to 3 means a click is awaited and 4 that the
// last step has run.
bool TutorialManager::SideTutorialRunning() const {
    return tabletClickAction || itemClickAction || shopBuyArmed_ || (LicenceStep > 0 && LicenceStep < 4);
}

void TutorialManager::SetCrosses(bool interactable) {
    for (Button* cross : {cross1, cross2})
        if (cross) cross->interactable = interactable;
}

void TutorialManager::RunShopTutorial() {
    UIManager& ui = *UIManager::instance;
    switch (shopTutorial) {
        case 0:
            // Over a register, a surgery or a panel the hints would point at nothing: wait until the player is back.
            if (!tabletClickAction && (!PlayViewIsFree() || (LicenceStep > 0 && LicenceStep < 4))) {
                // Nothing is shown or hooked yet, so the retry meets the same step 0. Once the
                // tablet hook exists, a repeated call skips this wait and only shows the hints
                // again.
                Invoke("RunShopTutorial", 1);
                return;
            }
            Show(ui.TabletButton);
            ui.TabletButton->interactable = true;
            Show(TabFinger);
            HandleObjective("Open Tablet");
            if (!tabletClickAction) tabletClickAction = ui.TabletButton->onClick.Add(this, [this] { OnShopTablet(); });
            break;
        case 1: {
            Custom_Analytics::TutorialComplete(13, "OpenTablet_Shop");
            Custom_Analytics::TutorialStart(14, "BuyChair");
            Hide(TabFinger);
            Button* first = FirstStoreRow();
            // A row that is bought, or not yet made, cannot be picked: there is nothing to teach.
            if (!first || !first->interactable) {
                // The banner is cleared here because `EndShopTutorial(true)` leaves it alone.
                HandleObjective("");
                return EndShopTutorial(true);
            }
            itemFinger->transform().SetParent(&first->transform(), false);
            Show(itemFinger);
            HandleObjective("Buy waitingarea for patients");
            // The tablet hook stays during this step, so another click on the tablet button runs
            // it again; the check keeps the row at one hook.
            if (!itemClickAction) itemClickAction = first->onClick.Add(this, [this] { OnShopRow(); });
            break;
        }
        case 2:
            // Set before the purchase is made, so further calls fall through to the default case.
            // From here `shopBuyArmed_` alone keeps the lesson alive.
            shopTutorial = 10;
            Hide(itemFinger);
            Hide(TabFinger);
            // This token is not kept; `OnShopBuy` checks `shopBuyArmed_` instead, so a click after
            // the lesson has ended counts for nothing.
            ui.PurchaseBtn->onClick.Add(this, [this] { OnShopBuy(); });
            shopBuyArmed_ = true;
            HandleObjective("");
            Unhook(ui.TabletButton, tabletClickAction);
            Unhook(FirstStoreRow(), itemClickAction);
            break;
        default:
            break;
    }
}

void TutorialManager::OnShopTablet() {
    Custom_Analytics::TutorialStart(13, "OpenTablet_Shop");
    // The tablet that the lesson opened stays up until its row is picked; any other way in keeps its close button.
    SetCrosses(false);
    shopTutorial = 1;
    RunShopTutorial();
}

void TutorialManager::OnShopRow() {
    shopTutorial = 2;
    Hide(itemFinger);
    Show(PurchaseFinger);
    RunShopTutorial();
}

void TutorialManager::OnShopBuy() {
    if (!shopBuyArmed_) return;
    EndShopTutorial(true);
}

// Clears the fingers and hooks of every step, whichever one the lesson had reached. Without
// `done`, "ShopTut" stays unwritten and no completion is reported.
void TutorialManager::EndShopTutorial(bool done) {
    shopTutorial = 10;
    shopBuyArmed_ = false;
    Hide(PurchaseFinger);
    Hide(itemFinger);
    Hide(TabFinger);
    SetCrosses(true);
    Unhook(UIManager::instance->TabletButton, tabletClickAction);
    Unhook(FirstStoreRow(), itemClickAction);
    if (!done) return HandleObjective("");
    Prefs::SetInt("ShopTut", 1);
    Custom_Analytics::TutorialComplete(14, "BuyChair");
    Custom_Analytics::TutorialStart(15, "TutorialComplete");
    Custom_Analytics::TutorialComplete(15, "TutorialComplete");
}

// Ends the lesson when the buy click did not. If the panel closes, `offered` is null and
// `isPurchased` decides: a bought item stores the lesson as done, an unbought one does not.
void TutorialManager::WatchShopOffer() {
    if (!shopBuyArmed_) return;
    const UIManager& ui = *UIManager::instance;
    const ShopItem* first = FirstStoreItem();
    const HospitalRoom* offered = ui.PurchasePanel->activeSelf() ? ui.tempMach.get() : nullptr;
    const HospitalRoom* taught = first ? first->machine.get() : nullptr;
    // The offer was closed, or another took its place, and with it the buy button's hook.
    if (!offered || offered != taught) EndShopTutorial(taught && taught->isPurchased);
}

void TutorialManager::LevelUpClosed() {
    const LicenseItem* licence = LicenseManager::instance->GetLicenseItemData(LicensesPrefs::MachinesLvl2License);
    if (!licence || LicenceStep != 0 || GymManager::instance->IsTutorial || SideTutorialRunning()) return;
    // Only the level just below the unlocking one passes: with `levelToUnlock` at 5, level 4
    // starts the lesson, while 3 and 5 do not.
    if (LevelUpManager::Level != licence->levelToUnlock - 1) return;
    if (LicenseManager::instance->IsLicensePurchased(LicensesPrefs::MachinesLvl2License)) return;
    LicenseTutorial();
}

void TutorialManager::LicenseTutorial() {
    UIManager& ui = *UIManager::instance;
    TabletHandler& tablet = *TabletHandler::Instance;
    // The switch sees the old value while the field already holds the next, so each hook can
    // simply call this method again: the first call runs case 0 and leaves 1.
    switch (LicenceStep++) {
        case 0:
            // The next step hangs on a click of the tablet button, so an open register or tablet
            // is closed first.
            if (ui.LeaveCounter->gameObject().activeSelf()) CashCounterManager::Instance->CloseRegister();
            if (tablet.Tablet->activeSelf()) tablet.CloseTablet();
            Show(ui.TabletButton);
            ui.TabletButton->interactable = true;
            Hide(closeCounterFinger);
            HandleObjective("Open Tablet");
            Show(StoreBlock);
            Show(TabFinger);
            licenceTabletHook_ = ui.TabletButton->onClick.Add(this, [this] { LicenseTutorial(); });
            break;
        case 1:
            Unhook(ui.TabletButton, licenceTabletHook_);
            Hide(StoreBlock);
            Hide(TabFinger);
            for (Button* button : otherButtons) button->interactable = false;
            // Must follow the loop, which would shut this button too if the list holds it.
            LicenseButton->interactable = true;
            licenceTabHook_ = LicenseButton->onClick.Add(this, [this] { LicenseTutorial(); });
            Show(LicenseFinger);
            HandleObjective("Open Licenses");
            break;
        case 2:
            Unhook(LicenseButton, licenceTabHook_);
            Hide(LicenseFinger);
            // This shuts the first row as well, so it is opened again below, leaving it the only
            // row to pick.
            for (const LicenseItem* item : LicenseManager::instance->items) item->Button->interactable = false;
            if (Button* first = FirstLicenceRow()) {
                first->interactable = true;
                licenceRowHook_ = first->onClick.Add(this, [this] { LicenseTutorial(); });
                LicenseItemFinger->transform().SetParent(&first->transform(), false);
            }
            Show(LicenseItemFinger);
            HandleObjective("Purchase Machines lvl 2 License");
            if (LicenseScroll) LicenseScroll->vertical = false;
            break;
        case 3:
            // `LicenceStep` is 4 by now, so a shop lesson that was held back may start at its next
            // retry.
            Hide(LicenseItemFinger);
            HandleObjective("");
            Unhook(FirstLicenceRow(), licenceRowHook_);
            if (LicenseScroll) LicenseScroll->vertical = true;
            for (Button* button : otherButtons) button->interactable = true;
            // The other rows were shut for the lesson; they open again as their licences allow.
            for (const LicenseItem* item : LicenseManager::instance->items) item->Setup();
            break;
        default:
            break;
    }
}

}  // namespace game
