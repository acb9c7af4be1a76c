#pragma once

#include "game/Common.h"

namespace game {

/// Starts the progression service, and reports the tutorial's steps and the rooms bought.
class Custom_Analytics final : public Component {
public:
    static void TutorialStart(int id, const std::string& actionName);
    static void TutorialComplete(int id, const std::string& actionName);
    static void ProgressionEventForRoom(const std::string& room);

    void Awake() override { DontDestroyOnLoad(gameObject()); }
    void Start() override;
};

}  // namespace game
