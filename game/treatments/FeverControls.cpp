/*
 * Turns presses of the thermometer and tablet buttons into work on the fever patient under the
 * player's ray. A press looks the cure up afresh through Awaiting, starts its delayed NextStep,
 * then places the prop before the camera and sends it to the mouth. LateUpdate shows the
 * thermometer button and the reading from the same lookup, while Fever itself offers the tablet
 * button.
 */
#include "game/treatments/FeverControls.h"

#include "game/patients/PatientManager.h"
#include "game/player/CameraRaycast.h"
#include "game/treatments/MedicalProcedureManager.h"
#include "game/treatments/MoveObject.h"
#include "game/treatments/ToolTip.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

/// The patient's own thermometer hangs from the point between the lips.
Transform& MouthOf(const Fever& fever) {
    return *fever.thermometer->transform().parent();
}

void PutInHand(Transform& prop, const Transform& mouth) {
    prop.SetPosition(CameraRaycast::instance->mainCamera->transform().TransformPoint({0.15f, -0.15f, 0.4f}));
    prop.SetRotation(mouth.rotation());
}

}  // namespace

Fever* FeverControls::InView() {
    const CameraRaycast& ray = *CameraRaycast::instance;
    if (!ray.objectDetected || !ray.patientDetected) return nullptr;
    const auto& cures = *ray.patientDetected->gameObject().GetComponent<MedicalProcedureManager>();
    // The cast gives null when the patient has no cure yet or one of another kind, so callers see
    // both as no fever in view.
    return dynamic_cast<Fever*>(cures.currentSolution.get());
}

Fever* FeverControls::Awaiting(Fever::Step step) {
    Fever* fever = InView();
    return fever && fever->Awaits(step) ? fever : nullptr;
}

void FeverControls::LateUpdate() {
    Show(thermometerButton, Awaiting(Fever::kThermometer) != nullptr);
    const Fever* fever = InView();
    // Comparing with the last frame's value makes HideDialogue run once, when the reading ends,
    // instead of in every frame without one.
    const bool wasReading = std::exchange(reading_, fever && fever->thermometer->activeSelf());
    if (reading_)
        PatientManager::Instance->toolTip->ShowDialogue("39.4 degrees. This calls for medicine.");
    else if (wasReading)
        PatientManager::Instance->toolTip->HideDialogue();
}

void FeverControls::UseThermometer() {
    Fever* fever = Awaiting(Fever::kThermometer);
    if (!fever) return;
    // The pending NextStep makes Awaits false at once, so a second press finds no cure.
    fever->UseThermometer();
    MoveObject& props = *PatientManager::Instance->moveObject;
    PutInHand(*props.thermometer, MouthOf(*fever));
    props.MoveThermometer(MouthOf(*fever));
    tween::DelayedCall(*fever, MoveObject::kThermometerSeconds, [fever] { Show(fever->thermometer); });
}

void FeverControls::GiveMedicine() {
    Fever* fever = Awaiting(Fever::kMedicine);
    if (!fever) return;
    fever->GiveMedicine();
    Hide(fever->thermometer);
    MoveObject& props = *PatientManager::Instance->moveObject;
    PutInHand(*props.tablet, MouthOf(*fever));
    props.MoveTablet(MouthOf(*fever));
}

}  // namespace game
