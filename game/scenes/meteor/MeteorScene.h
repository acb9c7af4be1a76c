#pragma once

namespace game {

void BuildMeteorScene();

}  // namespace game
