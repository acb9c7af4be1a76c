#include <SDL.h>

#include "engine/platform/Window.h"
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
