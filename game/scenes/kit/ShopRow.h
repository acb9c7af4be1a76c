#pragma once

#include "engine/ui/ScrollView.h"
#include "game/scenes/kit/Widgets.h"

// What the tablet's screens are made from.
namespace game {

/// The parts of a row that offers something. Its owner shows and hides `badge`, `owned` and `lock` and binds
/// `button`; the row's colours follow by themselves, and its icon goes on to the purchase panel.
class ShopRow final : public Component {
public:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

    Ref<Button> button;
    Ref<Image> background, icon;
    Ref<Text> title, subtitle;
    /// Each holds one label. The lock and the owned mark start hidden, and cover the badge.
    Ref<GameObject> badge, owned, lock;
    Ref<Text> priceText, ownedText, lockText;
    /// The badge is green while the wallet holds this much. Replace it where the price is not fixed.
    std::function<float()> cost;
};

struct Offer {
    std::string title, subtitle;
    Sprite icon;
    float price = 0;
};

/// Adds a row to a list. The object is named after the title.
ShopRow& AddShopRow(ScrollView& list, const Offer& offer);
/// Makes an empty object a row, as a template does.
ShopRow& MakeShopRow(GameObject& object, const Offer& offer = {});

/// A list with a scroll bar that fills `parent`. Whatever is put under its `content` is laid out in cells.
ScrollView& ScrollList(std::string name, GameObject& parent, int columns = 2, float rowHeight = 96);

}  // namespace game
