/*
 * Replaces the reminders left by earlier launches with one that first fires Hours from now and
 * repeats at that interval. Failures to cancel or schedule are only logged, so the game carries on
 * regardless.
 */
#include "game/services/DailyNotification.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Services.h"
#include "game/core/ProductName.h"

namespace game {

void DailyNotification::Start() {
    // The flag is static, so a second instance in the same run doesn't push the reminder back.
    if (isOnceDone) return;
    Notifications& notifications = Notifications::Get();
    notifications.RequestPermission("android.permission.POST_NOTIFICATIONS");
    notifications.RegisterChannel({channelID, channelName, "Generic notifications", "Default"});
    try {
        notifications.CancelAll();
    } catch (const std::exception& error) {
        Log::Warning("could not cancel the old reminders: {}", error.what());
    }
    ScheduleCustom();
    isOnceDone = true;
}

void DailyNotification::ScheduleCustom() const {
    const std::chrono::hours interval(Hours);
    try {
        Notifications::Get().Send({kProductName, MessageText, DateTime::UtcNow() + interval, interval}, channelID,
                                  NotificationID);
    } catch (const std::exception& error) {
        Log::Warning("could not schedule the reminder: {}", error.what());
    }
}

}  // namespace game
