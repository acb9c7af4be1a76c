#pragma once

#include <array>

#include "game/player/CleanerHandler.h"
#include "game/player/MechanicHandler.h"

namespace game {

/// The staff screen of the tablet and the hires: one row per worker type, in the order of its values.
class WorkersManager final : public Component {
public:
    static inline Ref<WorkersManager> instance;

    std::array<Worker*, 2> workers() const { return {Cleaner, Mechanic}; }
    static bool IsHired(WorkerType type) { return Prefs::GetInt(ToString(type) + "_Hired") == 1; }

    /// Locks or unlocks the rows by the licence, marks the hired ones, and starts hired workers if the day is on.
    void checkStatus();
    /// Offers the hire of a row; an unknown row offers the cleaner.
    void Purchase(int i);

    void Awake() override { instance = this; }
    void Start() override;

    std::vector<Ref<GameObject>> PriceBtns;
    std::vector<Ref<Text>> perdayText;
    std::vector<Ref<GameObject>> PurchasedBtns;
    std::vector<Ref<GameObject>> Locks;
    std::vector<Ref<Button>> Items;
    std::vector<float> Prices;
    /// Shown, and never charged.
    std::vector<float> perDay;
    Ref<CleanerHandler> Cleaner;
    Ref<MechanicHandler> Mechanic;

private:
    void PayWithCash(WorkerType type);
    void Purchased(WorkerType type);
};

}  // namespace game
