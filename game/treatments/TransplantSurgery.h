#pragma once

#include <array>

#include "game/treatments/Doctor.h"
#include "game/treatments/ReTractor.h"
#include "game/treatments/StartSurgery.h"
#include "game/treatments/TableSurgery.h"

namespace game {

/// The heart transplant, played in surgery mode: open the chest layer by layer, swap the hearts, close and stitch.
class TransplantSurgery final : public TableSurgery {
public:
    enum Step {
        kCutSkin,
        kHoldSkin,
        kCutMuscle,
        kHoldMuscle,
        kSawRibs,
        kHoldRibs,
        kHeartOut,
        kHeartIn,
        kClose,
        kStitch,
        kStepCount
    };

    TransplantSurgery();

    /// Starts over, unless the last stitch is in.
    void ResetTransplant();

    void Init(Patient& taken, MedicalProblems cause) override;
    void Start() override;
    void Update() override;
    void ExecuteStep() override;

    /// The incision line; its length follows `lineProgress`.
    Ref<Transform> blackLine;
    Ref<SkinnedMeshRenderer> mainSkin, muscleSkin, ribs;
    /// The blend shapes that open each layer.
    std::vector<int> skinNodes, muscleNodes, ribsNodes;
    Ref<ReTractor> skinRetractor, muscleRetractor, skeletonRetractor;
    /// The old heart and the new one, and their places in the chest and beside it.
    Ref<Transform> heart, healedHeart, heartIn, heartOut;
    std::array<Ref<GameObject>, 4> stitches;
    Ref<StartSurgery> startSurgery;

    float skinOpenProgress = 0, muscleOpenProgress = 0, ribsOpenProgress = 0;
    float lineProgress = 0;
    /// How far the stitching has come.
    float closeAll = 0;
    /// Progress per second of holding.
    float openSpeed = 0.3f;
    /// A tool's button is held.
    bool isProgressing = false;
    /// The animation of a tap is running.
    bool Pause = false;
    /// From the last stitch until the patient has got up.
    bool surgeryComplete = false;

    /// How far the muscle and the ribs are opened; the skin opens fully.
    static constexpr float kDeepLayerOpen = 0.65f;

private:
    bool CanOperate() const { return startSurgery->inSurgery && !Pause && !surgeryComplete && PlayerLooks(); }
    std::string_view Advice() const;
    void Hold();
    void Cut(float& progress, float until, Tool tool);
    void Sew();
    void LoadRetractor();
    void OnProcedureButton();
    void GetHeart();
    void SetHeart();
    Routine RemoveAllRetractor();
    void DrawLayers();
    void FinishSurgery();
    /// Leaves the body as the next patient needs it.
    void MendChest();

    std::vector<Tween> tweens_;
    Tween beat_;
};

}  // namespace game
