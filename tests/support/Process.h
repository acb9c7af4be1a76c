#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>

/// A fresh folder that is removed again.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path path;
};

/// While it lives, this process can write nothing to any file.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();

private:
    rlimit before_{};
};

struct ProcessResult {
    int exitCode;
    /// Standard output and error together.
    std::string output;
};

std::filesystem::path BuildDir();
/// Runs the game's executable on a data folder. `arguments` and `prefix` are shell text.
ProcessResult RunGame(const TempDir& data, const std::string& arguments, const std::string& prefix = {});
