/*
 * A coroutine that sets the label's text to a growing prefix, once per frame.
 */
#include "engine/ui/Typewriter.h"

#include "engine/core/Time.h"

namespace eng {

Routine TypeOut(Ref<Text> label, std::string text, float seconds) {
    const size_t characters = DecodeUtf8(text).size();
    const double began = Time::time();
    for (size_t typed = 0; typed < characters && label;) {
        const double part = seconds > 0 ? (Time::time() - began) / seconds : 1;
        // The extra one shows a character at once: halfway through ten, six are shown.
        typed = std::min(characters, static_cast<size_t>(part * static_cast<double>(characters)) + 1);
        label->text = FirstCharacters(text, typed);
        co_await NextFrame();
    }
}

}  // namespace eng
