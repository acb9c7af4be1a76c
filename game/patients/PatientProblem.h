#pragma once

#include "engine/render/Material.h"
#include "game/patients/Problem.h"

namespace game {

class Patient;

/// An object that can be stuck in a body part.
struct ProblemItems {
    Item problem = Item::None;
    Ref<GameObject> problemItem;
};

/// A body part that can show a problem. Its collider is what the interaction ray finds.
class PatientProblem final : public Component {
public:
    void Init(const Problem& shown);
    void DisableEmission();
    void DisableCollider();

    Ref<Patient> patient;
    PatientBodyParts bodyPartType = PatientBodyParts::None;
    Problem problem;
    std::vector<ProblemItems> problemItems;
    ProblemItems currentEnableObject;
    MaterialPtr patientMaterialInstance;
};

}  // namespace game
