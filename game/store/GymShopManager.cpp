/*
 * Switches between the first-person view and the counter's camera and buttons. Opening and closing
 * share one toggle, and the product options are set up again at each opening so that they are
 * current when seen. A product that cannot be had here leads on to the tablet's store.
 */
#include "game/store/GymShopManager.h"

#include "engine/platform/Services.h"
#include "game/store/LicenseManager.h"
#include "game/store/TabletHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {

void GymShopManager::Start() {
    UIManager& ui = *UIManager::instance;
    ui.LeaveShopCounter->onClick.Add(this, [this] { CloseRegister(); });
    Rebind(*ui.DiscardCustomer, [this] { DiscardCustomer(); });
    Show(TouchProtection);
    // Brings back the racks of licences bought earlier. One bought during play is shown by
    // LicenseManager::Purchased.
    Show(Rack2, LicenseManager::instance->IsLicensePurchased(LicensesPrefs::ProductsLvl2License));
    Show(Rack3, LicenseManager::instance->IsLicensePurchased(LicensesPrefs::ProductsLvl3License));
    updateProduct();
}

void GymShopManager::StartRegister() {
    ShowView(true);
    updateProduct();
    // Opening the counter moves the tutorial on only at this step; at other times it leaves the
    // tutorial alone.
    if (TutorialManager::IsAt(16)) TutorialManager::instance->Continue();
}

void GymShopManager::CloseRegister() {
    ShowView(false);
    Hide(UIManager::instance->PurchasePanel);
}

// Everything here is either shown with the counter or hidden by it. An object added to one side
// only would stay behind after a switch.
void GymShopManager::ShowView(bool open) {
    UIManager& ui = *UIManager::instance;
    Show(CounterCamera, open);
    Show(ui.LeaveShopCounter, open);
    Show(ui.DiscardCustomer, open);
    Show(ui.TabletButton, !open);
    for (GameObject* object : {TouchProtection, ui.FPController, ui.PlayerCanvas, ui.HygieneMeter, ui.pauseButton})
        Show(object, !open);
    ui.ChangeCanvasCamera(open ? CounterCamera->GetComponent<Camera>() : ui.FpsCam.get());
}

void GymShopManager::updateProduct() {
    for (productOption* option : ProductsOption) option->Setup();
}

void GymShopManager::OpenProductsStore() {
    // Closes the counter first, so that the first-person view and its controls are back before the
    // tablet opens over them.
    CloseRegister();
    SfxManager::instance->Play(SfxManager::instance->error);
    Haptics::Get().Refuse();
    TabletHandler::Instance->OpenTablet();
    TabletHandler::Instance->ShowScreen(TabletHandler::kProducts);
}

}  // namespace game
