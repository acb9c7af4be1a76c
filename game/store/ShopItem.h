#pragma once

#include "game/Common.h"

namespace game {

class HospitalRoom;

/// A row of the machine store.
class ShopItem final : public Component {
public:
    void Purchased();
    void SetPurchased();
    void OnSelect() { itemBg->sprite = selectionSprite; }
    void OnDeselect() { itemBg->sprite = normalSprite; }
    /// Lets the purchase panel's buy button be pressed exactly when the wallet covers this row's price.
    void CheckButton() const;

    Ref<HospitalRoom> machine;
    Ref<Text> Name, About, Price;
    float price = 0;
    Ref<Button> button;
    Ref<Image> image, itemBg;
    Ref<GameObject> pricebtn, purchased;
    /// Its first label names the licence that is missing.
    Ref<GameObject> LevelLock;
    Sprite purchasedSprite, selectionSprite, normalSprite;
};

}  // namespace game
