#pragma once

#include "game/Common.h"

namespace game {

/// Where an advert network would be called. The game has none.
class EZAdHandler final : public Component {
public:
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInter() {}
};

}  // namespace game
