/*
 * Slides the tablet over the play view and back, and keeps one of its screens open at a time.
 * OpenTablet takes the play controls away at once, while CloseTablet returns them only through
 * HandBack, a coroutine started when the slide out completes. Both directions go through Slide,
 * which cancels whatever the previous one left pending, so a tablet opened again halfway through
 * closing stays open.
 */
#include "game/store/TabletHandler.h"

#include "game/core/GymManager.h"
#include "game/player/ToolHandler.h"
#include "game/player/WorkersManager.h"
#include "game/store/LicenseManager.h"
#include "game/store/ShopManager.h"
#include "game/store/productShopManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

/// Whether a cut-scene, a counter or a panel that keeps the controls away is up.
bool ScreenIsTaken() {
    const UIManager& ui = *UIManager::instance;
    const GameObject* views[] = {ui.ChangePanel, ui.CustomizationPanel,          ui.LanguagePanel,
                                 ui.PausePanel,  &ui.LeaveCounter->gameObject(), &ui.LeaveShopCounter->gameObject()};
    return !ui.MainCanvas->activeSelf() || std::ranges::any_of(views, &GameObject::activeSelf);
}

}  // namespace

void TabletHandler::OpenTablet() {
    ToolHandler::Instance->SelectTool(ToolsType::Hands);
    Show(bg);
    Show(Tablet);
    Slide(kClosedY, kOpenY, 0.5f);
    ShowPlayView(false);
    ShowScreen(kMachines);
    // Whoever needs it shut, as a lesson does, takes it once the tablet is open.
    if (closeButton) closeButton->interactable = true;
}

void TabletHandler::CloseTablet() {
    Slide(kOpenY, kClosedY, 0.25f).OnComplete([this] { StartCoroutine(HandBack()); });
}

Tween& TabletHandler::Slide(float from, float to, float seconds) {
    // Whatever the last slide still meant to do is off.
    slide_.Kill();
    // HandBack may still be waiting for a panel to close; left running, it would bring the play
    // controls back under a tablet that has been opened again.
    StopAllCoroutines();
    const auto place = [this](float y) { Tablet->GetComponent<RectTransform>()->anchoredPosition.y = y; };
    // The jump to the start happens even when an earlier slide was cut short, so every slide
    // covers the full distance.
    place(from);
    slide_ = tween::Value(*this, from, to, seconds, place);
    return slide_;
}

Routine TabletHandler::HandBack() {
    Hide(Tablet);
    Hide(bg);
    closeScreens();
    // The condition is read again on each check, so a pause panel that opens during the wait
    // prolongs it.
    if (ScreenIsTaken()) co_await WaitUntil([] { return !ScreenIsTaken(); });
    ShowPlayView(true);
}

void TabletHandler::ShowPlayView(bool shown) {
    const UIManager& ui = *UIManager::instance;
    Show(ui.PlayerCanvas, shown);
    Show(ui.TabletButton, shown);
    Show(ui.pauseButton, shown);
    Show(ui.HygieneMeter, shown);
    for (GameObject* object : ObjectsToDisable) Show(object, shown);
}

void TabletHandler::ShowScreen(int i) {
    closeScreens();
    Show(Screens.at(i));
    for (int index = 0; Button * tab : HeaderButtons) {
        const bool current = index++ == i;
        Show(&tab->transform().children().at(2)->gameObject(), current);
        // In the tutorial only the current tab is changed, to disabled; the others keep the state
        // the lesson gave them. Outside it, all but the current tab can be pressed.
        if (current || !GymManager::instance->IsTutorial) tab->interactable = !current;
    }
}

void TabletHandler::closeScreens() {
    for (GameObject* screen : Screens) Hide(screen);
}

void TabletHandler::SetupAllTabItems() {
    LicenseManager::instance->SetupItems();
    ShopManager::instance->checkLicense();
    productShopManager::instance->SetupItems();
    WorkersManager::instance->checkStatus();
}

}  // namespace game
