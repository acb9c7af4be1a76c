#pragma once

#include "engine/ui/PointerHandler.h"
#include "game/treatments/MedicalProcedure.h"

namespace game {

/// The cut cure: disinfect, stitch, bandage.
class StitchesProcedure final : public MedicalProcedure {
public:
    enum Step { kDisinfect, kStitch, kBandage, kStepCount };

    StitchesProcedure() { RegisterInvokable("Complete", &StitchesProcedure::Complete); }

    /// One frame of spray.
    void DisInfect();
    void AssignEventTrigger();
    void StartStitching() { SetStitching(true); }
    void StopStitching() { SetStitching(false); }
    void OnStitchesButtonDown(const PointerEventData&) { SetStitching(true); }
    void OnStitchesButtonUp(const PointerEventData&) { SetStitching(false); }
    void PerformStitching();
    void Bandage();
    void Complete();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ExecuteStep() override;

    /// The wound: blend shape i is segment i of the cut, 100 when open.
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<Ref<GameObject>> stitches;
    int totalBlendShapeIndex = 3;
    float infection = 10;
    /// Infection removed per second of spraying.
    float speed = 2;
    bool isStitching = false;
    bool isStitchingComlete = false;
    Ref<Animator> bandage;
    /// Seconds held within the current segment.
    float stitchProgress = 0;
    int currentBlendShape = 0;
    /// The bandage is on.
    bool processDataComplete = false;
    TexturePtr Curedtexture;

private:
    static Routine FinishAfterBandage(Ref<StitchesProcedure> self);
    void SetStitching(bool stitching);
    void Withdraw(Button& button) override;

    Token sprayed_ = 0;
    Token stitchesStarted_ = 0;
    bool buttonsBound_ = false;
};

}  // namespace game
