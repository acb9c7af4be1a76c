#pragma once

#include "game/treatments/MedicalProcedure.h"

namespace game {

/// Base of the bodies that stand in for a patient on the operating table.
class TableSurgery : public MedicalProcedure {
public:
    /// Takes a patient over, with its looks.
    virtual void Init(Patient& taken, MedicalProblems);

    void OnEnable() override { Show(collider); }

    Ref<PatientProblem> patientProblem;
    /// What the interaction ray finds.
    Ref<GameObject> collider;
    /// The visible model.
    Ref<GameObject> renderer;
    MaterialPtr skin, hair;
    /// Shown for a woman.
    Ref<GameObject> longHair;

protected:
    /// The patient gets up in the body's place. A moment later the cure is reported and the room announced free;
    /// then `reset` runs, and the body is put away.
    void ReleasePatient(std::function<void()> reset = {});
    /// Tells the player what to do next; may be called every frame. An empty text takes the hint away.
    void Hint(std::string_view text);

private:
    std::string hint_;
};

}  // namespace game
