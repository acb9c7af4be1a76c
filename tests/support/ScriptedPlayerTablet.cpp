/*
 * Works the tablet: opens a page, scrolls to a row, buys it and closes the tablet again.
 * BuyOnTablet strings these steps together for machines, licences and bills. TapWidget does the
 * pressing, including the scrolling and the reports that get in the way.
 */
#include "engine/ui/ScrollView.h"
#include "game/core/BillsHandler.h"
#include "game/core/RoomPurchase.h"
#include "game/store/LicenseManager.h"
#include "game/store/ShopManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

Rect RectOf(const GameObject& widget) {
    return widget.GetComponent<RectTransform>()->screenRect();
}

// Compares with the resting height exactly, so a tablet still sliding does not count as up.
bool IsUp(const TabletHandler& tablet) {
    return tablet.Tablet->activeInHierarchy() &&
           tablet.Tablet->GetComponent<RectTransform>()->anchoredPosition.y == TabletHandler::kOpenY;
}

}  // namespace

void ScriptedPlayer::OpenTablet(TabletHandler::Page page) {
    Until([] { return IsUp(tablet()) || Visible("TabletButton"); });
    if (!IsUp(tablet())) TapWidget(ui().TabletButton->gameObject());
    Until([] { return IsUp(tablet()); });
    if (!tablet().Screens[page]->activeSelf()) TapWidget(tablet().HeaderButtons[page]->gameObject());
}

void ScriptedPlayer::ScrollTo(const GameObject& row) {
    const Rect view = RectOf(row.GetComponentInParent<ScrollView>()->gameObject());
    Until([&] {
        const float y = RectOf(row).center().y;
        // Signed distance of the row's centre from the view less a margin of 10. For a view from
        // 100 to 500 and a centre at 600, the clamp gives 490, beyond is 110 and the wheel moves
        // by 1.55. The constant 1 keeps the last steps from becoming tiny.
        const float beyond = y - std::clamp(y, view.min.y + 10, view.max.y - 10);
        if (beyond != 0) Input::PushWheel(view.center(), std::copysign(1 + std::abs(beyond) / 200, beyond));
        return beyond == 0;
    });
}

void ScriptedPlayer::TapWidget(const GameObject& widget) {
    if (!widget.activeInHierarchy()) throw std::runtime_error(widget.name + " is not on the screen");
    if (widget.GetComponentInParent<ScrollView>()) ScrollTo(widget);
    // A report that comes up under the finger swallows the tap.
    for (bool swallowed = true; swallowed;) {
        DismissReport();
        Press(RectOf(widget).center());
        swallowed = ui().levelUpPanel->activeSelf();
        // Cancelling keeps a swallowed press from counting as a tap; the loop then dismisses the
        // report and presses again.
        Release(0, swallowed ? TouchPhase::Canceled : TouchPhase::Ended);
    }
}

// Judges success by the cash going down, so a purchase that costs nothing returns false.
bool ScriptedPlayer::BuyRow(const GameObject& row) {
    TapWidget(row);
    if (!ui().PurchasePanel->activeSelf()) return false;
    const float cash = GymManager::Cash();
    TapWidget(ui().PurchaseBtn->gameObject());
    // A panel still open after the tap would cover the tablet's other widgets, so it is closed
    // here.
    if (ui().PurchasePanel->activeSelf()) TapWidget(Named("ClosePurchasePanel"));
    return GymManager::Cash() < cash;
}

void ScriptedPlayer::CloseTablet() {
    if (IsUp(tablet())) TapWidget(tablet().closeButton->gameObject());
    Until([] { return ui().PlayerCanvas->activeInHierarchy(); });
}

bool ScriptedPlayer::BuyOnTablet(TabletHandler::Page page, const GameObject& row) {
    OpenTablet(page);
    const bool bought = BuyRow(row);
    CloseTablet();
    return bought;
}

bool ScriptedPlayer::BuyMachine(const HospitalRoom& machine) {
    const auto& rows = ShopManager::instance->shopItems;
    // The rows may not be filled in yet, and the search below needs them.
    Until([&] { return !rows.empty(); });
    const auto sells = [&](const GameObject* row) { return row->GetComponent<ShopItem>()->machine == &machine; };
    return BuyOnTablet(TabletHandler::kMachines, *FirstOf(rows, sells));
}

bool ScriptedPlayer::BuyLicence(LicensesPrefs licence) {
    return BuyOnTablet(TabletHandler::kLicences, LicenseManager::instance->GetLicenseItemData(licence)->gameObject());
}

bool ScriptedPlayer::PayBill() {
    const auto& bills = BillsHandler::instance->Bills;
    return !bills.empty() && BuyOnTablet(TabletHandler::kBills, *bills.back());
}

bool ScriptedPlayer::BuyRoom(const HospitalRoom& room) {
    // Remembered so that a room owned beforehand does not pass for a new purchase.
    const bool owned = room.isPurchased;
    const GameObject& button = room.gameObject().GetComponentInParent<RoomPurchase>()->roomPurchaseBtn->gameObject();
    OpenRegister();
    if (button.activeInHierarchy()) TapWidget(button);
    TapWidget(ui().LeaveCounter->gameObject());
    return room.isPurchased && !owned;
}

}  // namespace game
