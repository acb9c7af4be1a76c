/*
 * Reads the clock to the second and turns moments into text and back. Now builds on UtcNow, and
 * ParseLocal on ParseUtc, so a clock stopped with Set governs both times, and both kinds of text
 * obey the same checks.
 */
#include "engine/platform/DateTime.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

namespace eng {

using namespace std::chrono;

DateTime::Utc DateTime::UtcNow() {
    return Get().stopped_ ? Get().stopped_->now : floor<seconds>(system_clock::now());
}

DateTime::Local DateTime::Now() {
    const seconds utc = UtcNow().time_since_epoch();
    // A stopped clock brings its own offset and ignores the device's zone: 18:05 UTC with 120
    // minutes gives 20:05.
    if (Get().stopped_) return Local(utc + Get().stopped_->utcOffset);
    const std::time_t now = utc.count();
    std::tm zone{};
    localtime_r(&now, &zone);
    // The offset is the one in force at this moment, daylight saving included.
    return Local(utc + seconds(zone.tm_gmtoff));
}

std::string DateTime::ToText(Utc moment) {
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<DateTime::Utc> DateTime::ParseUtc(std::string_view text) {
    int y, mo, d, h, mi, s;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return {};
    const year_month_day date = year(y) / mo / d;
    // This goes before the conversion, whose result is unspecified for a month such as 13.
    if (!date.ok()) return {};
    const Utc moment = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
    // Writing it back catches a 25th hour, a missing zero and a tail alike.
    return ToText(moment) == text ? std::optional(moment) : std::nullopt;
}

std::optional<DateTime::Local> DateTime::ParseLocal(std::string_view text) {
    const std::optional<Utc> moment = ParseUtc(text);
    return moment ? std::optional(Local(moment->time_since_epoch())) : std::nullopt;
}

}  // namespace eng
