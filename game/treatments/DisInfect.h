#pragma once

#include "game/Common.h"

namespace game {

/// The disinfectant spray. While it sprays, every frame raises the disinfect event.
class DisInfect final : public Component {
public:
    void EquipSpray();
    void UnEquipSpray();
    void startSpraying();
    void stopSpraying();

    void Update() override;

    Ref<GameObject> Spray, Particles;
    Ref<AudioSource> spraySound;
    bool spraying = false;
};

}  // namespace game
