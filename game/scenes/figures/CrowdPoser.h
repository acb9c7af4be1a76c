#pragma once

#include "game/scenes/figures/Figure.h"

namespace game {

/// A figure that is only there to be looked at. It acts out whichever of the bools "Walk", "Cheer", "FightA",
/// "FightB", "DanceM", "DanceF" and "Wave" is set; "Blend" picks one of a dancer's two styles.
Figure CrowdFigure(GameObject& root, const Look& look);

}  // namespace game
