#pragma once

#include "game/treatments/MedicalProcedure.h"

namespace game {

/// The fever cure: the thermometer, then the medicine.
class Fever final : public MedicalProcedure {
public:
    enum Step { kThermometer, kMedicine, kStepCount };

    void UseThermometer();
    void GiveMedicine();
    /// Whether the player has yet to begin that step.
    bool Awaits(Step step) const { return GateOpen() && currentStep == step && !IsInvoking("NextStep"); }

    void Start() override { totalSteps = kStepCount; }
    void ExecuteStep() override;

    Ref<GameObject> thermometer, medicine;
};

}  // namespace game
