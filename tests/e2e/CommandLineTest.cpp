/*
 * Runs the game through its command line, each time on a temporary data folder, and judges it from
 * outside by exit code, printed text and the files it leaves behind. A test that needs a prior
 * state prepares the folder before the run, with a broken store or with one held open.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/prefs/Database.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/Process.h"

using testing::HasSubstr;

namespace {

TEST(CommandLine, ExplainsItself) {
    struct Case {
        const char *arguments, *says;
        bool succeeds;
    };
    // Each row gives the arguments, a piece of the expected output and whether the exit code must
    // be 0.
    const Case cases[] = {{"--help", "--screenshot", true},
                          {"--frames 1", "Use --headless", false},
                          {"--headless --scene Nowhere", "no scene \"Nowhere\"", false},
                          {"--headless --screenshot a.png", "excludes", false},
                          {"--headless --frames 0", "0 is not a number from 1 to 2147483647\n", false},
                          {"--headless --frames 1 --fixed-dt nan", "nan is not a number from 0.0001 to 60\n", false}};
    for (const Case& c : cases) {
        // Without the display variables a windowed start finds no screen, even on a desktop, so
        // "--frames 1" must end with the advice. Leak detection is off because a leak report would
        // change the exit code under test.
        const ProcessResult run = RunGame(
            TempDir(), c.arguments, "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ASAN_OPTIONS=detect_leaks=0");
        EXPECT_EQ(run.exitCode == 0, c.succeeds) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.says));
    }
}

TEST(CommandLine, TellsThePlayerAboutADamagedSave) {
    const TempDir data;
    // An SQLite file begins with a fixed header, which these bytes lack. The unnamed stream closes
    // at the end of the statement, so the bytes are on disk before the game starts.
    std::ofstream(data.path / "prefs.sqlite") << std::string(4096, 'x');
    const ProcessResult run = RunGame(data, "--headless --frames 1");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("prefs.sqlite.unreadable-1"));
}

TEST(CommandLine, ASecondGameOnTheSameFolderDoesNotStart) {
    const TempDir data;
    // Keeps the store open in the test process until the test ends, and so throughout the run
    // below.
    const eng::Prefs first(data.path / "prefs.sqlite");
    const ProcessResult run = RunGame(data, "--headless --frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("another game is already running"));
}

TEST(CommandLine, TheMeteorGameStoresAndReportsNothing) {
    const TempDir data;
    const ProcessResult run = RunGame(data, "--headless --scene Meteor --frames 1800");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // No store at all passes too. Joining the keys makes a failure show which ones were written.
    if (const auto prefs = data.path / "prefs.sqlite"; std::filesystem::exists(prefs)) {
        EXPECT_EQ(eng::Database(prefs).QueryText("SELECT group_concat(key) FROM prefs"), "");
    }
    const auto services = data.path / "services.jsonl";
    EXPECT_FALSE(std::filesystem::exists(services) && std::filesystem::file_size(services) > 0);
}

}  // namespace
