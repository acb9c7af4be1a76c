/*
 * Animates the doctor's arms by moving two hand targets, which kMovement follows while ikActive is
 * set. The actions share these targets, so most begin by clearing what the last one left, and end
 * by restoring the rest pose saved in Start. Tweens passed to Record can be cancelled together by
 * ResetAllTweens. Held tools call in repeatedly: needleAnim lets one stroke finish before the
 * next, while isReady and once do the same duty for the hammer.
 */
#include "game/treatments/Doctor.h"

#include "game/core/EventManager.h"
#include "game/patients/IKMovement.h"
#include "game/player/CameraRaycast.h"
#include "game/treatments/BoneSaw.h"
#include "game/treatments/BrainSurgery.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

const Vec3 kStrokeEnd{0.1f, 0.01f, 0.7f};
const Vec3 kSawGrip{-20, -60, 0};
constexpr float kSawReach = 0.85f;

void SetPose(Transform* hand, Vec3 position, Vec3 eulerAngles) {
    // A missing target is skipped, which matters to RecieveHeart, as it passes whatever kMovement
    // holds.
    if (!hand) return;
    hand->SetLocalPosition(position);
    hand->SetLocalEulerAngles(eulerAngles);
}

void SetPose(Transform* hand, const Transform& pose) {
    SetPose(hand, pose.localPosition(), pose.localEulerAngles());
}

}  // namespace

Doctor::Doctor() {
    RegisterInvokable("LeftShockResult", &Doctor::LeftShockResult);
    RegisterInvokable("RightShockResult", &Doctor::RightShockResult);
}

void Doctor::Start() {
    // The rest pose is whatever the hands have at this moment, so nothing may move them earlier.
    lS = leftHand->localPosition();
    rS = rightHand->localPosition();
    lSRot = leftHand->localEulerAngles();
    rSRot = rightHand->localEulerAngles();
}

void Doctor::Update() {
    if (boneSaw->isSpinning()) GuideSaw();
    if (!isReady) return;
    // Clamped so that a long frame lands on the target and does not overshoot it.
    const float t = Clamp01(Time::deltaTime() * speed);
    rightHand->SetLocalPosition(Lerp(rightHand->localPosition(), end->localPosition(), t));
    rightHand->SetLocalRotation(glm::slerp(rightHand->localRotation(), end->localRotation(), t));
}

void Doctor::RaiseRightHandOnly() {
    // Without a target the left arm is not raised. Shock sets it again, since it needs both.
    kMovement->leftHandTarget = nullptr;
    kMovement->ikActive = true;
}

void Doctor::ResetHands(bool dontOff) {
    // With dontOff the hands return to rest while the arm stays raised, as Stroke needs between
    // repetitions.
    if (!dontOff) kMovement->ikActive = false;
    SetPose(leftHand, lS, lSRot);
    SetPose(rightHand, rS, rSRot);
}

void Doctor::ResetAllTools() {
    Hide(knife);
    Hide(boneSaw);
    Hide(needle);
}

void Doctor::OffNeedleAnimation() {
    if (!needle->activeSelf() && !knife->activeSelf()) return;
    kMovement->ikActive = false;
    Hide(needle);
    Hide(knife);
    rightHand->SetLocalPosition(rS);
}

void Doctor::ResetAllTweens() {
    // With nothing recorded there is nothing to undo, and the pose and tools stay as they are.
    if (activeTweens.empty()) return;
    leftShockParticle->Stop();
    rightShockParticle->Stop();
    Hide(leftShocker);
    Hide(rightShocker);
    OffNeedleAnimation();
    // The list is emptied before the tweens are killed, so it holds no dead entries for the next
    // call.
    for (Tween& tween : std::exchange(activeTweens, {})) tween.Kill();
    // A killed stroke never completes, and the needle would not move again.
    needleAnim = false;
    ResetHands(false);
    stitchingAudio->Stop();
}

void Doctor::Shock(Action action) {
    constexpr float kReachSeconds = 0.75f;
    ResetAllTweens();
    // This must follow the reset above, which lowers the arms.
    kMovement->ikActive = true;
    kMovement->leftHandTarget = leftHand;
    kMovement->rightHandTarget = rightHand;
    Show(leftShocker);
    Show(rightShocker);
    Record(tween::LocalRotate(*leftHand, leftShockRot, kReachSeconds));
    Record(tween::LocalRotate(*rightHand, rightShockRot, kReachSeconds));
    // The left hand's arrival stands for both: it fires the particles, the caller's action, the
    // moan and the sound. The arms return 0.2 seconds later, 0.95 seconds after the start.
    Record(tween::LocalMove(*leftHand, leftShockPos, kReachSeconds)).OnComplete([this, action = std::move(action)] {
        leftShockParticle->Play();
        rightShockParticle->Play();
        if (action) action();
        EventManager::OnMoan();
        SfxManager::instance->Play(SfxManager::instance->shock);
        Invoke("LeftShockResult", 0.2f);
    });
    Record(tween::LocalMove(*rightHand, rightShockPos, kReachSeconds)).OnComplete([this] {
        Invoke("RightShockResult", 0.2f);
    });
}

void Doctor::LeftShockResult() {
    SetPose(leftHand, lS, lSRot);
    kMovement->ikActive = false;
    Hide(leftShocker);
    Hide(rightShocker);
}

void Doctor::RightShockResult() {
    SetPose(rightHand, rS, rSRot);
}

void Doctor::NeedleAnimation(Tool tool) {
    GameObject& instrument = tool == Tool::Needle ? *needle : tool == Tool::Knife ? *knife : boneSaw->gameObject();
    // Changing tools cancels the old stroke and clears needleAnim, so the new tool starts at once.
    // With the same tool in hand the running stroke is kept.
    if (!instrument.activeSelf()) {
        ResetAllTools();
        ResetAllTweens();
    }
    Show(&instrument);
    stitchingAudio->clip = tool == Tool::Needle ? needleSound : tool == Tool::Knife ? KnifeClip : boonSawClip;
    Stroke(CameraRaycast::instance->roomType == RoomType::Surgery, {});
}

void Doctor::NeedleAnimation(Action action, bool /*isNeedle*/) {
    if (!needle->activeSelf()) ResetAllTweens();
    Hide(knife);
    Show(needle);
    stitchingAudio->clip = needleSound;
    Stroke(false, std::move(action));
}

void Doctor::Stroke(bool atTheTable, Action action) {
    RaiseRightHandOnly();
    // Called again during a stroke, this only keeps the arm raised; the action of that call is
    // dropped, not queued.
    if (std::exchange(needleAnim, true)) return;
    ResetHands(true);
    stitchingAudio->Play();
    if (atTheTable) SetPose(rightHand, rightSurgeryPos, rightSurgerRot);
    // Two loops of half a second, there and back, so the action runs after one second with the
    // hand back where it started.
    Record(tween::LocalMove(*rightHand, atTheTable ? surgeryTarget->localPosition() : kStrokeEnd, 0.5f))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([this, action = std::move(action)] {
            if (action) action();
            needleAnim = false;
            stitchingAudio->Stop();
        });
}

// Holding the button draws the hammer back, as Update eases the hand from start towards end. On
// release the blow lands only if the hand came within diff of end; otherwise it returns to start
// and the next press begins anew.
void Doctor::MoveHammer(bool isMove) {
    // A hammer that was put away while its button was held has nothing to strike with.
    if (!std::exchange(isReady, isMove) && !isMove) return;
    if (isMove) {
        // The preparation runs once per swing; repeated on each call, it would keep putting the
        // hand back at start.
        if (!std::exchange(once, true)) HammerAnimation();
    } else if (glm::distance(rightHand->localPosition(), end->localPosition()) < diff) {
        Hit();
    } else {
        SetPose(rightHand, *start);
        once = false;
    }
}

void Doctor::HammerAnimation() {
    ResetAllTweens();
    ResetHands(false);
    RaiseRightHandOnly();
    Show(hammer);
    transform().SetLocalPosition(docterHammerPos);
    SetPose(rightHand, *start);
}

void Doctor::Hit() {
    constexpr float kStrikeSeconds = 0.25f;
    // Clears the recorded tweens before the blow, so no older one pulls at the hand during the
    // strike.
    ResetAllTweens();
    Record(tween::LocalRotate(*rightHand, final->localEulerAngles(), kStrikeSeconds));
    Record(tween::LocalMove(*rightHand, final->localPosition(), kStrikeSeconds)).OnComplete([this] {
        // The blow counts when the hand arrives, and only then is the hammer put away.
        EventManager::OnOnHammerAnimComplete();
        StopHammer();
    });
}

void Doctor::StopHammer() {
    once = isReady = false;
    Hide(UIManager::instance->procedureButton);
    // Not recorded: the ray loses the patient right after a hit, which would strand the arms half way back.
    tween::LocalMove(transform(), docterNormalPos, 0.1f).SetEase(Ease::Linear);
    ResetHands(false);
    Hide(hammer);
}

void Doctor::Attack() {
    SetPose(rightHand, *end);
}

void Doctor::LoadBoneSaw() {
    // Resetting switches the arm off, so it has to come before the arm is raised.
    ResetHands(false);
    RaiseRightHandOnly();
    Hide(knife);
    Hide(needle);
    Show(boneSaw);
    boneSaw->StartSaw();
    rightHand->SetLocalEulerAngles(kSawGrip);
    brainSurgery->headcutting->StartMovement();
}

void Doctor::GuideSaw() {
    // The arm is drawn over the world, so the blade need only be in line with the cut to seem to touch it.
    const Vec3 eye = CameraRaycast::instance->mainCamera->transform().position();
    // Takes the point on the line from the eye to the cut that lies 0.85 units from the eye.
    const Vec3 onTheCut = eye + Normalized(brainSurgery->headcutting->particle->position() - eye) * kSawReach;
    // The hand holds the grip, not the tip, so the tip's offset, turned with the hand, is
    // subtracted to bring the blade onto that point.
    const Vec3 grip = onTheCut - rightHand->rotation() * boneSaw->tip;
    // At 60 frames a second this covers a third of the remaining distance per frame, which smooths
    // the pursuit of the moving cut.
    rightHand->SetPosition(Lerp(rightHand->position(), grip, Time::deltaTime() * 20));
}

void Doctor::UnloadBoneSaw() {
    boneSaw->EndSaw();
    ResetHands(false);
    Hide(boneSaw);
    // The cut stops advancing together with the blade, so letting go of the button pauses the
    // sawing.
    brainSurgery->headcutting->StopMovement();
}

void Doctor::SetForSurgery(bool isSurgery) {
    // The whole body moves as well as the hand, because the camera leaves its usual place during
    // surgery.
    transform().SetLocalPosition(isSurgery ? surgeryDocPos : orignalDocPos);
    if (isSurgery)
        SetPose(rightHand, rightSurgeryPos, rightSurgerRot);
    else
        ResetHands(false);
}

void Doctor::RecieveHeart() {
    RaiseRightHandOnly();
    SetPose(kMovement->rightHandTarget, {0.3f, 0.22f, 0.85f}, {2, -90, -115});
}

void Doctor::DisInfection() {
    RaiseRightHandOnly();
    Show(spray);
    Transform& target = *kMovement->rightHandTarget;
    // Only the height is set; x and z stay where the last pose left them.
    target.SetLocalPosition({target.localPosition().x, -0.14f, target.localPosition().z});
}

void Doctor::OffDisInfection() {
    kMovement->ikActive = false;
    Hide(spray);
}

}  // namespace game
