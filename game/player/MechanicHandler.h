#pragma once

#include "game/player/Worker.h"

namespace game {

class MechanicHandler final : public Worker {
public:
    MechanicHandler() : Worker(WorkerType::Mechanic) {}
};

}  // namespace game
