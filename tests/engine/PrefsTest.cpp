/*
 * Checks that saved preferences survive restarts, a killed process, damaged files, locks and
 * errors during shutdown. The static Prefs calls act on the store opened by the living Prefs
 * object or Engine, and the end of that object writes pending changes. The tests therefore open a
 * store in a block, let it close, and open the same file again to see what was kept. Some reach
 * the file through Database or plain streams to harm it or lock it.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Tasks.h"
#include "engine/ui/Canvas.h"
#include "tests/support/Process.h"

using namespace eng;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct PrefsFile : testing::Test {
    /// A saved game of several pages.
    void Save() const {
        const Prefs prefs(file);
        for (int key = 0; key < 2000; ++key) Prefs::SetInt(std::to_string(key), key);
    }
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Has to stay above file, whose path is built from it.
    TempDir dir;
    std::filesystem::path file = dir.path / "prefs.sqlite";
};

TEST_F(PrefsFile, ValuesKeepTheirTypeAcrossARestart) {
    // Used as a key, this must be stored as plain data and not run as SQL. Its value "12" must
    // stay a string, though it looks like a number.
    const std::string nasty = "'); DROP TABLE prefs; --";
    const auto check = [&] {
        EXPECT_EQ(Prefs::GetInt("int"), -7);
        EXPECT_EQ(Prefs::GetFloat("whole float"), 3.f);
        EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
        EXPECT_EQ(Prefs::GetString(nasty), "12");
        // Asking for a value as another type gives the fallback, even from int to float; nothing
        // is converted.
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
        // Writes the key to the file first, so that the deletion has to remove a stored row and
        // not just a pending change.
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
    // The child reports each finished frame through this pipe, so the parent knows how far the
    // game got before it died.
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    // The child stays in its loop until it is killed or calls _exit. It must not return into the
    // test runner, where it would run the rest of the test and clean up the shared folder.
    if (child == 0) {
        FixedClock clock(1.0 / kFramesPerSecond);
        Engine engine(clock, {.dataDir = dir.path});
        for (int frame = 1;; ++frame) {
            for (int key = 0; key < kKeys; ++key) Prefs::SetInt(std::to_string(key), frame);
            engine.Step();
            if (write(progress[1], &frame, sizeof frame) < 0) _exit(1);
        }
    }
    // The read below ends only when no writing end is open, so the parent has to close its own
    // copy.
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
    // At 60 frames a second, a second's loss is 60 frames: if frame 599 was reported, the stored
    // value must be at least 539.
    EXPECT_GE(Prefs::GetInt("0"), reached - kFramesPerSecond);
    // Each frame sets all keys to the same number, so differing values would mean that only part
    // of a flush was stored.
    for (int key = 1; key < kKeys; ++key)
        ASSERT_EQ(Prefs::GetInt(std::to_string(key)), Prefs::GetInt("0")) << "half a transaction";
}

TEST_F(PrefsFile, NumbersReadWithinTheirLimitsWhateverIsStored) {
    Save();
    // Written past Prefs, which would not store such values as an int or a finite float.
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; it has to read as the
    // largest int instead.
    Database(file).Execute("INSERT INTO prefs VALUES ('wide', 4294967297), ('infinite', 9e999), ('low', -2.5)");
    const Prefs prefs(file);
    Prefs::SetFloat("nan", NAN);
    EXPECT_EQ(Prefs::GetInt("wide"), Limits<int>().max);
    // Key 7 holds 7, which is brought down to the upper limit of 5. Infinity and NaN are not
    // limited in this way but give the fallback.
    EXPECT_EQ(Prefs::GetInt("7", 0, {1, 5}), 5);
    EXPECT_EQ(Prefs::GetFloat("infinite", 15), 15);
    EXPECT_EQ(Prefs::GetFloat("nan", 15), 15);
    EXPECT_EQ(Prefs::GetFloat("low", 1, {0, 1}), 0);
}

TEST_F(PrefsFile, EachDamagedOrForeignFileIsKeptAsideAndAFreshStoreStarts) {
    constexpr size_t kPage = 4096;
    // Copies the third page over the fourth. The copied page is sound in itself and only its place
    // is wrong, so checking pages one by one would not show the harm.
    const auto misplacePage = [&] {
        std::string bytes = Bytes(file);
        std::ofstream(file) << bytes.replace(3 * kPage, kPage, bytes.substr(2 * kPage, kPage));
    };
    const std::function<void()> harms[] = {
        [&] { std::ofstream(file) << std::string(5000, 'x'); },
        [&] { std::filesystem::resize_file(file, 3 * kPage); },
        misplacePage,
        [&] { Database(file).Execute("ALTER TABLE prefs ADD COLUMN other"); },
        [&] { Database(file).Execute("ALTER TABLE prefs RENAME TO recipes"); },
    };
    std::map<std::filesystem::path, std::string> kept;
    for (const auto& harm : harms) {
        Save();
        harm();
        // Read before Prefs opens the file, since opening moves the harmed file aside and starts a
        // new one.
        const std::string harmed = Bytes(file);
        const Prefs prefs(file);
        // Two harmed files kept under the same path would share one entry, and the count below
        // would come out short.
        kept[prefs.keptAside()] = harmed;
        EXPECT_FALSE(Prefs::HasKey("1"));
        Prefs::SetInt("key", 1);
        EXPECT_TRUE(Prefs::Flush());
    }
    EXPECT_EQ(kept.size(), std::size(harms));
    for (const auto& [path, bytes] : kept) EXPECT_TRUE(Bytes(path) == bytes) << path;
    // The fresh store from the last round has to open as a normal file, with its key in place.
    const Prefs prefs(file);
    EXPECT_TRUE(prefs.keptAside().empty());
    EXPECT_EQ(Prefs::GetInt("key"), 1);
}

TEST_F(PrefsFile, AGoodFileThatCannotBeUsedJustNowIsLeftAlone) {
    Save();
    const auto open = [&] { const Prefs prefs(file); };
    {
        // Each obstacle lasts only for its block. The error must leave the file as it was, which
        // the last lines confirm by reading a saved key.
        const FullDisk full;
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("left as it is")));
    }
    {
        const FolderLock otherGame(dir.path);
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The administrator may write to any file.
    if (geteuid() != 0) {
        chmod(file.c_str(), 0400);
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("read-only")));
        chmod(file.c_str(), 0600);
    }
    const Prefs prefs(file);
    EXPECT_EQ(Prefs::GetInt("1999"), 1999);
}

TEST_F(PrefsFile, ErrorsWhileShuttingDownLoseNoChanges) {
    // OnDisable throws, yet OnDestroy still has to run and its change has to reach the file.
    struct Thrower : Component {
        void OnDisable() override { throw std::runtime_error("from a component"); }
        void OnDestroy() override { Prefs::SetInt("last", 1); }
    };
    {
        FixedClock clock(1);
        const Engine engine(clock, {.dataDir = dir.path});
        GameObject::Create("thrower").AddComponent<Thrower>();
        GameObject::Create("bystander").AddComponent<Canvas>();
        Tasks::Run([]() -> Routine {
            // No frame is run here, so the delay ends only because the engine does, and the task
            // then throws in the middle of the shutdown.
            co_await Tasks::Delay(100);
            throw std::runtime_error("from a task");
        }());
    }
    EXPECT_TRUE(Canvas::All().empty());
    const Prefs prefs(file);
    EXPECT_EQ(Prefs::GetInt("last"), 1);
}

TEST_F(PrefsFile, AFlushThatFailsSaysSoAndLosesNothing) {
    {
        const Prefs prefs(file);
        Database other(file);
        // Takes the write lock, so the flush has to fail. The change stays pending and goes
        // through once the lock is released.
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
