#pragma once

#include "game/Common.h"
#include "game/Game.h"

namespace game {

/// Builds the play scene, "Brevanor".
void BuildHospitalScene(const LaunchOptions& options);

}  // namespace game
