#pragma once

#include "game/player/Worker.h"

namespace game {

/// The hired cleaner: bins the bags, sweeps the dirt and sprays the smells away, one at a time.
class CleanerHandler final : public Worker {
public:
    enum class AnimationState { idle, walk, dirt, garbage, smell };

    CleanerHandler() : Worker(WorkerType::Cleaner, 5) {}

    void SetAnimation(AnimationState state);

    /// Held for a smell.
    Ref<GameObject> Spray;
    /// Held for dirt: a broom.
    Ref<GameObject> cloth;

protected:
    std::vector<Ref<GameObject>> Chores() const override;
    bool IsPending(const GameObject& piece) const override;
    Routine Work(Ref<GameObject> piece) override;
    void Animate(int state) override { SetAnimation(static_cast<AnimationState>(state)); }
};

}  // namespace game
