#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/player/HandTool.h"

namespace game {

/// The air spray. While its button is held, the smell in reach loses one particle every frame.
class SprayHandler final : public HandTool {
public:
    SprayHandler() : HandTool("smell") {}

    void EquipSpray();
    void UnEquipSpray();
    void startSpraying();
    void stopSpraying();

    void Update() override;

    Ref<GameObject> Spray, Particles;
    Ref<AudioSource> spraySound;
    bool spraying = false;
    Ref<ParticleSystem> smellTemp;

private:
    void Aim(GameObject* smell) override;
    void SetSpraying(bool on);
    void Dispelled();
};

}  // namespace game
