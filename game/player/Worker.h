#pragma once

#include "game/Common.h"

namespace game {

/// What the hired characters share. They come and go with the working day, but do no chores yet.
class Worker : public Component {
public:
    explicit Worker(WorkerType workerType) : type(workerType) {}

    void StartWork() { isWorking = true; }
    void StopWork() {
        isWorking = false;
        Hide(this);
    }

    const WorkerType type;
    bool isWorking = false;
};

}  // namespace game
