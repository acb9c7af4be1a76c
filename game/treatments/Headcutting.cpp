/*
 * Runs a marker along the waypoints to cut the skull open, then slides the head's parts out and
 * back. StartMovement lets Update advance the marker, and ReachWaypoint ends the path by opening
 * the head. The part animations go through Slide, which keeps their tweens in moves_ for ResetAll
 * to kill. Start records the rest positions that PutBack and ResetAll return the parts to, so it
 * must run before any part moves.
 */
#include "game/treatments/Headcutting.h"

#include "game/ui/SfxManager.h"

namespace game {
namespace {

// A part gets this head start on one axis, so that it clears the skull's rim.
constexpr float kClearance = 0.2f;

}  // namespace

void Headcutting::Start() {
    if (waypoints.empty()) return SetEnabled(false);
    headPosition = headMask->localPosition();
    brainPosition = brain->localPosition();
    brainItemPosition = headItem->localPosition();
    bandagePosition = bandage->localPosition();
    ResetMovement();
}

void Headcutting::StartMovement() {
    isMoving = !headCutting;
    Show(&particle->gameObject(), isMoving);
}

void Headcutting::StopMovement() {
    isMoving = false;
    Hide(&particle->gameObject());
}

void Headcutting::ResetMovement() {
    StopMovement();
    currentIndex = 0;
    for (const Transform* point : waypoints) Hide(&point->gameObject());
    if (waypoints.empty()) return;
    particle->SetPosition(waypoints.front()->position());
    particle->SetRotation({});
}

void Headcutting::Update() {
    if (!isMoving) return;
    const float dt = Time::deltaTime();
    const Vec3 target = waypoints[currentIndex]->position();
    const Vec3 way = target - particle->position();
    // The marker snaps to a point within one frame's travel instead of overshooting it: at speed 1
    // and a 0.02 s frame, within 0.021. The early return then also spares LookRotation a zero
    // direction.
    const bool arrives = glm::length(way) <= speed * dt + 0.001f;
    particle->SetPosition(arrives ? target : particle->position() + Normalized(way) * speed * dt);
    if (arrives) return ReachWaypoint();
    particle->SetRotation(glm::slerp(particle->rotation(), LookRotation(way), Clamp01(rotationSpeed * dt)));
}

void Headcutting::ReachWaypoint() {
    Show(&waypoints[currentIndex]->gameObject());
    if (++currentIndex < std::ssize(waypoints)) return;
    currentIndex = 0;
    if (loop) return;
    // Set before the event, so a listener that calls StartMovement cannot begin the cut again;
    // ResetAll clears it.
    headCutting = true;
    StopMovement();
    onPathComplete.Invoke();
    OpenHead({});
}

Tween& Headcutting::Slide(Transform& part, Axis axis, float to, float delay) {
    // A delay of 0.2 waits 0.2 s and moves for 0.8 s. The returned reference points into moves_,
    // so use it before the next Slide, which may reallocate the vector.
    return moves_.emplace_back(tween::LocalMove(part, axis, to, 1 - delay)).SetDelay(delay).SetEase(Ease::Linear);
}

void Headcutting::LiftOut(Transform& part, Vec2 to, Action action) {
    // X waits while Y covers the first fifth of its way; PutBack does the reverse and delays Y.
    // Both axes end together, so one completion callback is enough.
    Slide(part, Axis::X, to.x, kClearance);
    Slide(part, Axis::Y, to.y).OnComplete(std::move(action));
}

void Headcutting::PutBack(Transform& part, Vec3 to, const ClipPtr& sound, Action action) {
    Slide(part, Axis::X, to.x);
    Slide(part, Axis::Y, to.y, kClearance).OnComplete([sound, action = std::move(action)] {
        SfxManager::instance->Play(sound);
        if (action) action();
    });
}

void Headcutting::OpenHead(Action action) {
    LiftOut(*headMask, maskAside, std::move(action));
}

void Headcutting::PullBrain(Action action) {
    SfxManager::instance->Play(brainSound);
    LiftOut(*brain, brainAside, std::move(action));
}

void Headcutting::PullHeadItem(Action action) {
    SfxManager::instance->Play(itemSound_);
    Slide(*headItem, Axis::Y, itemLifted).OnComplete(std::move(action));
}

void Headcutting::SetBrainBack(Action action) {
    Hide(&headItem->gameObject());
    PutBack(*brain, brainPosition, brainSound, std::move(action));
}

void Headcutting::SetMaskBack(Action action) {
    PutBack(*headMask, headPosition, maskSound, std::move(action));
}

void Headcutting::SetBandage(Action action) {
    SfxManager::instance->Play(SfxManager::instance->bandage);
    Show(&bandage->gameObject());
    Slide(*bandage, Axis::Y, bandageOn).OnComplete(std::move(action));
}

void Headcutting::EnableItem(MedicalProblems problem) {
    using enum MedicalProblems;
    // The order must match brainStuckItems and itemSounds: for the duck, item 1 is shown and
    // itemSounds[1] is kept for PullHeadItem. Any other problem hides all three.
    for (size_t i = 0; const MedicalProblems cause : {BulletRemoval, RemoveRubberDuck, RemoveScrews}) {
        Show(brainStuckItems[i], cause == problem);
        if (cause == problem) itemSound_ = itemSounds[i];
        ++i;
    }
}

void Headcutting::ResetAll() {
    // Killed first, or running moves would drag the parts away from the positions restored below.
    for (Tween& move : std::exchange(moves_, {})) move.Kill();
    headCutting = false;
    ResetMovement();
    headMask->SetLocalPosition(headPosition);
    brain->SetLocalPosition(brainPosition);
    headItem->SetLocalPosition(brainItemPosition);
    bandage->SetLocalPosition(bandagePosition);
    Show(&headItem->gameObject());
    Hide(&bandage->gameObject());
    for (GameObject* stitch : stitches) Hide(stitch);
}

}  // namespace game
