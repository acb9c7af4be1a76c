#pragma once

#include "game/patients/Patient.h"

namespace game {

/// The run-time record of a recipe step.
struct ProcedureInfo {
    float procedureProgress = 0;
    float proceduretotalTime = 0;
    bool procedureStarted = false;
    bool procedureCompleted = false;
    Procedure procedure = Procedure::Complete;
};

/// Base of every cure: a step counter that runs while the patient waits and the player is in the right kind of room.
class MedicalProcedure : public Component {
public:
    MedicalProcedure();

    void Update() override;
    /// The current step's work for one frame.
    virtual void ExecuteStep() = 0;
    /// Ends the patient's check-up a second of real time from now.
    virtual void OnProcedureComplete();
    void NextStep();
    void CompleteStep();
    /// Tells the tutorial about the first treatment step of an installation.
    static void OnStepComplete();

    int currentStep = 0;
    int totalSteps = 0;
    bool stepStarted = false;
    Ref<Patient> patient;
    bool isHolding = false;
    MedicalProblems problem = MedicalProblems::Fever;
    std::vector<ProcedureInfo> procedureSteps;
    std::function<void()> onStepComplete;

protected:
    /// Seconds from the end of a clinic check-up until the room is announced free.
    static constexpr float kRoomFreeDelay = 2;

    bool PatientWaits() const { return patient && patient->isWaitingForCheckup(); }
    bool GateOpen() const;
    /// At this patient's problem, not at that of one next door.
    bool PlayerLooks() const;
    /// The player treats this patient: its problem is the last one the ray rested on. The cures share their buttons
    /// and events, so a press acts only where this holds.
    bool Treated() const;
    /// For ExecuteStep: shows the step's button. It is withdrawn in the first frame that does not offer it again.
    void Offer(Button* button);
    /// Hides the button; a cure also puts away the instrument that went with it.
    virtual void Withdraw(Button& button) { Hide(&button); }
    /// Stands the patient up and cheers; `then` runs with the cheer.
    void StandAndCheer(std::function<void()> then = {});

private:
    Ref<Button> offered_;
};

}  // namespace game
