#pragma once

#include "game/treatments/MedicalProcedure.h"

namespace game {

/// The heart-attack cure: three presses of the defibrillator, counted in `currentStep`.
class HeartAttack final : public MedicalProcedure {
public:
    HeartAttack() { RegisterInvokable("AttackFixed", &HeartAttack::AttackFixed); }

    void AttackSolution();
    void AttackFixed();

    void Start() override;
    void ExecuteStep() override;
    void OnProcedureComplete() override;
};

}  // namespace game
