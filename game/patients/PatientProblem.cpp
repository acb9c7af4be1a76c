/*
 * Makes a body part show its problem, by a glowing material or a stuck object, and switches the
 * glow and the collider off again.
 */
#include "game/patients/PatientProblem.h"

#include "engine/physics/Collider.h"
#include "game/patients/Patient.h"

namespace game {

void PatientProblem::Init(const Problem& shown) {
    Show(this);
    problem = shown;
    // The problem must carry data; a null problemData is not caught here.
    const ProblemData& data = *problem.problemData;
    if (data.problem == MedicalProblems::Fever || data.problem == MedicalProblems::Cut) {
        patient->renderer->material().emission = true;
        patientMaterialInstance = patient->renderer->sharedMaterial;
    } else if (data.problem == MedicalProblems::ItemStuck) {
        currentEnableObject =
            FirstOf(problemItems, [&](const ProblemItems& item) { return item.problem == data.itemToShow; });
        Show(currentEnableObject.problemItem);
        if (currentEnableObject.problem == Item::Glass) patient->GlassStuck(true);
    }
}

void PatientProblem::DisableEmission() {
    // Stays null for problems that never glowed, and then there is nothing to switch off.
    if (patientMaterialInstance) patientMaterialInstance->emission = false;
}

void PatientProblem::DisableCollider() {
    gameObject().GetComponent<Collider>()->SetEnabled(false);
}

}  // namespace game
