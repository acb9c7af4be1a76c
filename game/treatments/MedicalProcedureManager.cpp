/*
 * Picks the recipe for a patient's problem and switches on the cure that treats it. Start has the
 * patient set itself up, finds the recipe and hands over to InitializeTreatment, which copies the
 * steps and selects from procedures the first cure with the matching problem.
 */
#include "game/treatments/MedicalProcedureManager.h"

#include "game/patients/PatientManager.h"
#include "game/ui/UIManager.h"

namespace game {

void MedicalProcedureManager::Start() {
    solutionButton = UIManager::instance->procedureButton;
    patient = gameObject().GetComponent<Patient>();
    // The patient chooses its problem first, whichever of the two components starts first.
    patient->SetUp();
    if (!patient->targetBodyPart) return;

    const PatientManager& catalogue = *PatientManager::Instance;
    if (patient->roomRequired == RoomType::Psychiatrist) {
        // Psychiatric patients share the first recipe; with an empty catalogue currentProcedure is
        // not set here, and InitializeTreatment stops at its null check.
        if (!catalogue.allMedicalProcedures.empty()) currentProcedure = &catalogue.allMedicalProcedures.front();
    } else {
        currentProcedure = catalogue.GetRequiredProcedure(patient->NonPhycoData.problemData->problem);
    }
    InitializeTreatment();
}

void MedicalProcedureManager::InitializeTreatment() {
    if (!currentProcedure) return Log::Info("Treatment or currentProcedure is null.");
    treatment = {currentProcedure->problemName, {}};
    // Only the procedure is taken over; progress and flags start at zero and false.
    for (const ProcedureStep& step : currentProcedure->steps)
        treatment.procedureSteps.push_back({.procedure = step.procedure});
    for (MedicalProcedure* procedure : procedures) procedure->patient = patient;

    currentSolution =
        FirstOf(procedures, [this](const MedicalProcedure* p) { return p->problem == treatment.mainProblem; });
    if (!currentSolution) return Log::Info("There is no solution");
    if (treatment.procedureSteps.empty()) return Log::Info("There is no solutionProcedures");
    currentSolution->procedureSteps = treatment.procedureSteps;
    Show(currentSolution);
}

}  // namespace game
