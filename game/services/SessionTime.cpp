/*
 * Adds up the play time in Prefs, where it outlasts the run, and sends it along with custom
 * events. Update gathers frame time and writes about once a second; SendWithPlayTime adds the
 * total and the day count to whatever a caller reports. That method is static and reaches the
 * total through instance, which Awake sets.
 */
#include "game/services/SessionTime.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Services.h"
#include "game/services/Custom_Analytics.h"

namespace game {
namespace {

constexpr int kReportEvery = 15;
/// A float counts single seconds no further.
constexpr float kLongestPlayTime = 1 << 24;

}  // namespace

void SessionTime::Start() {
    DontDestroyOnLoad(gameObject());
    Invoke("InitializeService", 3);
}

void SessionTime::InitializeService() {
    CustomAnalytics::Get().InitializeCustomEvents();
}

void SessionTime::Update() {
    timer += Time::deltaTime();
    if (timer < 1) return;
    totalSeconds = Prefs::GetFloat("SessionTime", 0, {0, kLongestPlayTime}) + timer;
    Prefs::SetFloat("SessionTime", totalSeconds);
    const int whole = static_cast<int>(totalSeconds);
    if (whole % kReportEvery == 0) CustomAnalytics::Get().CustomEvent("PlayTime", {{"Time", std::to_string(whole)}});
    timer = 0;
}

int SessionTime::GetCurrentDay() {
    const DateTime::Utc now = DateTime::UtcNow();
    const auto installed = DateTime::ParseUtc(Prefs::GetString("install_date"));
    // A missing or unreadable date is replaced by now, which makes this day 0.
    if (!installed) Prefs::SetString("install_date", DateTime::ToText(now));
    // The division drops the remainder: 47 hours after the first call is still day 1.
    return static_cast<int>((now - installed.value_or(now)) / std::chrono::days(1));
}

void SessionTime::RoomProgressionEvent(int day, const std::string& roomName) {
    SendWithPlayTime("RoomProgression", {{"GameDay", std::to_string(day)}, {"Room", roomName}});
    Custom_Analytics::ProgressionEventForRoom(roomName);
}

void SessionTime::SendWithPlayTime(const std::string& name, std::map<std::string, std::string> parameters) {
    parameters["SessionTime"] = Format::General(instance->totalSeconds);
    parameters["UserRetentionDay"] = std::to_string(GetCurrentDay());
    CustomAnalytics::Get().CustomEvent(name, parameters);
}

}  // namespace game
