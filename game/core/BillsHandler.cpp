/*
 * Lists unpaid rent as rows and takes payment for them. Start and the tutorial create rows through
 * NewRow and List; a row's button opens the purchase panel, whose answer leads to PayWithCash.
 * Paid states and prices live in the preferences by day, while Bills holds the rows now listed and
 * drives the markers.
 */
#include "game/core/BillsHandler.h"

#include <ranges>

#include "engine/core/SceneManager.h"
#include "game/core/GymManager.h"
#include "game/core/LevelUpManager.h"
#include "game/services/BBInitializer.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {

void BillsHandler::Start() {
    std::vector<int> unpaid;
    // Walks back from yesterday so that the limit drops the oldest days.
    for (int day = UIManager::Day() - 1; day > 0 && unpaid.size() < kMostListed; --day)
        if (!BillItem::IsPaid(day)) unpaid.push_back(day);
    // Oldest first, so that the newest becomes the last child and shows on top.
    for (const int day : unpaid | std::views::reverse) GenerateBill(day);
    // List refreshes the markers too, but does not run when nothing is unpaid.
    ShowMarkers();
}

float BillsHandler::calculateBill() const {
    return GymRent + IncrementPerMach * static_cast<float>(GymManager::instance->PurchasedMachines.size());
}

void BillsHandler::GenerateBill(int day) {
    if (BillItem::IsPaid(day)) return;
    BillItem& bill = NewRow(day);
    ShowTerm(*bill.NameText, "Rent for day {}", {std::to_string(day)});
    // A stored price is kept, so machines bought later do not raise an old bill.
    if (bill.price() == 0) bill.SetPrice(calculateBill());
    List(bill);
}

void BillsHandler::GenerateTutorialBill() {
    BillItem& bill = NewRow(0);
    ShowTerm(*bill.NameText, "Rent for day {}", {"00"});
    bill.SetPrice(100);
    bill.button->interactable = !BillItem::IsPaid(0);
    Show(bill.paid, BillItem::IsPaid(0));
    // Parents the earlier rows again behind the new one, which leaves it at the bottom.
    for (GameObject* above : Bills) above->transform().SetParent(Grid, false);
    List(bill);
}

BillItem& BillsHandler::NewRow(int day) const {
    BillItem& bill = *Instantiate(ItemPrefab, {}, {}, &Grid->gameObject()).GetComponent<BillItem>();
    // Must be set before the price is read or written, as the preference key contains the day.
    bill.day = day;
    return bill;
}

void BillsHandler::List(BillItem& bill) {
    bill.PriceText->text = Format::General(bill.price()) + "$";
    Rebind(*bill.button, [this, row = Ref<BillItem>(&bill)] {
        UIManager::instance->OpenPurchasePanel(
            "Bill {}", row->price(),
            [this, row] {
                // The row may be gone by the time the panel answers.
                if (row) PayWithCash(*row);
            },
            [this, row] {
                if (row) PayWithAd(*row);
            },
            {std::to_string(row->day)});
    });
    Bills.emplace_back(&bill.gameObject());
    ShowMarkers();
}

void BillsHandler::PayWithCash(BillItem& pay) {
    if (BillItem::IsPaid(pay.day)) return UIManager::instance->ClosePurchasePanel();
    // Exactly enough is accepted; with too little, the panel stays open under the error.
    if (GymManager::Cash() < pay.price()) {
        StartCoroutine(UIManager::instance->ShowCashError());
        return;
    }
    GymManager::SetCash(GymManager::Cash() - pay.price());
    pay.MarkPaid();
    Show(pay.paid);
    // ShowMarkers goes by this list, so the row has to leave it first for the last payment to show
    // AllPaid.
    std::erase_if(Bills, [&](const GameObject* row) { return row == &pay.gameObject(); });
    Destroy(&pay.gameObject());
    ShowMarkers();
    LevelUpManager::instance->AddXp(BBInitializer::TaskReward);
    SfxManager::instance->Play(SfxManager::instance->points);
    UIManager::instance->ClosePurchasePanel();
}

void BillsHandler::ShowMarkers() const {
    Show(UIManager::instance->UnPaidBill, !Bills.empty());
    Show(UIManager::instance->UnPaidBillTab, !Bills.empty());
    Show(AllPaid, Bills.empty());
}

}  // namespace game
