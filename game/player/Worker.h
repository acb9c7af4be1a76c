#pragma once

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Common.h"

namespace game {

/// What the hired characters share: the working day, the round of chores with its rests, and the walks between.
class Worker : public Component {
public:
    /// The states that every worker has; each handler numbers its own after them.
    static constexpr int kIdle = 0, kWalk = 1;
    static constexpr float kWorkSeconds = 5;

    /// Walks in to the idle spot and starts looking for chores.
    void StartWork();
    /// Drops everything and walks out, and is switched off once out.
    void StopWork();
    /// The hand that holds the phone has come up.
    void HoldPhone() { Show(Phone); }
    void HidePhone() { Hide(Phone); }

    const WorkerType type;
    bool isWorking = false;
    Ref<Transform> idlePosition, returnPosition;
    float checkInterval = 5;
    Ref<NavMeshAgent> navAgent;
    Ref<GameObject> mesh;
    Ref<Animator> animator;
    Coroutine taskRoutine;
    bool isPerformingTask = false;
    bool isWaitingAtIdle = false;
    int maxTasksBeforeIdle;
    int taskCounter = 0;
    Ref<GameObject> Phone;

protected:
    Worker(WorkerType workerType, int tasksBeforeIdle) : type(workerType), maxTasksBeforeIdle(tasksBeforeIdle) {}

    /// Everything there is to do, in list order.
    virtual std::vector<Ref<GameObject>> Chores() const = 0;
    /// False once somebody else has done it.
    virtual bool IsPending(const GameObject& chore) const = 0;
    /// Does the chore that it stands at.
    virtual Routine Work(Ref<GameObject> chore) = 0;
    /// Poses for a state and shows its props; the handler's own states come after `kWalk`.
    virtual void Animate(int state) = 0;
    /// Hides every prop and clears every bool of the animator.
    void PutAway(std::initializer_list<const char*> bools, std::initializer_list<GameObject*> props);

private:
    Routine Arrive();
    Routine CheckForChores();
    void ChooseChore();
    Routine DoChore(Ref<GameObject> chore);
    void Rest();
    Routine IdleOnArrival();
    /// At the idle spot, facing the way it does.
    void Idle();
    Routine WaitAtIdle();
    Routine Leave();

    void WalkTo(const Transform& spot);
    /// There, or as near as the way goes, or nowhere to go at all.
    bool Arrived() const;
    /// Chores with no way to them, forgotten when the floor changes.
    bool CannotReach(const GameObject& chore);

    std::vector<Ref<GameObject>> unreachable_;
    uint64_t unreachableOnMesh_ = 0;
};

}  // namespace game
