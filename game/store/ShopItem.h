#pragma once

#include "game/Common.h"

namespace game {

class HospitalRoom;

/// A row of the machine store.
class ShopItem final : public Component {
public:
    void Purchased() { button->interactable = false; }
    void SetPurchased() { Show(purchased); }

    Ref<HospitalRoom> machine;
    Ref<Button> button;
    Ref<GameObject> purchased;
};

}  // namespace game
