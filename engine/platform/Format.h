#pragma once

#include <string>

/// Number formats; the same in every locale.
namespace eng::Format {

/// "00.00": at least two integer digits and exactly two decimals, halves away from zero.
std::string Money(float value);
/// "00": at least two digits.
std::string TwoDigits(int value);
/// The shortest text of up to seven significant digits: 25, 2.5.
std::string General(float value);

}  // namespace eng::Format
