#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/Process.h"
#include "tests/support/ScriptedPlayer.h"

using namespace game;

namespace {

/// The play scene as a player finds it, headless.
struct Hospital : ScriptedPlayer {
    void TestBody() override {}

    /// Ten patients in the queue, both workers at work, and the player by the entrance, facing the boxing ring and
    /// the passers-by.
    void FillTheQueue() {
        for (const char* hired : {"WorkersLicense", "Cleaner_Hired", "Mechanic_Hired"}) Prefs::SetInt(hired, 1);
        Open();
        WaitFor([] { return counter().CustomerQueue.size() == 10; }, 100);
        Teleport({4, 7.5f});
        LookAt({11.2f, 1.5f, 11.6f});
    }

    /// Registers and cures whoever it can until the day is over and the hospital empty, and returns the frames.
    int64_t PlayTheDay() {
        Open();
        while (!gym().GymTimeEnded || !gym().CustomersSpawned.empty()) {
            if (const Ref<Patient> patient = NextToTreat())
                Treat(patient);
            else if (Room(RoomType::SittingArea).waitingPosCount > 0)
                Until([] { return NextToTreat() || gym().CustomersSpawned.empty(); });
            else
                WorkTheRegister();
        }
        return Time::frameCount();
    }

    void Frame() {
        TimeManager::SetTimeOfDay(12);  // closing time would send them home
        Step();
    }
};

void HospitalFrameWithTenPatientsTheWorkersAndTheCrowd(benchmark::State& state) {
    Hospital hospital;
    hospital.FillTheQueue();
    for (auto _ : state) hospital.Frame();
    state.counters["figures"] = static_cast<double>(
        std::ranges::count_if(Animator::All(), [](const Animator* figure) { return figure->isActiveAndEnabled(); }));
}
BENCHMARK(HospitalFrameWithTenPatientsTheWorkersAndTheCrowd)->Unit(benchmark::kMicrosecond);

void HospitalSceneLoad(benchmark::State& state) {
    FixedClock clock(1.0 / 60);
    Engine engine(clock);
    Install({.skipTutorial = true});
    for (auto _ : state) {
        engine.LoadScene("Brevanor");
        engine.Step();  // which bakes the walkable floor
    }
}
BENCHMARK(HospitalSceneLoad)->Unit(benchmark::kMillisecond);

/// From the first patient to the last, with the scripted player at work; the seconds are those of the whole day.
void ScriptedDay(benchmark::State& state) {
    int64_t frames = 0;
    int cured = 0;
    std::chrono::duration<double, std::micro> took{0};
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        Hospital hospital;
        frames += hospital.PlayTheDay();
        cured = Prefs::GetInt("CustomersPerDay");
        took += std::chrono::steady_clock::now() - began;
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["cured"] = cured;
    state.counters["us_per_frame"] = took.count() / static_cast<double>(frames);
}
BENCHMARK(ScriptedDay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

struct Run {
    double seconds;
    double peakMegabytes;
};

/// The high-water mark of a process's memory, once it runs the game; a forked copy of this one does not count.
double PeakMegabytesOf(pid_t process) {
    std::ifstream name(fmt::format("/proc/{}/comm", process));
    std::string comm;
    if (!std::getline(name, comm) || comm != "brevanor") return 0;
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Runs the game's executable on a fresh save and waits for it.
Run RunGame(benchmark::State& state, const std::string& arguments) {
    const TempDir data;
    const std::string command = fmt::format("exec '{}/brevanor' --data-dir '{}' --scene Brevanor --skip-tutorial {}",
                                            BuildDir().string(), data.path.string(), arguments);
    const auto began = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(127);
    }
    // Its own usage would count the pages it shared with this process before it started the game.
    int status = 0;
    double peak = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        peak = std::max(peak, PeakMegabytesOf(child));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError(("the game failed: " + command).c_str());
    return {took.count(), peak};
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("needs a display: run under xvfb-run");
    return false;
}

/// From starting the executable to the end of the hospital's first frame. A headless run is timed to its exit, which
/// follows at once; a window takes long to close, so there the time is that of the first frame's screenshot.
void LaunchToFirstFrame(benchmark::State& state, bool windowed) {
    if (windowed && !HasDisplay(state)) return;
    const TempDir pictures;
    const std::filesystem::path shot = pictures.path / "first.png";
    for (auto _ : state) {
        std::filesystem::remove(shot);
        const auto began = std::filesystem::file_time_type::clock::now();
        const Run run = RunGame(
            state, windowed ? fmt::format("--frames 1 --screenshot '{}'", shot.string()) : "--headless --frames 1");
        const std::chrono::duration<double> drawn =
            windowed ? std::filesystem::last_write_time(shot) - began : std::chrono::duration<double>(run.seconds);
        state.SetIterationTime(drawn.count());
    }
}
BENCHMARK_CAPTURE(LaunchToFirstFrame, Headless, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(LaunchToFirstFrame, Windowed, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// The most memory the game holds over a minute of play in which the queue fills.
void PeakMemory(benchmark::State& state, bool windowed) {
    if (windowed && !HasDisplay(state)) return;
    double megabytes = 0;
    for (auto _ : state) {
        const Run run = RunGame(state, fmt::format("{} --frames 300 --fixed-dt 0.2", windowed ? "" : "--headless"));
        state.SetIterationTime(run.seconds);
        megabytes = run.peakMegabytes;
    }
    state.counters["MB"] = megabytes;
}
BENCHMARK_CAPTURE(PeakMemory, Headless, false)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, Windowed, true)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
