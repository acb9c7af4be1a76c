#pragma once

namespace game {

struct LaunchOptions {
    bool skipTutorial = false;
    bool developer = false;
};

/// Registers the game's scenes with the running engine.
void Install(LaunchOptions options = {});

}  // namespace game
