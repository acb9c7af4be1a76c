#pragma once

#include "game/treatments/StartSurgery.h"
#include "game/treatments/TableSurgery.h"

namespace game {

class TransplantSurgery final : public TableSurgery {
public:
    Ref<StartSurgery> startSurgery;
};

}  // namespace game
