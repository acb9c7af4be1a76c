#include "game/Game.h"

namespace game {

void Install(LaunchOptions) {}

}  // namespace game
