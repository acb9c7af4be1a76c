/*
 * Searches the problem catalogue by room type and the treatment recipes by problem.
 */
#include "game/patients/PatientManager.h"

namespace game {

std::shared_ptr<const ProblemsPool> PatientManager::FetchProblemData(RoomType roomType) const {
    std::vector<std::shared_ptr<const ProblemsPool>> pools;
    for (const ProblemsData& entry : problems)
        if (entry.patientRoom == roomType) pools.push_back(entry.problemsPool);
    return Random::Pick(pools);
}

const MedicalProcedureData* PatientManager::GetRequiredProcedure(MedicalProblems procedure) const {
    const auto recipe = std::ranges::find(allMedicalProcedures, procedure, &MedicalProcedureData::problemName);
    // Points into allMedicalProcedures, so the result is valid only until that vector reallocates
    // or loses the entry.
    return recipe == allMedicalProcedures.end() ? nullptr : &*recipe;
}

}  // namespace game
