#pragma once

#include "game/Common.h"

namespace game {

/// The fixed global settings. They hold their values whether or not a scene has the component.
class BBInitializer final : public Component {
public:
    static inline Ref<BBInitializer> Instance;

    /// Experience for a finished chore, registration, bill or purchase.
    static constexpr int TaskReward = 5;
    /// 1: the purchase panel offers an advert rather than free cash.
    static constexpr int PurchaseWithAd = 1;
    /// The numbering of the tutorial's steps.
    static constexpr int NewTutorialAB = 1;
    static constexpr int ShowTutorial = 1;
    /// 1: the clock stops at closing time until the player ends the day.
    static constexpr int DayEnd = 1;

    static constexpr const char* TaskRewardKey = "TaskReward";
    static constexpr const char* PurchaseWithAdKey = "PurchaseWithAd";
    static constexpr const char* NewTutorialABKey = "NewTutorialAB";
    static constexpr const char* ShowTutorialKey = "ShowTutorial";
    static constexpr const char* DayEndKey = "DayEnd";

    void Start() override {
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
};

}  // namespace game
