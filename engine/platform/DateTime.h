#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace eng {

/// The device's date and time, to the second, and their one text form: "2026-03-09 18:05:00" in every locale.
class DateTime : public Service<DateTime> {
public:
    using Utc = std::chrono::sys_seconds;
    using Local = std::chrono::local_seconds;

    static Utc UtcNow();
    /// What a clock on the player's wall shows.
    static Local Now();
    /// Stops the clock at a moment, in a zone `utcOffset` ahead of UTC; for tests.
    static void Set(Utc now, std::chrono::minutes utcOffset = {}) { Get().stopped_ = {now, utcOffset}; }

    static std::string ToText(Utc moment);
    static std::string ToText(Local moment) { return ToText(Utc(moment.time_since_epoch())); }
    /// Empty for anything that ToText could not have written.
    static std::optional<Utc> ParseUtc(std::string_view text);
    static std::optional<Local> ParseLocal(std::string_view text);

private:
    struct Stopped {
        Utc now;
        std::chrono::minutes utcOffset;
    };

    std::optional<Stopped> stopped_;
};

}  // namespace eng
