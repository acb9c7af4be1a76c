#pragma once

#include <cctype>
#include <string>

namespace game {

/// Where, among the assets, the recording of a spoken line is. The sound generator writes by the same rule.
inline std::string VoiceFile(const std::string& speaker, const std::string& line) {
    std::string name = speaker + '-' + line;
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return "sounds/" + name + ".wav";
}

}  // namespace game
