#pragma once

namespace game {

/// Makes the object that outlives every scene, unless an earlier scene has.
void AddPersistentServices();

}  // namespace game
