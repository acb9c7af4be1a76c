/*
 * Drives a cure frame by frame: while the patient waits and the room fits, Update calls the
 * subclass's ExecuteStep, which may offer a button. NextStep counts the steps and, after the last,
 * calls OnProcedureComplete, which ends the check-up a second later. Both are registered by name
 * so that subclasses can Invoke them with a delay.
 */
#include "game/treatments/MedicalProcedure.h"

#include "engine/core/Tasks.h"
#include "game/player/CameraRaycast.h"
#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

Routine EndCheckupSoon(Ref<Patient> patient, float roomFreeDelay) {
    const bool running = co_await Tasks::Delay(1);
    // The patient may be gone by the end of the wait, so it is tested only now.
    if (running && patient) patient->CheckupComplete(roomFreeDelay);
}

}  // namespace

MedicalProcedure::MedicalProcedure() {
    RegisterInvokable("NextStep", &MedicalProcedure::NextStep);
    RegisterInvokable("OnProcedureComplete", &MedicalProcedure::OnProcedureComplete);
}

bool MedicalProcedure::GateOpen() const {
    return PatientWaits() && CameraRaycast::instance->roomType == patient->roomRequired;
}

bool MedicalProcedure::PlayerLooks() const {
    const CameraRaycast& ray = *CameraRaycast::instance;
    return ray.objectDetected && ray.patientDetected == patient;
}

bool MedicalProcedure::Treated() const {
    return PatientWaits() && CameraRaycast::instance->patientDetected == patient;
}

void MedicalProcedure::Offer(Button* button) {
    offered_ = button;
    Show(button);
}

void MedicalProcedure::Update() {
    // The offer is cleared here and must be renewed by ExecuteStep in the same frame; a closed
    // gate or a different button therefore withdraws the old one.
    Button* before = std::exchange(offered_, nullptr);
    if (GateOpen()) ExecuteStep();
    if (before && before != offered_) Withdraw(*before);
}

void MedicalProcedure::NextStep() {
    // With two steps, the first call moves currentStep to 1, and the second makes it 2 and
    // completes the cure.
    if (++currentStep < totalSteps) {
        Log::Info("{} moving to Step {}", gameObject().name, currentStep + 1);
        stepStarted = false;
    } else {
        OnProcedureComplete();
    }
    if (onStepComplete) onStepComplete();
}

void MedicalProcedure::CompleteStep() {
    stepStarted = isHolding = false;
    NextStep();
}

void MedicalProcedure::OnProcedureComplete() {
    Log::Info("{} procedure completed!", gameObject().name);
    Tasks::Run(EndCheckupSoon(patient, kRoomFreeDelay));
}

void MedicalProcedure::OnStepComplete() {
    // Stored once per installation, but a tutorial started again after the first treatment must still end.
    if (Prefs::GetInt("aa") == 0) Prefs::SetInt("aa", 1);
    TutorialManager::instance->PatientTutorialComplete();
}

void MedicalProcedure::StandAndCheer(std::function<void()> then) {
    patient->IdleAnim();
    tween::LocalRotate(transform(), {0, 30, 0}, 0.2f).OnComplete([this, then = std::move(then)] {
        patient->CustomerHappy();
        if (then) then();
    });
}

}  // namespace game
