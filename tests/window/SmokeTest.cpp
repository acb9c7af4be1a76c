#include <SDL.h>

#include <fstream>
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

/// Runs what follows on a virtual screen of its own, of that size.
std::string OnAScreen(glm::ivec2 screen) {
    return fmt::format("SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum --server-args='-screen 0 {}x{}x24 -noreset'",
                       screen.x, screen.y);
}

/// Where the game's window opens on a screen of that size, as the desktop has it.
std::string OpenedOn(glm::ivec2 screen) {
    // The game and, beside it, what finds its window.
    const std::string prefix = fmt::format(
        "{} sh -c '\"$0\" \"$@\" & timeout 60 xdotool search --sync --name \"{}\" getwindowgeometry; wait $!'",
        OnAScreen(screen), game::kProductName);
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

/// The game's window as a desktop with a window manager has framed it.
struct Framed {
    glm::ivec2 framePosition, frameSize, inside;
    /// What the frame adds across and down.
    glm::ivec2 edges;
};

/// Starts a window manager on the display and then the game, and prints the game's window and the frame around it as
/// they last were while it ran.
constexpr const char* kOnADesktop = R"(
openbox --sm-disable >/dev/null 2>&1 &
for wait in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break
  sleep 0.1
done
"$@" & game=$!
window=$(timeout 60 xdotool search --sync --name "$GAME" | head -n 1)
while kill -0 $game 2>/dev/null; do
  seen=$(xwininfo -id "$window" && xprop -id "$window" _NET_FRAME_EXTENTS) && last=$seen
  sleep 0.2
done
echo "$last"
wait $game
)";

Framed FramedOn(glm::ivec2 screen) {
    const TempDir data;
    const auto script = data.path / "on-a-desktop";
    std::ofstream(script) << kOnADesktop;
    const std::string prefix =
        fmt::format("GAME='{}' {} sh '{}'", game::kProductName, OnAScreen(screen), script.string());
    const ProcessResult run = RunGame(data, "--scene MainMenu --frames 240", prefix);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::smatch found;
    const std::regex seen(R"(Absolute upper-left X: +(-?\d+)\n *Absolute upper-left Y: +(-?\d+)[\s\S]*Width: (\d+)\n *)"
                          R"(Height: (\d+)[\s\S]*_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+))");
    if (!std::regex_search(run.output, found, seen)) {
        ADD_FAILURE() << "no window and frame in\n" << run.output;
        return {};
    }
    const auto at = [&](size_t i) { return glm::ivec2(std::stoi(found[i]), std::stoi(found[i + 1])); };
    // The desktop reports the edges as left, right, top and bottom.
    const glm::ivec2 topLeft(std::stoi(found[5]), std::stoi(found[7])),
        bottomRight(std::stoi(found[6]), std::stoi(found[8]));
    return {at(1) - topLeft, at(3) + topLeft + bottomRight, at(3), topLeft + bottomRight};
}

TEST(Executable, OpensItsWindowWithItsFrameNoLargerThanTheScreenUnderAWindowManager) {
    for (const glm::ivec2& screen : {glm::ivec2(800, 600), glm::ivec2(1024, 600), glm::ivec2(1920, 1080)}) {
        const Framed framed = FramedOn(screen);
        const std::string on = fmt::format("on {}x{}", screen.x, screen.y);
        ASSERT_NE(framed.edges, glm::ivec2(0)) << on << ": the desktop framed nothing";
        const auto text = [](glm::ivec2 v) { return fmt::format("{},{}", v.x, v.y); };
        // As large as wanted where that fits with the frame, and centred.
        EXPECT_EQ(text(framed.inside), text(glm::min(glm::ivec2(1280, 720), screen - framed.edges))) << on;
        EXPECT_EQ(text(framed.framePosition), text((screen - framed.frameSize) / 2)) << on;
        EXPECT_EQ(text(glm::min(framed.frameSize, screen)), text(framed.frameSize)) << on;
    }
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
