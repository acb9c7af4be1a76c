#pragma once

#include "game/treatments/MedicalProcedure.h"

namespace game {

/// Base of the bodies that stand in for a patient on the operating table. They cannot be operated on yet.
class TableSurgery : public MedicalProcedure {
public:
    /// Takes a patient over.
    void Init(Patient& taken, MedicalProblems) {
        patient = patientProblem->patient = &taken;
        patientProblem->problem = taken.NonPhycoData;
    }

    void ExecuteStep() override {}

    Ref<PatientProblem> patientProblem;
};

}  // namespace game
