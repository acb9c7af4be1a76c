#include "game/treatments/HeartAttack.h"

#include "game/ui/UIManager.h"

namespace game {

void HeartAttack::Start() {
    UIManager::instance->defibrilationButton->onClick.Add(this, [this] { AttackSolution(); });
    totalSteps = 3;
}

void HeartAttack::ExecuteStep() {
    if (!PlayerLooks()) return;
    Hide(UIManager::instance->procedureButton);
    if (currentStep < totalSteps) Offer(UIManager::instance->defibrilationButton);
}

void HeartAttack::AttackSolution() {
    // The button is shared: a click is for the patient in treatment, and never a fourth shock.
    if (!Treated() || currentStep >= totalSteps) return;
    ++currentStep;
    patient->HeartAttack();
    if (currentStep >= totalSteps) Invoke("AttackFixed", 1);
    OnStepComplete();
}

void HeartAttack::AttackFixed() {
    if (!PatientWaits()) return;
    patient->AfterHeartAttack();
    Invoke("OnProcedureComplete", 1.7f);
}

void HeartAttack::OnProcedureComplete() {
    if (PatientWaits()) MedicalProcedure::OnProcedureComplete();
}

}  // namespace game
