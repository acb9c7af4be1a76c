#include <SDL.h>

#include <regex>

#include "engine/platform/Window.h"
#include "game/core/ProductName.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"
#include "tests/window/Picture.h"

using namespace eng;

namespace {

Picture Screenshot(const std::string& name, const std::string& arguments) {
    const auto file = Picture::PathFor(name);
    const ProcessResult run =
        RunGame(TempDir(), fmt::format("{} --seed 1 --screenshot '{}'", arguments, file.string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Picture(file);
}

TEST(Executable, ShowsTheHallFromThePlayersStart) {
    EXPECT_TRUE(Screenshot("hall", "--scene Brevanor --frames 120 --skip-tutorial").ShowsAScene());
}

/// Where the game's window opens on a screen of that size, as the desktop has it.
std::string OpenedOn(glm::ivec2 screen) {
    // The game and, beside it, what finds its window, on a virtual screen of their own.
    const std::string prefix = fmt::format(
        "SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum --server-args='-screen 0 {}x{}x24 -noreset' sh -c '\"$0\" "
        "\"$@\" & timeout 60 xdotool search --sync --name \"{}\" getwindowgeometry; wait $!'",
        screen.x, screen.y, game::kProductName);
    const TempDir data;
    const ProcessResult run = RunGame(data, "--scene MainMenu --frames 120", prefix);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::smatch found;
    const std::regex geometry(R"(Position: (-?\d+),(-?\d+) .*\n *Geometry: (\d+x\d+))");
    return std::regex_search(run.output, found, geometry)
               ? fmt::format("{} at {},{}", found[3].str(), found[1].str(), found[2].str())
               : run.output;
}

TEST(Executable, OpensItsWindowNoLargerThanTheScreenAndCentred) {
    EXPECT_EQ(OpenedOn({800, 600}), "800x600 at 0,0");
    EXPECT_EQ(OpenedOn({1024, 600}), "1024x600 at 0,0");
    EXPECT_EQ(OpenedOn({1920, 1080}), "1280x720 at 320,180");
}

using WindowInput = EngineTest;

TEST_F(WindowInput, TheMouseIsAFingerWhileItsButtonIsDown) {
    Window window("test", {1280, 720});
    window.PumpEvents();
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window.PumpEvents();
        Step();
    };
    const auto button = [](Uint32 type, int x, int y) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    };

    send(button(SDL_MOUSEBUTTONDOWN, 100, 20));
    ASSERT_EQ(Input::touches().size(), 1);
    EXPECT_EQ(Input::touches()[0].position, Vec2(100, 700));
    send(button(SDL_MOUSEBUTTONUP, 130, 30));
    EXPECT_EQ(Input::touches().at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches().at(0).deltaPosition, Vec2(30, -10));
    Step();
    EXPECT_TRUE(Input::touches().empty());
}

}  // namespace
