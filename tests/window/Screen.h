#pragma once

#include "engine/gl/GlRenderer.h"
#include "engine/platform/Window.h"
#include "tests/window/Picture.h"

/// Gives a fixture a real window, in which only the frames it takes pictures of are drawn.
struct Screen {
    explicit Screen(glm::ivec2 size = {1280, 720});

    /// Draws the current frame into screenshots/<name>.png, and fails the test when that shows nothing.
    Picture Shoot(const std::string& name);

    eng::Window window;
    eng::GlRenderer renderer;
};
