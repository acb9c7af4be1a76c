#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/HandTool.h"

namespace game {

/// The broom. While its button is held, the dirt in reach fades a little every frame.
class broomHandler final : public HandTool {
public:
    broomHandler() : HandTool("dirt") {}

    void EquipBroom();
    void UnEquipBroom();
    void startBrooming();
    void stopBrooming();

    void Update() override;

    Ref<GameObject> Broom;
    Ref<Animator> BroomAnim;
    Ref<GameObject> Particles;
    Ref<AudioSource> audioSource;
    bool brooming = false;
    Ref<SpriteRenderer> dirtTemp;

private:
    void Aim(GameObject* patch) override;
    void SetBrooming(bool on);
    void Swept();
};

}  // namespace game
