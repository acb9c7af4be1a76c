#pragma once

#include "engine/platform/RecordingServices.h"

/// The recorded calls whose name begins with `prefix`, each as the rest of its name and " key=value" pairs.
inline std::vector<std::string> ServiceCalls(std::string_view prefix) {
    std::vector<std::string> lines;
    for (const auto& call : eng::RecordingServices::calls()) {
        if (!call.name.starts_with(prefix)) continue;
        std::string& line = lines.emplace_back(call.name.substr(prefix.size()));
        for (const auto& [key, value] : call.arguments) line += fmt::format(" {}={}", key, value);
    }
    return lines;
}
