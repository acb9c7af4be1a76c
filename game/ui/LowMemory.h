#pragma once

#include "game/Common.h"

namespace game {

/// Switches the developer log off for the rest of the process.
class LowMemory final : public Component {
public:
    void Start() override {
        DontDestroyOnLoad(gameObject());
        Log::level = Log::Level::Off;
    }
};

}  // namespace game
