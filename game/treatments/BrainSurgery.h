#pragma once

#include "game/treatments/Headcutting.h"
#include "game/treatments/TableSurgery.h"

namespace game {

class BrainSurgery final : public TableSurgery {
public:
    /// The body that started most recently.
    static inline Ref<BrainSurgery> instance;

    void ResetSurgery() { currentStep = 0; }

    void Start() override { instance = this; }
    void ExecuteStep() override {}

    Ref<Headcutting> headcutting;
};

}  // namespace game
