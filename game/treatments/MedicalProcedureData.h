/*
 * Holds plain recipe data: a problem and its ordered steps, of which InitializeTreatment copies
 * only the procedures.
 */
#pragma once

#include <vector>

#include "game/core/Enums.h"

namespace game {

struct ProcedureStep {
    Procedure procedure;
    PatientBodyParts targetBodyPart;
    float holdTimeRequired;
};

/// A treatment recipe.
struct MedicalProcedureData {
    MedicalProblems problemName;
    std::vector<ProcedureStep> steps;
};

}  // namespace game
