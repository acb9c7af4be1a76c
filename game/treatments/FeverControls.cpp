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

Fever* FeverControls::Awaiting(Fever::Step step) {
    const CameraRaycast& ray = *CameraRaycast::instance;
    if (!ray.objectDetected || !ray.lastHighlightedObject) return nullptr;
    const auto* cures = ray.lastHighlightedObject->GetComponentInParent<MedicalProcedureManager>();
    auto* fever = cures ? dynamic_cast<Fever*>(cures->currentSolution.get()) : nullptr;
    return fever && fever->Awaits(step) ? fever : nullptr;
}

void FeverControls::LateUpdate() {
    Show(thermometerButton, Awaiting(Fever::kThermometer) != nullptr);
    if (!Awaiting(Fever::kMedicine)) Hide(UIManager::instance->tabletButton);
}

void FeverControls::UseThermometer() {
    Fever* fever = Awaiting(Fever::kThermometer);
    if (!fever) return;
    fever->UseThermometer();
    MoveObject& props = *PatientManager::Instance->moveObject;
    PutInHand(*props.thermometer, MouthOf(*fever));
    props.MoveThermometer(MouthOf(*fever));
    tween::DelayedCall(*fever, MoveObject::kThermometerSeconds, [fever] {
        Show(fever->thermometer);
        PatientManager::Instance->toolTip->ShowDialogue("39.4 degrees. This calls for medicine.");
    });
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
