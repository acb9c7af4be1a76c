#include "game/services/SessionTime.h"

#include "engine/platform/Services.h"

namespace game {

void SessionTime::RoomProgressionEvent(int day, const std::string& roomName) {
    CustomAnalytics::Get().CustomEvent("RoomProgression", {{"GameDay", std::to_string(day)}, {"Room", roomName}});
    ProgressionAnalytics& analytics = ProgressionAnalytics::Get();
    analytics.ProgressionEvent(ProgressionAnalytics::Status::Start, "Progression" + roomName);
    analytics.ProgressionEvent(ProgressionAnalytics::Status::Complete, "Progression" + roomName);
    analytics.DesignEvent("Room:Unlock:" + roomName);
}

}  // namespace game
