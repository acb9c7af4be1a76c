#pragma once

#include "engine/render/Camera.h"
#include "game/Common.h"

namespace game {

class FovKick;
class PatientProblem;

struct FovData {
    MedicalProblems medicalProblem;
    float Value;
};

/// Zooms the player's view in on the problem being looked at.
class Fov_Controller final : public Component {
public:
    static constexpr float kNormalFov = 60;

    void OnItemDetected(const PatientProblem& data);
    void ReturnFov() { targetFOV = kNormalFov; }

    void Update() override;

    std::vector<FovData> fovData;
    Ref<Camera> mainCamera;
    float targetFOV = kNormalFov;
    float fovLerpSpeed = 5;
    /// The sprint's widening, added to whatever view is wanted.
    Ref<FovKick> kick;
};

}  // namespace game
