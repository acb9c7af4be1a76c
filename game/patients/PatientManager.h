#pragma once

#include "game/patients/Problem.h"
#include "game/treatments/MedicalProcedureData.h"

namespace game {

class DisInfect;
class Doctor;
class MoveObject;
class ToolTip;

/// The problem catalogue, the treatment recipes and the objects that all treatments share.
class PatientManager final : public Component {
public:
    static inline Ref<PatientManager> Instance;

    /// One of the room type's pools, each as likely whatever its size; none when it has no pool.
    std::shared_ptr<const ProblemsPool> FetchProblemData(RoomType roomType) const;
    /// The first recipe for the problem, if there is one.
    const MedicalProcedureData* GetRequiredProcedure(MedicalProblems procedure) const;

    void Awake() override {
        if (!Instance) Instance = this;
    }

    /// The first serves every psychiatric patient.
    std::vector<MedicalProcedureData> allMedicalProcedures;
    std::vector<ProblemsData> problems;
    Ref<DisInfect> DisInfectSpray;
    Ref<Doctor> docter;
    Ref<ToolTip> toolTip;
    Ref<MoveObject> moveObject;
    /// A cured patient thanks the player.
    Event<> patientThanked;
};

}  // namespace game
