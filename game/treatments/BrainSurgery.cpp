/*
 * Runs the operation as a sequence of steps held in currentStep. ExecuteStep shows the hint and
 * button of the current step; tapped steps play a Headcutting animation whose completion moves on,
 * while sawing and stitching go on for as long as their button is held. After the bandage the
 * patient is released and Rewind prepares the next operation. Looking away leads to ResetSurgery,
 * which rewinds as well but first stops what the doctor is doing.
 */
#include "game/treatments/BrainSurgery.h"

#include "engine/ui/EventTrigger.h"
#include "game/patients/PatientManager.h"
#include "game/treatments/Doctor.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Indexed by BrainSurgery::Step, so the rows must keep the order of that enum. A null animation
// marks a hold.
constexpr struct {
    const char* hint;
    /// What a tap of the procedure button plays; the other steps are holds.
    void (Headcutting::*animation)(Headcutting::Action);
} kSteps[BrainSurgery::kStepCount] = {{"Saw along the line. Don't look away!", nullptr},
                                      {"Lift the brain out.", &Headcutting::PullBrain},
                                      {"There it is! Take it out.", &Headcutting::PullHeadItem},
                                      {"Put the brain back in.", &Headcutting::SetBrainBack},
                                      {"Close the lid.", &Headcutting::SetMaskBack},
                                      {"Stitch it shut.", nullptr},
                                      {"A bandage, and good as new.", &Headcutting::SetBandage}};

Doctor& TheDoctor() {
    return *PatientManager::Instance->docter;
}

}  // namespace

void BrainSurgery::Init(Patient& taken, MedicalProblems cause) {
    TableSurgery::Init(taken, cause);
    AssignEventTrigger();
    headcutting->EnableItem(cause);
}

void BrainSurgery::AssignEventTrigger() {
    auto& trigger = *UIManager::instance->StitchBrain->gameObject().GetComponent<EventTrigger>();
    // The stitch button belongs to the shared UI, so listeners from an earlier patient are removed
    // before this one's are added.
    trigger.pointerDown.RemoveAllListeners();
    trigger.pointerUp.RemoveAllListeners();
    trigger.pointerDown.Add(this, [this](const PointerEventData&) { stitching = true; });
    trigger.pointerUp.Add(this, [this](const PointerEventData&) { stitching = false; });
}

void BrainSurgery::ExecuteStep() {
    UIManager& ui = *UIManager::instance;
    if (surgeryComplete || !PlayerLooks()) return Hide(ui.procedureButton);
    underway_ = true;
    // The saw step has no completion callback; it ends when this flag is seen on the head.
    if (currentStep == kSaw && headcutting->headCutting) currentStep = kPullBrain;
    // This is asked for on every pass while the button is held, but the doctor ignores it during a
    // stroke, so each finished stroke adds one stitch.
    if (stitching) TheDoctor().NeedleAnimation([this] { Stitching(); }, true);
    if (pause || currentStep >= totalSteps) return Hide(ui.procedureButton);

    const auto& step = kSteps[currentStep];
    Hint(step.hint);
    if (step.animation) {
        if (!stepInitialized) SetupStep(step.animation);
        Offer(ui.procedureButton);
    } else {
        Hide(ui.procedureButton);
        Offer(currentStep == kSaw ? ui.boneSawButton : ui.StitchBrain);
    }
}

void BrainSurgery::Withdraw(Button& button) {
    Hide(&button);
    stitching = false;
    if (&button == UIManager::instance->boneSawButton) TheDoctor().UnloadBoneSaw();
}

void BrainSurgery::SetupStep(Animation animation) {
    stepInitialized = true;
    Event<>& onClick = UIManager::instance->procedureButton->onClick;
    currentListener = onClick.Add(this, [this, animation, &onClick] {
        // The listener removes itself first, so a second tap during the animation cannot start it
        // again.
        onClick.Remove(currentListener);
        pause = true;
        // Set at the tap, not at the end, so that OnStepComplete knows the bandage was the last
        // step.
        surgeryComplete = currentStep == kBandage;
        (*headcutting.*animation)([this] { OnStepComplete(); });
    });
}

void BrainSurgery::OnStepComplete() {
    ++currentStep;
    pause = stepInitialized = false;
    if (surgeryComplete) DonneWithSurgery();
}

void BrainSurgery::Stitching() {
    Show(headcutting->stitches.at(s));
    // With 5 stitches, the fifth stroke raises s from 4 to 5 and the step gives way to the
    // bandage.
    if (++s < std::ssize(headcutting->stitches)) return;
    currentStep = kBandage;
    stitching = false;
    TheDoctor().OffNeedleAnimation();
}

void BrainSurgery::DonneWithSurgery() {
    // The ray is about to lose the head, and that must not undo the cure.
    underway_ = false;
    ReleasePatient([this] { Rewind(); });
}

void BrainSurgery::ResetSurgery() {
    if (!std::exchange(underway_, false)) return;
    Doctor& doctor = TheDoctor();
    // The strokes are killed before Rewind, since one completing later would show a stitch on a
    // head that has just been reset.
    doctor.ResetAllTweens();
    doctor.OffNeedleAnimation();
    doctor.UnloadBoneSaw();
    Hint({});
    Rewind();
}

void BrainSurgery::Rewind() {
    currentStep = kSaw;
    s = 0;
    pause = stitching = surgeryComplete = stepInitialized = false;
    // A step may have been prepared but never tapped; its listener would otherwise play an old
    // animation in the next attempt.
    UIManager::instance->procedureButton->onClick.Remove(currentListener);
    headcutting->ResetAll();
}

}  // namespace game
