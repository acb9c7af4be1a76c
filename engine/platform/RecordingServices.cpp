/*
 * Implements the game's outside services by passing each call, with its arguments as text, to
 * Record. Record appends a JSON line to the file, if there is one, and then keeps the call in
 * memory. Requests that expect an answer get a fixed one at once.
 */
#include "engine/platform/RecordingServices.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"

namespace eng {

void RecordingServices::RequestTrackingAuthorization(const std::function<void(Tracking)>& answer) {
    Record("progression.requestTracking");
    // The answer runs before this method returns, so the caller must be ready for it by then.
    answer(Tracking::NotDetermined);
}

void RecordingServices::ProgressionEvent(Status status, const std::string& progression) {
    Record("progression.event", {{"status", status == Status::Start ? "Start" : "Complete"}, {"name", progression}});
}

void RecordingServices::CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    Record("custom.event." + name, parameters);
}

void RecordingServices::RequestPermission(const std::string& permission) {
    Record("notifications.requestPermission", {{"permission", permission}});
}

void RecordingServices::RegisterChannel(const Channel& channel) {
    Record("notifications.registerChannel", {{"id", channel.id},
                                             {"name", channel.name},
                                             {"description", channel.description},
                                             {"importance", channel.importance}});
}

void RecordingServices::Send(const Notification& notification, const std::string& channelId, int id) {
    Record("notifications.send", {{"id", std::to_string(id)},
                                  {"channel", channelId},
                                  {"title", notification.title},
                                  {"text", notification.text},
                                  {"fireTime", DateTime::ToText(notification.fireTime)},
                                  {"repeatSeconds", std::to_string(notification.repeatInterval.count())}});
}

void RecordingServices::RequestReviewFlow(const std::function<void(const Info&)>& done) {
    Record("review.request");
    done({0, "recorded"});
}

void RecordingServices::Record(std::string name, std::map<std::string, std::string> arguments) {
    if (!file_.empty()) {
        std::error_code error;
        // The size is checked before writing, so a file can pass the limit by its last line. A
        // file that does not exist yet sets the error and skips the renaming.
        if (const auto size = std::filesystem::file_size(file_, error); !error && size >= kMostBytes)
            std::filesystem::rename(file_, file_.string() + ".old", error);
        // The ordered type keeps "call" ahead of "arguments".
        const nlohmann::ordered_json line{{"call", name}, {"arguments", arguments}};
        // The stream closes at the end of the statement, so the line is handed over before the
        // game goes on. Invalid UTF-8 is replaced, where dump would otherwise throw.
        std::ofstream(file_, std::ios::app)
            << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    // Dropping 5,000 at once keeps the costly shift to one call in 5,000.
    if (calls_.size() == kMostCalls) calls_.erase(calls_.begin(), calls_.begin() + kMostCalls / 2);
    calls_.push_back({std::move(name), std::move(arguments)});
}

}  // namespace eng
