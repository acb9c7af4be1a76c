#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/Common.h"

namespace game {

class BoneSaw;
class BrainSurgery;
class IKMovement;

/// The instrument of a stroke.
enum class Tool { Needle, Knife, BoneSaw };

/// The player's visible arms and the instruments in them. The hands follow `leftHand` and `rightHand` while the
/// inverse kinematics is on, and hang out of view while it is off.
class Doctor final : public Component {
public:
    using Action = std::function<void()>;

    Doctor();

    /// Kills the recorded animations without completing them and puts the hands to rest.
    void ResetAllTweens();
    void ResetHands(bool dontOff);
    void ResetAllTools();
    void OffNeedleAnimation();

    void Shock(Action action = {});
    void LeftShockResult();
    void RightShockResult();

    /// Call every frame while strokes are wanted; each takes a second.
    void NeedleAnimation(Tool tool);
    /// A stitch in the brain; `action` runs when the stroke ends.
    void NeedleAnimation(Action action, bool isNeedle);

    /// Holding raises and aims the hammer; letting go strikes if the aim is close enough.
    void MoveHammer(bool isMove);
    void HammerAnimation();
    void Hit();
    void StopHammer();
    void Attack();
    void ResetHammer() { once = false; }

    void LoadBoneSaw();
    void UnloadBoneSaw();
    void SetForSurgery(bool isSurgery);
    void RecieveHeart();
    void DisInfection();
    void OffDisInfection();

    void Start() override;
    void Update() override;

    Ref<Transform> leftHand, rightHand;
    Ref<IKMovement> kMovement;
    Ref<GameObject> leftShocker, rightShocker, spray, needle, hammer, knife;
    Ref<BoneSaw> boneSaw;
    Ref<BrainSurgery> brainSurgery;
    Ref<ParticleSystem> leftShockParticle, rightShockParticle;
    /// A stroke is running.
    bool needleAnim = false;
    Ref<AudioSource> stitchingAudio;
    /// The right hand's poses with the hammer: raised, aimed and striking.
    Ref<Transform> start, end, final;
    Ref<Transform> surgeryTarget;
    ClipPtr needleSound, boonSawClip, KnifeClip;
    /// How close to the aimed pose the hammer must be to strike.
    float diff = 0.1f;
    /// The hammer is raised.
    bool once = false;
    Vec3 docterNormalPos{0, 0.061f, 0.109f};
    Vec3 docterHammerPos{0, 0, 0.3f};
    Vec3 leftShockPos{-0.12f, 0.1f, 0.8f};
    Vec3 leftShockRot{-120, -75, 70};
    Vec3 rightShockPos{0.25f, 0, 0.7f};
    Vec3 rightShockRot{-120, 70, -70};
    /// The hammer button is held.
    bool isReady = false;
    float speed = 2;
    /// The hands' rest poses.
    Vec3 lS{0}, rS{0}, rSRot{0}, lSRot{0};
    Vec3 orignalDocPos{0, 0.06f, 0.109f};
    Vec3 surgeryDocPos{-0.035f, 0.06f, 0.369f};
    Vec3 rightSurgeryPos{0.27f, 0.145f, 0.73f};
    Vec3 rightSurgerRot{8, -72, 5};
    std::vector<Tween> activeTweens;

private:
    Tween& Record(Tween tween) { return activeTweens.emplace_back(std::move(tween)); }
    void RaiseRightHandOnly();
    /// Keeps the blade on the cut.
    void GuideSaw();
    void Stroke(bool atTheTable, Action action);
};

}  // namespace game
