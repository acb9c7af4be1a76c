#include "tests/window/Screen.h"

#include <gtest/gtest.h>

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
