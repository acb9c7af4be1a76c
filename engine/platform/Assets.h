#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace eng::Assets {

/// The path of a file in the "assets" folder beside the executable.
std::filesystem::path Path(const std::filesystem::path& name);
/// Parses a JSON asset; what it throws names the file.
nlohmann::json LoadJson(const std::filesystem::path& name);
/// Hands a JSON asset to `read`, and puts the file's name to whatever that throws.
void Read(const std::filesystem::path& name, const std::function<void(const nlohmann::json&)>& read);

}  // namespace eng::Assets
