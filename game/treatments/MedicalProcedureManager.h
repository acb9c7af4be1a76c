#pragma once

#include "game/treatments/MedicalProcedure.h"
#include "game/treatments/MedicalProcedureData.h"

namespace game {

struct Treatment {
    MedicalProblems mainProblem = MedicalProblems::Fever;
    std::vector<ProcedureInfo> procedureSteps;
};

/// Looks up its patient's recipe and switches on the cure that matches it.
class MedicalProcedureManager final : public Component {
public:
    void Start() override;

    /// Owned by the PatientManager.
    const MedicalProcedureData* currentProcedure = nullptr;
    Ref<Button> solutionButton;
    Ref<Patient> patient;
    /// The cures this patient can receive, each on an inactive object.
    std::vector<Ref<MedicalProcedure>> procedures;
    Treatment treatment;
    Ref<MedicalProcedure> currentSolution;

private:
    void InitializeTreatment();
};

}  // namespace game
