/*
 * Finds files in the assets folder and parses JSON from them, putting the file's path into the
 * errors it throws.
 */
#include "engine/platform/Assets.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace eng::Assets {

std::filesystem::path Path(const std::filesystem::path& name) {
    // Worked out once, from the executable's own path, so the working directory does not matter.
    static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return root / name;
}

nlohmann::json LoadJson(const std::filesystem::path& name) {
    std::ifstream file(Path(name));
    if (!file) throw std::runtime_error("cannot read " + Path(name).string());
    try {
        return nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(Path(name).string() + ": " + error.what());
    }
}

void Read(const std::filesystem::path& name, const std::function<void(const nlohmann::json&)>& read) {
    // Stays outside the try, since errors from LoadJson already name the file.
    const nlohmann::json data = LoadJson(name);
    try {
        read(data);
    } catch (const std::exception& error) {
        throw std::runtime_error(Path(name).string() + ": " + error.what());
    }
}

}  // namespace eng::Assets
