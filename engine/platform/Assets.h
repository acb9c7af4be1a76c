#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace eng::Assets {

/// The path of a file in the "assets" folder beside the executable.
std::filesystem::path Path(const std::filesystem::path& name);
/// Parses a JSON asset; what it throws names the file.
nlohmann::json LoadJson(const std::filesystem::path& name);

}  // namespace eng::Assets
