#include "game/treatments/TableSurgery.h"

#include "game/core/EventManager.h"
#include "game/patients/PatientManager.h"
#include "game/treatments/ToolTip.h"

namespace game {
namespace {

constexpr float kGetUpSeconds = 1.1f;
// The patient is gone before this has passed, so it leaves no litter and the room is announced here.
constexpr float kCheckupDelay = 15;

}  // namespace

void TableSurgery::Init(Patient& taken, MedicalProblems) {
    patient = patientProblem->patient = &taken;
    patientProblem->problem = taken.NonPhycoData;
    skin->color = taken.skinColor;
    hair->color = taken.hairColor;
    Show(longHair, !taken.isMale);
}

void TableSurgery::ReleasePatient(std::function<void()> reset) {
    Hint({});
    Hide(collider);
    Hide(renderer);
    Show(patient);
    patient->targetBodyPart->DisableCollider();
    // The wait below runs on through a pause and getting up does not; the patient is grateful either way.
    patient->cured = true;
    patient->StandFromLaying(false, 0);
    tween::DelayedCall(*this, kGetUpSeconds, [this, reset = std::move(reset)] {
        patient->CheckupComplete(kCheckupDelay);
        EventManager::OnCheckRoomsAvailability(RoomType::Surgery);
        if (reset) reset();
        Show(renderer);
        Hide(this);
    }).SetUnscaled();
}

void TableSurgery::Hint(std::string_view text) {
    ToolTip& tip = *PatientManager::Instance->toolTip;
    const bool showing = tip.gameObject().activeSelf() && tip.dialogue == hint_;
    if (showing && text == hint_) return;
    if (showing || !text.empty()) tip.HideDialogue();
    hint_ = text;
    if (!text.empty()) tip.ShowDialogue(hint_);
}

}  // namespace game
