#pragma once

#include "game/treatments/StartSurgery.h"
#include "game/treatments/TableSurgery.h"

namespace game {

/// The heart transplant, played in surgery mode.
class TransplantSurgery final : public TableSurgery {
public:
    void ResetTransplant() { currentStep = 0; }

    void Start() override { startSurgery->transplantSurgery = this; }
    void ExecuteStep() override {}

    Ref<StartSurgery> startSurgery;
};

}  // namespace game
