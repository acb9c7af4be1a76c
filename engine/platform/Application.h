#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace eng {

/// The running program and its screen.
class Application : public Service<Application> {
public:
    static constexpr std::string_view version = APP_VERSION;

    /// In pixels; a headless run pretends to have the default window.
    static glm::ivec2 screenSize() { return Get().screenSize_; }
    static void SetScreenSize(glm::ivec2 size) { Get().screenSize_ = glm::max(size, 1); }
    /// Ends the program after this frame.
    static void Quit() { Get().quitRequested_ = true; }
    static bool quitRequested() { return Get().quitRequested_; }

    /// Raised when the window loses the player's attention.
    Event<> paused;

private:
    glm::ivec2 screenSize_{1280, 720};
    bool quitRequested_ = false;
};

}  // namespace eng
