/*
 * Cures a cut in three steps, which ExecuteStep offers one at a time through a button. The work is
 * done elsewhere: spray events lower infection in DisInfect, a held button lets Update close the
 * cut through PerformStitching, and a click runs Bandage. The events and buttons are shared
 * between cuts, so the handlers check the patient before they act. After the bandage, two delays
 * lead to Complete, which reports the cure.
 */
#include "game/treatments/StitchesProcedure.h"

#include "engine/core/Tasks.h"
#include "engine/ui/EventTrigger.h"
#include "game/core/EventManager.h"
#include "game/patients/PatientManager.h"
#include "game/player/CameraRaycast.h"
#include "game/treatments/DisInfect.h"
#include "game/treatments/Doctor.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kSecondsToStitch = 4;

}  // namespace

void StitchesProcedure::OnEnable() {
    sprayed_ = EventManager::disinfect.Add(this, [this] { DisInfect(); });
    stitchesStarted_ = EventManager::stitches.Add(this, [this] { StartStitching(); });
}

void StitchesProcedure::OnDisable() {
    EventManager::disinfect.Remove(sprayed_);
    EventManager::stitches.Remove(stitchesStarted_);
}

void StitchesProcedure::Update() {
    MedicalProcedure::Update();
    // Holding the button merely sets isStitching; the time is counted here, and it rests while the
    // player is outside the clinic.
    if (CameraRaycast::instance->roomType == RoomType::Clinic && isStitching && !isStitchingComlete) PerformStitching();
}

void StitchesProcedure::ExecuteStep() {
    UIManager& ui = *UIManager::instance;
    isHolding = stepStarted = true;
    if (!PlayerLooks()) return;
    Hide(ui.procedureButton);
    Hide(ui.interactButton);
    if (currentStep == kDisinfect) {
        PatientManager::Instance->DisInfectSpray->EquipSpray();
        Offer(ui.SprayDisinfectButton);
        currentBlendShape = 0;
    } else if (currentStep == kStitch) {
        ui.interactionOff = true;
        // The bandage button is bound here as well, so the last step relies on stitching having
        // been offered. The flag keeps a repeated call from adding the listeners twice.
        if (!buttonsBound_) AssignEventTrigger();
        Offer(ui.stitchesButton);
    } else if (currentStep == kBandage && !processDataComplete) {
        PatientManager::Instance->docter->OffNeedleAnimation();
        Offer(ui.bandageButton);
    }
}

void StitchesProcedure::Withdraw(Button& button) {
    Hide(&button);
    // The spray is equipped together with its button, so it is put down together with it too.
    if (&button == UIManager::instance->SprayDisinfectButton) PatientManager::Instance->DisInfectSpray->UnEquipSpray();
}

void StitchesProcedure::AssignEventTrigger() {
    buttonsBound_ = true;
    UIManager::instance->bandageButton->onClick.Add(this, [this] { Bandage(); });
    auto& trigger = *UIManager::instance->stitchesButton->gameObject().GetComponent<EventTrigger>();
    trigger.pointerDown.Add(this, [this](const PointerEventData& event) { OnStitchesButtonDown(event); });
    trigger.pointerUp.Add(this, [this](const PointerEventData& event) { OnStitchesButtonUp(event); });
}

void StitchesProcedure::DisInfect() {
    // The spray reaches every cut: it cleans the one in treatment, and a clean wound must not skip a step for it.
    if (!Treated() || currentStep != kDisinfect) return;
    PatientManager::Instance->docter->ResetHands(true);
    // Counts one frame of spraying: at the defaults of 10 and 2 per second the infection is gone
    // after five seconds in all, however often the player stops in between.
    infection -= Time::deltaTime() * speed;
    if (infection > 0) return;

    infection = 0;
    UIManager::instance->interactionOff = false;
    patient->targetBodyPart->DisableEmission();
    OnStepComplete();
    NextStep();
}

void StitchesProcedure::SetStitching(bool stitching) {
    // The needle goes into the cut in treatment; letting go stops it whatever the player looks at by then.
    if ((stitching ? Treated() : PatientWaits()) && !isStitchingComlete) isStitching = stitching;
}

void StitchesProcedure::PerformStitching() {
    if (!PatientWaits() || currentBlendShape >= totalBlendShapeIndex) return;
    stitchProgress += Time::deltaTime();
    // The four seconds are split evenly over the segments. With three, one takes 1.33 seconds, so
    // after 0.67 seconds closed is 0.5 and the blend shape weight stands at 50.
    const float closed = Clamp01(stitchProgress / (kSecondsToStitch / static_cast<float>(totalBlendShapeIndex)));
    PatientManager::Instance->docter->NeedleAnimation(Tool::Needle);
    skinnedMeshRenderer->SetBlendShapeWeight(currentBlendShape, 100 - 100 * closed);
    if (closed < 1) return;

    if (currentBlendShape < std::ssize(stitches))
        Show(stitches[currentBlendShape]);
    else
        Log::Warning("Stitch index {} out of bounds (Max: {})", currentBlendShape, std::ssize(stitches) - 1);
    EventManager::OnMoan();
    // Counting restarts for the next segment, whereas letting go in mid-segment keeps the time
    // already held.
    stitchProgress = 0;
    if (++currentBlendShape < totalBlendShapeIndex) return;
    isStitching = false;
    isStitchingComlete = true;
    NextStep();
}

void StitchesProcedure::Bandage() {
    // The button is shared too: it bandages only the cut in treatment, once it is stitched.
    if (!Treated() || processDataComplete || currentStep != kBandage) return;
    Show(bandage);
    bandage->SetTrigger("Bandage");
    for (GameObject* stitch : stitches) Hide(stitch);
    SfxManager::instance->Play(SfxManager::instance->bandage);
    processDataComplete = true;
    skinnedMeshRenderer->material().texture = Curedtexture;
    Tasks::Run(FinishAfterBandage(this));
}

// Static and holding a Ref, because the component can be gone when the wait ends. The patient may
// have stopped waiting too, so that is checked here and once more in Complete, 1.5 seconds later.
Routine StitchesProcedure::FinishAfterBandage(Ref<StitchesProcedure> self) {
    const bool running = co_await Tasks::Delay(1);
    if (!running || !self || !self->PatientWaits()) co_return;
    self->StandAndCheer();
    self->Invoke("Complete", 1.5f);
}

void StitchesProcedure::Complete() {
    if (!PatientWaits()) return;
    UIManager::instance->interactionOff = false;
    patient->CheckupComplete(kRoomFreeDelay);
}

}  // namespace game
