#pragma once

#include "game/Common.h"

namespace game {

/// The moving parts of the head that is operated on: the saw's way around the skull, and each step's animation.
class Headcutting final : public Component {
public:
    using Action = std::function<void()>;

    void StartMovement();
    /// The cut goes on from here at the next start.
    void StopMovement();
    void ResetMovement();

    // Each takes a second, then runs its action.
    void OpenHead(Action action);
    void PullBrain(Action action);
    void PullHeadItem(Action action);
    void SetBrainBack(Action action);
    void SetMaskBack(Action action);
    void SetBandage(Action action);

    /// Shows the object that goes with the problem, if any does.
    void EnableItem(MedicalProblems problem);
    /// Closes the head for a new surgery. A running animation stops, and its action never runs.
    void ResetAll();

    void Start() override;
    void Update() override;

    /// The cut path. Each is shown when the marker reaches it, and may carry the piece of the cut that ends there.
    std::vector<Ref<Transform>> waypoints;
    float speed = 1;
    bool loop = false;
    /// The skull cap.
    Ref<Transform> headMask;
    Ref<Transform> brain;
    /// The marker that travels the path.
    Ref<Transform> particle;
    /// Holds the stuck objects.
    Ref<Transform> headItem;
    Ref<Transform> bandage;
    float rotationSpeed = 5;
    std::vector<Ref<GameObject>> stitches;
    Event<> onPathComplete;
    /// The bullet, the rubber duck and the screws, and the sound each makes as it comes out.
    std::vector<Ref<GameObject>> brainStuckItems;
    std::vector<ClipPtr> itemSounds;
    ClipPtr brainSound, maskSound;
    /// Where the parts go, in the head's x and y.
    Vec2 maskAside{0}, brainAside{0};
    float itemLifted = 0, bandageOn = 0;
    /// The point the marker is heading for.
    int currentIndex = 0;
    bool isMoving = false;
    /// Where the parts start.
    Vec3 headPosition{0}, brainPosition{0}, brainItemPosition{0}, bandagePosition{0};
    /// The cut is finished.
    bool headCutting = false;

private:
    void ReachWaypoint();
    /// Moves one axis of a part; the move ends a second from now, however late it begins.
    Tween& Slide(Transform& part, Axis axis, float to, float delay = 0);
    void LiftOut(Transform& part, Vec2 to, Action action);
    void PutBack(Transform& part, Vec3 to, const ClipPtr& sound, Action action);

    std::vector<Tween> moves_;
    ClipPtr itemSound_;
};

}  // namespace game
