/*
 * Formats messages with fmt and prints them with a label, each level passing through the same
 * filter in Write.
 */
#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace eng {

/// Developer messages on standard error.
struct Log {
    // The order matters, as levels are compared by value: Off ranks above Error, so it silences
    // all three kinds.
    enum class Level { Info, Warning, Error, Off };
    /// Messages below this level are dropped.
    static inline Level level = Level::Warning;

    template <class... Args>
    static void Info(fmt::format_string<Args...> text, Args&&... args) {
        // The packed arguments only refer to the originals, so they must be used before this call
        // returns.
        Write(Level::Info, "info", text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        Write(Level::Warning, "warning", text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> text, Args&&... args) {
        Write(Level::Error, "error", text, fmt::make_format_args(args...));
    }

private:
    static void Write(Level at, const char* label, fmt::string_view text, fmt::format_args args) {
        // Filtering comes first, so a dropped message is never formatted.
        if (at >= level) std::fprintf(stderr, "%s: %s\n", label, fmt::vformat(text, args).c_str());
    }
};

}  // namespace eng
