#include <gmock/gmock.h>

#include <fstream>

#include "tests/support/Process.h"

using testing::HasSubstr;

namespace {

TEST(CommandLine, ExplainsItself) {
    struct Case {
        const char *arguments, *says;
        bool succeeds;
    };
    const Case cases[] = {{"--help", "--screenshot", true},
                          {"--frames 1", "Use --headless", false},
                          {"--headless --scene Nowhere", "no scene \"Nowhere\"", false},
                          {"--headless --screenshot a.png", "excludes", false},
                          {"--headless --frames 0", "--frames", false}};
    for (const Case& c : cases) {
        const ProcessResult run = RunGame(
            TempDir(), c.arguments, "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ASAN_OPTIONS=detect_leaks=0");
        EXPECT_EQ(run.exitCode == 0, c.succeeds) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.says));
    }
}

TEST(CommandLine, TellsThePlayerAboutADamagedSave) {
    const TempDir data;
    std::ofstream(data.path / "prefs.sqlite") << std::string(4096, 'x');
    const ProcessResult run = RunGame(data, "--headless --frames 1");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("prefs.sqlite.unreadable-1"));
}

}  // namespace
