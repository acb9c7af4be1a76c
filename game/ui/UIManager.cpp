/*
 * Runs the play scene's display: it fills the widgets at start-up, shows the opening hours while
 * the hospital is closed, and handles timed toasts and purchases. Both ways of opening the
 * purchase panel go through ShowOffer and then bind the buttons to their own actions. A machine's
 * offer keeps its target in tempMach until the panel is closed, and BuyRack reads it when the
 * button is pressed. Payments compare the wallet with the price before taking anything, and a
 * shortfall starts a toast instead.
 */
#include "game/ui/UIManager.h"

#include "engine/platform/Services.h"
#include "engine/ui/Canvas.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/core/LevelUpManager.h"
#include "game/core/TimeManager.h"
#include "game/player/PlayerManager.h"
#include "game/services/BBInitializer.h"
#include "game/store/TabletHandler.h"
#include "game/ui/SfxManager.h"

namespace game {

void UIManager::Awake() {
    Show(Loading);
    instance = this;
}

Routine UIManager::StartUp() {
    UpdateCashBar();
    SetUpSetting();
    UpdateDay();
    // Passing the stored name and logo back through their setters checks them again and fills the
    // widgets that show them.
    changeName(GymName());
    selectLogo(GymLogo);
    UpdateFloorMaterial();
    UpdateRoofMaterial();
    UpdateSatisfaction();
    DropButton->onClick.Add([] { PlayerManager::instance->DropPackage(); });
    // The closing hour is on the 24-hour clock and is shown less 12, so 20 reads as 8:00PM; this
    // needs a closing hour of 13 or later.
    ShowTerm(
        *customerTimingText, "Open daily ({}:00AM - {}:00PM)",
        {std::to_string(GymManager::instance->ShopOpenTime), std::to_string(GymManager::instance->ShopCloseTime - 12)});
    co_await WaitForSeconds(10);
    Show(DoubleXPBadge);
}

void UIManager::Update() {
    const GymManager& gym = *GymManager::instance;
    const float hour = TimeManager::TimeOfDay();
    // The hint goes half an hour before opening: with hours of 8 to 20 it shows before 7.5 and
    // from 20 on.
    const bool closed = hour < gym.ShopOpenTime - 0.5f || hour >= gym.ShopCloseTime;
    // The open tablet reaches up to the clock, and the hint belongs to the play view.
    Show(customerTimingText, closed && !TabletHandler::Instance->Tablet->activeSelf());
}

void UIManager::UpdateCashBar() {
    CashBarText->text = Format::Money(GymManager::Cash());
}

void UIManager::OffButtons() {
    for (GameObject* object : offButtons) Hide(object);
}

void UIManager::AllActionbuttons(bool status) {
    for (const Button* button : AllActionButtons) button->gameObject().GetComponent<Image>()->SetEnabled(status);
}

void UIManager::ChangeCanvasCamera(Camera* cam) {
    MainCanvas->GetComponent<Canvas>()->worldCamera = cam;
}

void UIManager::OpenURL(const std::string& link) {
    LinkHandler::Get().Open(link);
}

Routine UIManager::NoCash() {
    Show(NotEnoughCashError);
    Hide(PurchasePanel);
    SfxManager::instance->Play(SfxManager::instance->error);
    co_await WaitForSeconds(1);
    Hide(NotEnoughCashError);
}

// Awaiting NoCash makes this routine last as long as the toast does.
Routine UIManager::ShowCashError() {
    TabletHandler::Instance->ShowScreen(3);
    co_await NoCash();
}

Routine UIManager::ShowError(std::string error) {
    ShowTerm(*ErrorText, std::move(error));
    Show(ErrorText->gameObject().parent());
    SfxManager::instance->Play(SfxManager::instance->error);
    co_await WaitForSeconds(2);
    Hide(ErrorText->gameObject().parent());
}

void UIManager::showNotification(const std::string& msg) {
    ShowTerm(*NotificationText, msg);
    ShowAfresh(*NotificationText->gameObject().parent());
    SfxManager::instance->Play(SfxManager::instance->levelUp);
}

void UIManager::ShowOffer(const std::string& name, std::vector<std::string> args, float price, bool withAdvert) {
    Show(PurchasePanel);
    Price->text = Format::Money(price);
    ShowTerm(*nameText, name, std::move(args));
    // The advert and free-cash buttons take the same decision with opposite signs, so exactly one
    // of them is shown for an offer.
    const bool advert = withAdvert && BBInitializer::PurchaseWithAd == 1;
    Show(UnlockWithADBtn, advert);
    Show(FreeCashBtn, !advert);
}

void UIManager::OpenPurchasePanel(HospitalRoom& machine) {
    tempMach = &machine;
    ShowOffer(ToString(machine.type), {}, machine.PurchasePrice, true);
    purchasePanelIcon->sprite = machine.UiSprite;
    Rebind(*PurchaseBtn, [this] { BuyRack(); });
    Rebind(*FreeCashBtn, [this] { GiveCashWithAd(); });
    Rebind(*UnlockWithADBtn, [this] { UnlockWithAd(); });
    // This reflects the wallet at the moment of opening; Buy compares again when the button is
    // pressed, as the cash may have changed by then.
    PurchaseBtn->interactable = GymManager::Cash() >= machine.PurchasePrice;
}

void UIManager::OpenPurchasePanel(const std::string& name, float price, Action PurchaseFunc, Action VideoAdFunc,
                                  std::vector<std::string> args) {
    // The test for an advert action has to come before VideoAdFunc is moved from below. Without
    // one, ShowOffer hides the advert button, so its earlier binding can stay.
    ShowOffer(name, std::move(args), price, VideoAdFunc != nullptr);
    Rebind(*PurchaseBtn, std::move(PurchaseFunc));
    // An earlier machine that was too dear must not leave this offer's button dead.
    PurchaseBtn->interactable = true;
    if (VideoAdFunc) Rebind(*UnlockWithADBtn, std::move(VideoAdFunc));
    Hide(PlayerCanvas);
}

void UIManager::ClosePurchasePanel() {
    tempMach = nullptr;
    Hide(PurchasePanel);
}

// A price equal to the cash is accepted and leaves 0. On a shortfall the toast runs as a
// coroutine, so false is returned while it is still up.
bool UIManager::Pay(float price) {
    if (GymManager::Cash() < price) {
        StartCoroutine(ShowCashError());
        return false;
    }
    GymManager::SetCash(GymManager::Cash() - price);
    return true;
}

void UIManager::BuyRack() {
    // Buy clears tempMach on success by closing the panel, so a second press finds nothing to buy
    // and does not pay twice.
    if (tempMach) Buy(*tempMach, tempMach->PurchasePrice);
}

void UIManager::BuyRoom(int price, HospitalRoom& room, const Action& action) {
    // The action runs only once the room is paid for and purchased; it may be empty.
    if (Buy(room, static_cast<float>(price)) && action) action();
}

bool UIManager::Buy(HospitalRoom& room, float price) {
    if (GymManager::Cash() < price) {
        StartCoroutine(NoCash());
        return false;
    }
    GymManager::SetCash(GymManager::Cash() - price);
    room.Purchase();
    ClosePurchasePanel();
    LevelUpManager::instance->AddXp(BBInitializer::TaskReward);
    SfxManager::instance->Play(SfxManager::instance->points);
    return true;
}

}  // namespace game
