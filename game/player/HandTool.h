#pragma once

#include "engine/physics/Collider.h"
#include "game/Common.h"

namespace game {

/// What the broom, the spray and the wrench share: a trigger, on while the tool is in hand, that finds their work.
class HandTool : public Component {
public:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    explicit HandTool(const char* targetTag) : targetTag_(targetTag) {}

    /// Remembers what came into reach, or forgets it when given nothing.
    virtual void Aim(GameObject* target) = 0;
    /// Advances a tutorial that waits at `tutorialStep`.
    void Take(int tutorialStep);
    void PutAway();
    /// Has whatever is in reach reported as entering again.
    void LookAgain();
    static void Play(AudioSource& source);
    /// Counts a finished chore for the daily missions and the achievements.
    static void Count(TaskType mission, AchievementType achievement);

private:
    const char* targetTag_;
    Ref<Collider> reach_;
};

}  // namespace game
