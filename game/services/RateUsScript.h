#pragma once

#include <array>

#include "game/Common.h"

namespace game {

/// The five-star rating panel. Four stars and more are passed on to the store's review.
class RateUsScript final : public Component {
public:
    RateUsScript() { RegisterInvokable("NoThanks", &RateUsScript::NoThanks); }

    /// Shows the panel with no star filled.
    void Open();
    /// `no` is the tapped star, from 0.
    void FillStar(int no);
    void CloseRateUs(int stars);
    void NoThanks() { Hide(rateUs); }

    Ref<GameObject> rateUs;
    std::array<Ref<GameObject>, 5> star;

private:
    void ShowStarsUpTo(int last);
};

}  // namespace game
