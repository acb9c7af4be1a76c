#pragma once

#include "engine/render/Renderer.h"
#include "game/Common.h"

namespace game {

/// Billboard advertising. The lists run in parallel, one entry for each billboard.
class MarketingManager final : public Component {
public:
    static inline Ref<MarketingManager> instance;

    static bool IsBought(int billBoard);
    /// Offers a billboard that is still to be had.
    void PlaceAd(int billBoard);
    void PayWithCash(int billBoard);
    void PayWithAd(int) {}
    /// Shows the bought billboards with the hospital's logo, in the street and on the tablet.
    void updateBillBoards();

    void Awake() override { instance = this; }
    void Start() override { updateBillBoards(); }

    std::vector<int> billBoardPrices;
    /// The parent of each is its badge, which gives way to the bought mark.
    std::vector<Ref<Text>> TabbillBoardPricesText;
    /// The first child of each shows the logo.
    std::vector<Ref<GameObject>> billBoardAd;
    std::vector<Ref<GameObject>> Tabpurchased;
    std::vector<Ref<Image>> TabbillBoardimgs;
    /// The entry's picture once the billboard is bought.
    std::vector<Sprite> billBoardAdSprites;
};

}  // namespace game
