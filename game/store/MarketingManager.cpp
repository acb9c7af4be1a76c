/*
 * Sells billboards by index and shows the bought ones. The index picks the entry in each list and
 * is part of the preference key, so reordering the lists would hand a purchase to another
 * billboard. A sale stores its flag and then redraws from the flags, just as the start of a scene
 * does.
 */
#include "game/store/MarketingManager.h"

#include "game/ui/UIManager.h"

namespace game {
namespace {

std::string StatusKey(int billBoard) {
    return fmt::format("BillBoardStatus{}", billBoard);
}

}  // namespace

bool MarketingManager::IsBought(int billBoard) {
    return Prefs::GetInt(StatusKey(billBoard)) == 1;
}

void MarketingManager::PlaceAd(int billBoard) {
    if (IsBought(billBoard)) return;
    // Keys and lists count from 0 but the title counts from 1: billboard 0 is offered as number 1.
    UIManager::instance->OpenPurchasePanel(
        "BillBoard{}", static_cast<float>(billBoardPrices.at(billBoard)), [this, billBoard] { PayWithCash(billBoard); },
        [this, billBoard] { PayWithAd(billBoard); }, {std::to_string(billBoard + 1)});
}

void MarketingManager::PayWithCash(int billBoard) {
    // The ownership test comes before Pay, so a second call for the same billboard takes no money.
    if (IsBought(billBoard) || !UIManager::instance->Pay(static_cast<float>(billBoardPrices.at(billBoard)))) return;
    Prefs::SetInt(StatusKey(billBoard), 1);
    updateBillBoards();
    UIManager::instance->ClosePurchasePanel();
}

void MarketingManager::updateBillBoards() {
    for (int i = 0; i < std::ssize(billBoardAd); ++i) {
        TabbillBoardPricesText[i]->text = fmt::format("{}$", billBoardPrices[i]);
        Show(billBoardAd[i], IsBought(i));
        // An unsold billboard keeps its price badge and its picture on the tablet.
        if (!IsBought(i)) continue;
        const GameObject& logo = billBoardAd[i]->transform().children().front()->gameObject();
        logo.GetComponent<Renderer>()->sharedMaterial->texture =
            UIManager::instance->logoSprites.at(UIManager::GymLogo);
        Show(Tabpurchased[i]);
        Hide(TabbillBoardPricesText[i]->gameObject().parent());
        TabbillBoardimgs[i]->sprite = billBoardAdSprites[i];
    }
}

}  // namespace game
