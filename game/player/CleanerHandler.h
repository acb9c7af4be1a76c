#pragma once

#include "game/player/Worker.h"

namespace game {

class CleanerHandler final : public Worker {
public:
    CleanerHandler() : Worker(WorkerType::Cleaner) {}
};

}  // namespace game
