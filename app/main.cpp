/*
 * Turns the command line into Options and runs the game until a frame limit or a quit request ends
 * it. Run builds window, renderer, clock and engine in that order, loads the scene, then repeats
 * events, step and present. A headless run leaves the window and the renderer empty, so its loop
 * only steps the engine. What goes wrong inside Run arrives in main as an exception and ends the
 * program with a failure code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/Log.h"
#include "engine/gl/GlRenderer.h"
#include "engine/platform/Window.h"
#include "game/Game.h"
#include "game/core/ProductName.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct Options {
    bool headless = false;
    bool verbose = false;
    // 0 sets no limit: Run counts its frames from 1, so the count never equals it.
    int frames = 0;
    double fixedDt = 0;
    uint32_t seed = std::random_device{}();
    std::string dataDir;
    std::string scene = "Splash";
    std::string screenshot;
    game::LaunchOptions game;
};

// An XDG_DATA_HOME that is empty or relative is passed over, and HOME is tried next:
// HOME=/home/player gives /home/player/.local/share/brevanor.
std::filesystem::path DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "brevanor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/brevanor";
    throw std::runtime_error("there is no home directory to save in; name a folder with --data-dir");
}

// A step given with --fixed-dt wins, with a window too; only a windowed run without one follows
// real time.
std::unique_ptr<eng::Clock> MakeClock(const Options& options) {
    if (options.fixedDt > 0) return std::make_unique<eng::FixedClock>(options.fixedDt);
    if (options.headless) return std::make_unique<eng::FixedClock>(kFrameSeconds);
    return std::make_unique<eng::SystemClock>();
}

void Run(const Options& options) {
    // Locals are destroyed in reverse, so the engine goes first, then the clock it refers to, the
    // renderer its hook uses, and the window last.
    std::optional<eng::Window> window;
    std::optional<eng::GlRenderer> renderer;
    if (!options.headless) {
        window.emplace(game::kProductName, glm::ivec2(1280, 720));
        renderer.emplace();
    }
    const auto clock = MakeClock(options);
    eng::Engine engine(*clock,
                       {.dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir),
                        .seed = options.seed,
                        .audio = window ? eng::MixerBackend::Open() : nullptr});
    if (const auto& damaged = eng::Prefs::Get().keptAside(); !damaged.empty())
        fmt::print(stderr, "brevanor: the saved game could not be read, and was kept as {}\n", damaged.string());

    game::Install(options.game);
    engine.LoadScene(options.scene);
    if (renderer) engine.render = [&] { renderer->Render(); };

    for (int64_t frame = 1;; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        if (window) window->PumpEvents();
        engine.Step();
        // Leaving before Present keeps the last frame in the back buffer, whose contents are
        // undefined after a swap, for the screenshot below.
        if (frame == options.frames || eng::Application::quitRequested()) break;
        if (!window) continue;
        // The wait ends 0.98 / 60 s, about 16.3 ms, after the frame began, so time spent on the
        // step counts towards it and a slower frame does not wait.
        window->Present();
        // Without vertical sync this holds the rate that looking around and tools are tuned for.
        std::this_thread::sleep_until(began + std::chrono::duration<double>(kFrameSeconds * 0.98));
    }
    // The window exists here, because --screenshot excludes --headless when the options are
    // parsed.
    if (!options.screenshot.empty()) window->SaveScreenshot(options.screenshot);
    // Comes before the flush, so that whatever the objects store as they end is saved as well.
    engine.Shutdown();
    if (!eng::Prefs::Flush())
        throw std::runtime_error(
            fmt::format("the last changes could not be saved ({}).", eng::Prefs::Get().saveError()));
}

/// Accepts a number from `min` to `max`. Unlike CLI::Range it also refuses "nan".
CLI::Validator Between(double min, double max) {
    const auto check = [=](const std::string& text) {
        const double value = std::strtod(text.c_str(), nullptr);
        return value >= min && value <= max ? "" : fmt::format("{} is not a number from {} to {}", text, min, max);
    };
    return {check, ""};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("Brevanor: run a small hospital, in first person.", "brevanor");
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window or sound, as fast as possible");
    cli.add_option("--frames", options.frames, "Stop after N frames")
        ->type_name("N")
        ->check(Between(1, std::numeric_limits<int>::max()));
    cli.add_option("--fixed-dt", options.fixedDt, "Step S seconds every frame (headless runs step 1/60 s unless told)")
        ->type_name("S")
        ->check(Between(0.0001, 60));
    cli.add_option("--seed", options.seed, "Seed the random source")->type_name("N");
    cli.add_option("--data-dir", options.dataDir, "Where the game is saved (default: $XDG_DATA_HOME/brevanor)")
        ->type_name("DIR");
    cli.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME")->capture_default_str();
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG")
        ->type_name("FILE.png")
        ->excludes(headless);
    cli.add_flag("--skip-tutorial", options.game.skipTutorial, "Mark the tutorials as done in the saved game");
    cli.add_flag("--developer", options.game.developer, "Switch on developer keys (S gives experience)");
    cli.add_flag("--verbose", options.verbose, "Print developer messages");
    cli.set_version_flag("--version", std::string(eng::Application::version));
    // Returns from main at once on a bad option, and also after --help or --version.
    CLI11_PARSE(cli, argc, argv);
    if (options.verbose) eng::Log::level = eng::Log::Level::Info;

    try {
        Run(options);
        return EXIT_SUCCESS;
    } catch (const eng::NoDisplayError& error) {
        // Caught ahead of the general handler, to point to --headless and to leave out the error
        // box.
        fmt::print(stderr,
                   "brevanor: there is no display to open a window on ({}).\nUse --headless to run without one.\n",
                   error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "brevanor: {}\n", error.what());
        // Nobody watches a run of so many frames, and the box would wait for ever.
        if (!options.headless && options.frames == 0)
            eng::Window::ShowError("Brevanor", fmt::format("The game has to stop:\n{}", error.what()));
    }
    return EXIT_FAILURE;
}
