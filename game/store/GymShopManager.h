#pragma once

#include "game/Common.h"

namespace game {

class Patient;

/// The product counter.
class GymShopManager final : public Component {
public:
    static inline Ref<GymShopManager> Instance;

    /// The counter has no register view to enter yet.
    void StartRegister() {}

    void Awake() override { Instance = this; }

    std::vector<Ref<Patient>> CustomerQueue;
};

}  // namespace game
