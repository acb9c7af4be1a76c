#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/Engine.h"
#include "tests/support/Process.h"

using namespace eng;

namespace {

struct PrefsFile : testing::Test {
    TempDir dir;
    std::filesystem::path file = dir.path / "prefs.sqlite";
};

TEST_F(PrefsFile, ValuesKeepTheirTypeAcrossARestart) {
    const std::string nasty = "'); DROP TABLE prefs; --";
    const auto check = [&] {
        EXPECT_EQ(Prefs::GetInt("int"), -7);
        EXPECT_EQ(Prefs::GetFloat("whole float"), 3.f);
        EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
        EXPECT_EQ(Prefs::GetString(nasty), "12");
        EXPECT_EQ(Prefs::GetFloat("int", 9), 9);
        EXPECT_EQ(Prefs::GetInt("whole float", 9), 9);
        EXPECT_EQ(Prefs::GetInt(nasty, 9), 9);
        EXPECT_EQ(Prefs::GetString("int", "none"), "none");
        EXPECT_TRUE(Prefs::HasKey("int"));
        EXPECT_FALSE(Prefs::HasKey("deleted"));
    };
    {
        const Prefs prefs(file);
        Prefs::SetInt("deleted", 1);
        Prefs::Flush();
        Prefs::DeleteKey("deleted");
        Prefs::SetInt("int", -7);
        Prefs::SetFloat("whole float", 3);
        Prefs::SetFloat("float", 0.1f);
        Prefs::SetString(nasty, "12");
        check();
    }
    const Prefs reopened(file);
    check();
}

TEST_F(PrefsFile, AKilledGameLosesAtMostItsLastSecond) {
    constexpr int kKeys = 200, kFramesPerSecond = 60;
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    if (child == 0) {
        FixedClock clock(1.0 / kFramesPerSecond);
        Engine engine(clock, {.dataDir = dir.path});
        for (int frame = 1;; ++frame) {
            for (int key = 0; key < kKeys; ++key) Prefs::SetInt(std::to_string(key), frame);
            engine.Step();
            if (write(progress[1], &frame, sizeof frame) < 0) _exit(1);
        }
    }
    close(progress[1]);
    int reached = 0;
    // One frame short of a flush, so the kill tends to land in it.
    while (read(progress[0], &reached, sizeof reached) > 0)
        if (reached == 599) kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(progress[0]);

    const Prefs prefs(file);
    ASSERT_GE(reached, 599);
    EXPECT_TRUE(prefs.keptAside().empty());
    EXPECT_GE(Prefs::GetInt("0"), reached - kFramesPerSecond);
    for (int key = 1; key < kKeys; ++key)
        ASSERT_EQ(Prefs::GetInt(std::to_string(key)), Prefs::GetInt("0")) << "half a transaction";
}

TEST_F(PrefsFile, EachCorruptFileIsKeptAsideAndAFreshStoreStarts) {
    std::vector<std::filesystem::path> kept;
    for (const size_t size : {5000, 6000}) {
        std::ofstream(file) << std::string(size, 'x');
        const Prefs prefs(file);
        kept.push_back(prefs.keptAside());
        Prefs::SetInt("key", 1);
    }
    EXPECT_EQ(std::filesystem::file_size(kept[0]), 5000);
    EXPECT_EQ(std::filesystem::file_size(kept[1]), 6000);
    const Prefs prefs(file);
    EXPECT_TRUE(prefs.keptAside().empty());
    EXPECT_EQ(Prefs::GetInt("key"), 1);
}

TEST_F(PrefsFile, AFlushThatFailsSaysSoAndLosesNothing) {
    {
        const Prefs prefs(file);
        Database other(file);
        other.Execute("BEGIN IMMEDIATE");
        Prefs::SetInt("key", 1);
        EXPECT_FALSE(Prefs::Flush());
        other.Rollback();
        EXPECT_TRUE(Prefs::Flush());
    }
    const Prefs reopened(file);
    EXPECT_EQ(Prefs::GetInt("key"), 1);
}

}  // namespace
