/*
 * Turns numbers into text through fmt, each function from its argument alone.
 */
#include "engine/platform/Format.h"

#include <fmt/core.h>

#include <cmath>

namespace eng::Format {

std::string Money(float value) {
    const double cents = std::round(std::abs(static_cast<double>(value)) * 100);
    // -0.004 rounds to 0 cents, so it gives "00.00" without a minus.
    return fmt::format("{}{:05.2f}", value < 0 && cents > 0 ? "-" : "", cents / 100);
}

std::string TwoDigits(int value) {
    return fmt::format("{:0{}}", value, value < 0 ? 3 : 2);
}

std::string General(float value) {
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

}  // namespace eng::Format
