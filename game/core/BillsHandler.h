#pragma once

#include "game/core/GymManager.h"

namespace game {

/// The daily rent.
class BillsHandler final : public Component {
public:
    static inline Ref<BillsHandler> instance;

    float calculateBill() const {
        return GymRent + IncrementPerMach * static_cast<float>(GymManager::instance->PurchasedMachines.size());
    }
    /// Fixes the amount owed for a day, if it is not fixed yet.
    void GenerateBill(int day) const {
        const std::string key = fmt::format("BillPrice {}", day);
        if (Prefs::GetFloat(key) == 0) Prefs::SetFloat(key, calculateBill());
    }

    void Awake() override { instance = this; }

    float GymRent = 0;
    float IncrementPerMach = 0;
};

}  // namespace game
