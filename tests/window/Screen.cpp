#include "tests/window/Screen.h"

#include <gtest/gtest.h>

Screen::Screen(glm::ivec2 size) : window("test", size) {
    // The engine lays out and hit-tests for this size from the first frame.
    window.PumpEvents();
}

Picture Screen::Shoot(const std::string& name) {
    window.PumpEvents();
    renderer.Render();
    const auto file = Picture::PathFor(name);
    window.SaveScreenshot(file);
    window.Present();
    const Picture picture(file);
    EXPECT_TRUE(picture.ShowsAScene()) << name;
    return picture;
}
