/*
 * Fills the staff screen and carries a hire from the offer to the saved flag. Confirming the panel
 * pays, stores the hire in Prefs and runs checkStatus, which redraws the rows from the licence and
 * those flags and sets hired workers to work while the gym is open.
 */
#include "game/player/WorkersManager.h"

#include "engine/ui/LocalizedText.h"
#include "game/core/GymManager.h"
#include "game/store/LicenseManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr int kWorkerTypes = 3;

}  // namespace

void WorkersManager::Start() {
    for (size_t i = 0; i < PriceBtns.size(); ++i) {
        PriceBtns[i]->GetComponentInChildren<Text>()->text = Format::General(Prices.at(i)) + "$";
        ShowTerm(*perdayText.at(i), "{} /Day", {Format::General(perDay.at(i))});
    }
    checkStatus();
}

void WorkersManager::checkStatus() {
    const bool owned = LicenseManager::IsLicensePurchased(LicensesPrefs::WorkersLicense);
    for (size_t i = 0; i < Items.size(); ++i) {
        Items[i]->interactable = owned;
        Show(Locks.at(i), !owned);
        if (!owned) continue;
        const bool hired = i < kWorkerTypes && IsHired(static_cast<WorkerType>(i));
        // Nobody is hired twice.
        Items[i]->interactable = !hired;
        // There are three types but two workers, so a hire in the third row is marked as bought
        // and starts nobody.
        Worker* worker = i < workers().size() ? workers()[i] : nullptr;
        if (worker && hired && GymManager::instance->isGymReallyOpen) {
            Show(worker);
            // This runs again after each hire, and StartWork would send a busy worker back to the
            // idle spot.
            if (!worker->isWorking) worker->StartWork();
        }
        Show(PriceBtns.at(i), !hired);
        Show(PurchasedBtns.at(i), hired);
    }
}

void WorkersManager::Purchase(int i) {
    const auto type = static_cast<WorkerType>(i >= 0 && i < kWorkerTypes ? i : 0);
    UIManager::instance->OpenPurchasePanel(
        ToString(type), Prices.at(static_cast<size_t>(type)), [this, type] { PayWithCash(type); }, [] {});
}

void WorkersManager::PayWithCash(WorkerType type) {
    const float price = Prices.at(static_cast<size_t>(type));
    // Checked on confirmation, not when the panel opens. The exact price is enough: 500 for 500
    // leaves 0.
    if (GymManager::Cash() < price) {
        StartCoroutine(UIManager::instance->ShowCashError());
        return;
    }
    GymManager::SetCash(GymManager::Cash() - price);
    Purchased(type);
}

void WorkersManager::Purchased(WorkerType type) {
    // Written before checkStatus, which reads it back to mark the row.
    Prefs::SetInt(ToString(type) + "_Hired", 1);
    UIManager::instance->ClosePurchasePanel();
    checkStatus();
}

}  // namespace game
