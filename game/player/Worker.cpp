/*
 * Runs a hired character's day as coroutines: walk in, look for chores at intervals, do one, go on
 * to the next or rest, and at last walk out. The derived handler supplies the chores and the work,
 * while two flags keep the periodic check from handing out a chore during another or during a
 * rest.
 */
#include "game/player/Worker.h"

#include "engine/nav/NavMesh.h"

namespace game {
namespace {

constexpr float kRestSeconds[] = {8, 9};
constexpr float kTurnSeconds = 0.3f;

}  // namespace

void Worker::StartWork() {
    isWorking = true;
    // Also cancels a Leave still under way, which would otherwise switch the worker off after the
    // new start.
    StopAllCoroutines();
    StartCoroutine(Arrive());
}

void Worker::StopWork() {
    StopCoroutine(taskRoutine);
    // The stopped routines never reach the lines that reset these flags. Leave is started last, or
    // StopAllCoroutines would end it too.
    isPerformingTask = isWaitingAtIdle = isWorking = false;
    taskCounter = 0;
    StopAllCoroutines();
    StartCoroutine(Leave());
}

Routine Worker::Arrive() {
    Show(mesh);
    WalkTo(*idlePosition);
    co_await WaitUntil([this] { return Arrived(); });
    Idle();
    taskRoutine = StartCoroutine(CheckForChores());
}

Routine Worker::CheckForChores() {
    while (true) {
        co_await WaitForSeconds(checkInterval);
        if (!isPerformingTask && !isWaitingAtIdle) ChooseChore();
    }
}

void Worker::ChooseChore() {
    std::vector<Ref<GameObject>> chores = Chores();
    std::erase_if(chores, [this](const Ref<GameObject>& chore) { return !chore || CannotReach(*chore); });
    if (chores.empty()) {
        taskCounter = 0;
        return Rest();
    }
    StartCoroutine(DoChore(Random::Pick(chores)));
}

Routine Worker::DoChore(Ref<GameObject> chore) {
    isPerformingTask = true;
    const Vec3 spot = chore->transform().position();
    WalkTo(chore->transform());
    do {
        co_await NextFrame();
        const bool gone = !chore || !IsPending(*chore);
        // The path is settled but stops short of the chore. Remembering it before ChooseChore runs
        // keeps it from being picked again on the same mesh.
        const bool lost = !gone && !navAgent->pathPending() && !navAgent->pathComplete();
        if (lost) unreachable_.emplace_back(chore);
        if (gone || lost) {
            isPerformingTask = false;
            ChooseChore();
            co_return;
        }
    } while (!Arrived());

    // Only the yaw counts, measured from +z: a chore 1 away in both x and z gives 45 degrees.
    // Within 0.01 there is no direction to turn to.
    const Vec3 ahead = spot - transform().position();
    if (glm::length(Vec2(ahead.x, ahead.z)) > 0.01f)
        tween::Rotate(transform(), {0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0}, kTurnSeconds);
    co_await Work(chore);

    isPerformingTask = false;
    // With a limit of 3, the first two chores lead straight on to another and the third to a rest.
    if (++taskCounter < maxTasksBeforeIdle) {
        ChooseChore();
    } else {
        taskCounter = 0;
        Rest();
    }
}

void Worker::Rest() {
    WalkTo(*idlePosition);
    StartCoroutine(IdleOnArrival());
    // The rest is timed from the start of the walk back, not from the arrival.
    StartCoroutine(WaitAtIdle());
}

Routine Worker::IdleOnArrival() {
    co_await WaitUntil([this] { return Arrived(); });
    Idle();
}

void Worker::Idle() {
    Animate(kIdle);
    tween::Rotate(transform(), idlePosition->eulerAngles(), kTurnSeconds);
}

Routine Worker::WaitAtIdle() {
    isWaitingAtIdle = true;
    co_await WaitForSeconds(Random::Range(kRestSeconds[0], kRestSeconds[1]));
    isWaitingAtIdle = false;
}

Routine Worker::Leave() {
    WalkTo(*returnPosition);
    co_await WaitUntil([this] { return Arrived(); });
    gameObject().SetActive(false);
}

void Worker::WalkTo(const Transform& spot) {
    navAgent->SetDestination(spot.position());
    Animate(kWalk);
}

bool Worker::Arrived() const {
    // Until the path is computed there may be none yet, which the next line would take for an
    // arrival.
    if (navAgent->pathPending()) return false;
    return !navAgent->hasPath() || navAgent->remainingDistance() <= navAgent->stoppingDistance;
}

bool Worker::CannotReach(const GameObject& chore) {
    if (std::exchange(unreachableOnMesh_, NavMesh::revision()) != NavMesh::revision()) unreachable_.clear();
    return std::ranges::count(unreachable_, &chore, &Ref<GameObject>::get) > 0;
}

void Worker::PutAway(std::initializer_list<const char*> bools, std::initializer_list<GameObject*> props) {
    HidePhone();
    for (GameObject* prop : props) Hide(prop);
    for (const char* name : bools) animator->SetBool(name, false);
}

}  // namespace game
