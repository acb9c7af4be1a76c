#pragma once

#include "game/Common.h"

namespace game {

/// The tag on a room button of the register: its fee, or a padlock while the hospital has no such room.
class CashCounterButton final : public Component {
public:
    void Lock() const { ShowLocked(true); }
    void UnLock() const { ShowLocked(false); }
    void UpdateLevel(int level) const { _levelText->text = std::to_string(level); }
    void UpdatePrice(int price) const { _priceText->text = std::to_string(price); }

    void Start() override { _priceText->text = fmt::format("${}", fee); }

    Ref<GameObject> _locked, _unLocked;
    int fee = 0;
    Ref<Text> _levelText, _priceText;
    int RoomNumber = 0;

private:
    void ShowLocked(bool locked) const {
        Show(_locked, locked);
        Show(_unLocked, !locked);
    }
};

}  // namespace game
