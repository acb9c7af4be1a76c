#pragma once

namespace game {

struct LaunchOptions {
    /// Stores the tutorial as done.
    bool skipTutorial = false;
    /// Switches the developer keys on.
    bool developer = false;
};

/// Loads the game's texts and registers its scenes with the running engine.
void Install(LaunchOptions options = {});

}  // namespace game
