#pragma once

#include "game/treatments/Headcutting.h"
#include "game/treatments/TableSurgery.h"

namespace game {

/// The cure for something stuck inside the head. It is played on foot, and starts over when the player looks away.
class BrainSurgery final : public TableSurgery {
public:
    enum Step { kSaw, kPullBrain, kPullItem, kBrainBack, kMaskBack, kStitch, kBandage, kStepCount };

    /// The body that started most recently.
    static inline Ref<BrainSurgery> instance;

    void Init(Patient& taken, MedicalProblems cause) override;
    /// Starts over. The ray calls it all day long, so it touches nothing unless the player has been at work on the
    /// head.
    void ResetSurgery();

    void Start() override { instance = this; }
    /// The step runs after the ray, which offers the procedure button whether the step wants it or not.
    void Update() override {}
    void LateUpdate() override { MedicalProcedure::Update(); }
    void ExecuteStep() override;

    Ref<Headcutting> headcutting;
    /// A step's animation is running.
    bool pause = false;
    /// The stitch button is held.
    bool stitching = false;
    /// The bandage is going on.
    bool surgeryComplete = false;
    /// The procedure button has this step's action.
    bool stepInitialized = false;
    Token currentListener = 0;
    /// Stitches shown.
    int s = 0;

private:
    using Animation = void (Headcutting::*)(Headcutting::Action);

    void Withdraw(Button& button) override;
    /// Makes the next tap of the procedure button play an animation.
    void SetupStep(Animation animation);
    void OnStepComplete();
    void Stitching();
    void DonneWithSurgery();
    void AssignEventTrigger();
    void Rewind();

    bool underway_ = false;
};

}  // namespace game
