#pragma once

#include "game/treatments/MedicalProcedure.h"

namespace game {

/// The stuck-item cure: one good strike of the reflex hammer.
class Hammer final : public MedicalProcedure {
public:
    /// The strike has landed.
    void HammerAnimationComplete();

    void OnEnable() override;
    void OnDisable() override;
    void ExecuteStep() override;
    void OnProcedureComplete() override;

    Ref<GameObject> objectToRemove;
    bool stopHammer = false;

private:
    void Withdraw(Button& button) override;

    Token hit_ = 0;
    bool struck_ = false;
};

}  // namespace game
