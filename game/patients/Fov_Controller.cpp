/*
 * Picks a target field of view for the detected problem and eases the camera towards it, with the
 * optional kick added on top.
 */
#include "game/patients/Fov_Controller.h"

#include "game/patients/PatientProblem.h"
#include "game/player/FovKick.h"

namespace game {

void Fov_Controller::OnItemDetected(const PatientProblem& data) {
    // The room is tested first because a psychiatric problem carries a null problemData, as
    // Patient::ChooseProblem sets it.
    const MedicalProblems problem =
        data.problem.room == RoomType::Psychiatrist ? MedicalProblems::Phycaitrist : data.problem.problemData->problem;
    const auto entry = std::ranges::find(fovData, problem, &FovData::medicalProblem);
    targetFOV = entry == fovData.end() ? kNormalFov : entry->Value;
}

void Fov_Controller::Update() {
    float& fov = mainCamera->fieldOfView;
    const float wanted = targetFOV + (kick ? kick->Kick() : 0);
    if (std::abs(fov - wanted) > 0.01f) fov = Lerp(fov, wanted, Time::deltaTime() * fovLerpSpeed);
}

}  // namespace game
