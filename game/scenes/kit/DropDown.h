#pragma once

#include "game/player/DropDownManager.h"
#include "game/scenes/kit/Widgets.h"

namespace game {

/// A button that names the chosen option and folds out a list of them all, with one event for each.
/// Build it after whatever the open list is to cover.
DropDownManager& DropDown(const std::string& name, GameObject& parent, Spot spot,
                          const std::vector<std::string>& options);

}  // namespace game
