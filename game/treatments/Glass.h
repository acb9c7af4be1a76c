#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/ui/SfxManager.h"

namespace game {

/// A stuck glass, and the shards it breaks into.
class Glass final : public Component {
public:
    void Throw() {
        glass->transform().SetParent(nullptr);
        Show(glass);
        for (Rigidbody* shard : allRigidbodies) shard->AddImpulse({0, 1.25f, 1.25f});
        SfxManager::instance->Play(SfxManager::instance->glassBreak);
        Destroy(glass, 1.5f);
    }

    std::vector<Ref<Rigidbody>> allRigidbodies;
    /// Holds the shards; hidden until it breaks.
    Ref<GameObject> glass;
};

}  // namespace game
