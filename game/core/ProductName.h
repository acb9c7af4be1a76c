#pragma once

namespace game {

/// What the window and the reminder call the game.
inline constexpr const char* kProductName = "Brevanor Hospital";

}  // namespace game
