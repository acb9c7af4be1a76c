#pragma once

#include "game/Common.h"

namespace game {

/// The tablet: the management menu that slides up over the play view.
class TabletHandler final : public Component {
public:
    /// The indexes of `Screens` and `HeaderButtons`.
    enum Page { kMachines, kLicences, kStaff, kMissions, kMarketing, kBills, kProducts, kHospital };

    static constexpr float kOpenY = -66;
    static constexpr float kClosedY = -1500;
    static inline Ref<TabletHandler> Instance;

    void OpenTablet();
    /// The controls come back once it has slid away and no other view holds the screen.
    void CloseTablet();
    void ShowScreen(int i);
    void closeScreens();
    /// Refreshes every list, after a licence was bought or a level reached.
    void SetupAllTabItems();

    void Awake() override { Instance = this; }

    Ref<GameObject> Tablet, bg;
    std::vector<Ref<GameObject>> Screens;
    /// A tab's third child is its highlight.
    std::vector<Ref<Button>> HeaderButtons;
    std::vector<Ref<GameObject>> ObjectsToDisable;
    Ref<Button> closeButton;

private:
    Tween& Slide(float from, float to, float seconds);
    void ShowPlayView(bool shown);
    Routine HandBack();

    Tween slide_;
};

}  // namespace game
