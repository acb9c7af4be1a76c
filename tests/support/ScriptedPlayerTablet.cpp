#include "engine/ui/ScrollView.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

Rect RectOf(const GameObject& widget) {
    return widget.GetComponent<RectTransform>()->screenRect();
}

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
        Release(0, swallowed ? TouchPhase::Canceled : TouchPhase::Ended);
    }
}

bool ScriptedPlayer::BuyRow(const GameObject& row) {
    TapWidget(row);
    if (!ui().PurchasePanel->activeSelf()) return false;
    const float cash = GymManager::Cash();
    TapWidget(ui().PurchaseBtn->gameObject());
    if (ui().PurchasePanel->activeSelf()) TapWidget(Named("ClosePurchasePanel"));
    return GymManager::Cash() < cash;
}

void ScriptedPlayer::CloseTablet() {
    if (IsUp(tablet())) TapWidget(tablet().closeButton->gameObject());
    Until([] { return ui().PlayerCanvas->activeInHierarchy(); });
}

}  // namespace game
