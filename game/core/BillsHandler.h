#pragma once

#include "game/core/BillItem.h"

namespace game {

/// The daily rent: one bill for every finished day, listed until it is paid.
class BillsHandler final : public Component {
public:
    /// A start lists the newest unpaid bills up to this many; older ones follow at a start that has room for them.
    static constexpr size_t kMostListed = 1000;
    static inline Ref<BillsHandler> instance;

    float calculateBill() const;
    /// Lists a day's bill unless it is paid. Its amount is fixed the first time.
    void GenerateBill(int day);
    /// Lists a practice bill, as day 0, below the others.
    void GenerateTutorialBill();
    void PayWithCash(BillItem& pay);
    void PayWithAd(BillItem&) {}

    void Awake() override { instance = this; }
    void Start() override;

    float GymRent = 0;
    float IncrementPerMach = 0;
    /// The template of a row.
    std::string ItemPrefab;
    /// Lists its last child on top.
    Ref<Transform> Grid;
    std::vector<Ref<GameObject>> Bills;
    /// Shown while nothing is owed.
    Ref<GameObject> AllPaid;

private:
    BillItem& NewRow(int day) const;
    void List(BillItem& bill);
    void ShowMarkers() const;
};

}  // namespace game
