#pragma once

#include "game/player/Worker.h"

namespace game {

/// The hired mechanic: goes round the bought machines and rooms that need repair.
class MechanicHandler final : public Worker {
public:
    enum class AnimationStateMechanic { idle, walk, fix };

    MechanicHandler() : Worker(WorkerType::Mechanic, 3) {}

    void SetAnimation(AnimationStateMechanic state);

    Ref<GameObject> wrench;

protected:
    std::vector<Ref<GameObject>> Chores() const override;
    bool IsPending(const GameObject& machine) const override;
    Routine Work(Ref<GameObject> machine) override;
    void Animate(int state) override { SetAnimation(static_cast<AnimationStateMechanic>(state)); }
};

}  // namespace game
