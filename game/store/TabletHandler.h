#pragma once

#include "game/Common.h"

namespace game {

/// The tablet.
class TabletHandler final : public Component {
public:
    static inline Ref<TabletHandler> Instance;

    void ShowScreen(int i) {
        for (int index = 0; GameObject * screen : screens) Show(screen, index++ == i);
    }
    /// Refreshes the tablet's lists, of which there are none yet.
    void SetupAllTabItems() {}

    void Awake() override { Instance = this; }

    std::vector<Ref<GameObject>> screens;
};

}  // namespace game
