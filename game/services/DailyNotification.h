#pragma once

#include "game/Common.h"

namespace game {

/// Keeps one repeating reminder scheduled, counted from the latest launch.
class DailyNotification final : public Component {
public:
    static inline bool isOnceDone = false;

    void Start() override;
    void ScheduleCustom() const;

    std::string channelID = "DailyNotification";
    std::string channelName = "DailyNotificationCH";
    int NotificationID = 1234;
    /// Until the first reminder, and between reminders.
    int Hours = 24;
    std::string MessageText;
};

}  // namespace game
