/*
 * Runs the game's executable through the shell for tests that look at its exit code and output,
 * with a temporary data folder and a way to make file writes fail.
 */
#include "tests/support/Process.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "brevanor-XXXXXX";
    // mkdtemp fills in the X's in place, so the path is taken afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

FullDisk::FullDisk() {
    // Otherwise the signal would end the process at the first write over the limit; ignored, the
    // write fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays, so the destructor may raise the soft one again.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

std::filesystem::path BuildDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

ProcessResult RunGame(const TempDir& data, const std::string& arguments, const std::string& prefix) {
    const std::string command = fmt::format("{} '{}/brevanor' --data-dir '{}' {} 2>&1", prefix, BuildDir().string(),
                                            data.path.string(), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    // Read to the end before pclose, so the child cannot block on a full pipe.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
