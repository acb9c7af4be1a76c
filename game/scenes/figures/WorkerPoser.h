#pragma once

#include "game/scenes/figures/Figure.h"

namespace game {

/// A hired worker. It acts out whichever of the bools "walk", "dirt", "garbage", "smell" and "fix" is set; with none
/// set it stands and reads its phone, and calls `phoneUp` each time the hand holding it has come up.
Figure WorkerFigure(GameObject& root, const Look& look, std::function<void()> phoneUp);

}  // namespace game
