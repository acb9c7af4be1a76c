#pragma once

#include <array>

#include "game/player/CleanerHandler.h"
#include "game/player/MechanicHandler.h"

namespace game {

/// The hospital's staff.
class WorkersManager final : public Component {
public:
    static inline Ref<WorkersManager> instance;

    std::array<Worker*, 2> workers() const { return {Cleaner, Mechanic}; }

    void Awake() override { instance = this; }

    Ref<CleanerHandler> Cleaner;
    Ref<MechanicHandler> Mechanic;
};

}  // namespace game
