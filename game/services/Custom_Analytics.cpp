/*
 * Sends the tutorial's steps and the rooms bought to ProgressionAnalytics; the tutorial steps also
 * go through SessionTime, which adds the play time. Start readies the first service, asking for
 * tracking authorization where that is needed. The reporting methods are static, but the tutorial
 * ones reach SessionTime::instance, so a SessionTime must have awoken before they are called.
 */
#include "game/services/Custom_Analytics.h"

#include "engine/platform/Services.h"
#include "game/services/SessionTime.h"

namespace game {

using Status = ProgressionAnalytics::Status;

void Custom_Analytics::Start() {
    ProgressionAnalytics& service = ProgressionAnalytics::Get();
    if (!service.needsTrackingAuthorization()) return service.InitializeProgression();
    // Whatever the answer, the service starts.
    service.RequestTrackingAuthorization([&service](auto) { service.InitializeProgression(); });
}

void Custom_Analytics::TutorialStart(int id, const std::string& actionName) {
    const std::string step = std::to_string(id);
    ProgressionAnalytics::Get().ProgressionEvent(Status::Start, "Progression" + step);
    ProgressionAnalytics::Get().DesignEvent("Tutorial:Start:" + step);
    SessionTime::SendWithPlayTime("TutorialStep_Start", {{"Step", step}, {"StepName", actionName}});
}

void Custom_Analytics::TutorialComplete(int id, const std::string& actionName) {
    const std::string step = std::to_string(id);
    ProgressionAnalytics::Get().ProgressionEvent(Status::Complete, "Progression" + step);
    ProgressionAnalytics::Get().DesignEvent("Tutorial:Complete:" + step);
    // The blank is part of the key that the service knows.
    SessionTime::SendWithPlayTime("TutorialStep_Completed", {{"Step", step}, {"StepName ", actionName}});
}

void Custom_Analytics::ProgressionEventForRoom(const std::string& room) {
    ProgressionAnalytics& service = ProgressionAnalytics::Get();
    // A purchase has no duration, so the room's start and completion are reported together.
    service.ProgressionEvent(Status::Start, "Progression" + room);
    service.ProgressionEvent(Status::Complete, "Progression" + room);
    service.DesignEvent("Room:Unlock:" + room);
}

}  // namespace game
