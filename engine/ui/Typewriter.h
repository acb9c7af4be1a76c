#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace eng {

/// Types `text` into the label a whole character at a time, over `seconds` of game time counted from the clock, so that
/// it keeps pace at any frame rate. Ends with the whole text shown, or at once when the label is gone.
Routine TypeOut(Ref<Text> label, std::string text, float seconds);

}  // namespace eng
