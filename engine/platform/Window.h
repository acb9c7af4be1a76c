#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

/// There is no display to open a window on.
struct NoDisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The desktop window with its OpenGL 3.3 context.
class Window {
public:
    /// A rectangle of the desktop, in its units.
    struct Area {
        glm::ivec2 position{0}, size{0};
    };
    /// What the desktop draws around a window.
    struct Borders {
        glm::ivec2 topLeft{0}, bottomRight{0};
    };

    /// Opens `size` big where it fits with the desktop's frame around it, and otherwise as big as the screen allows.
    Window(const std::string& title, glm::ivec2 size);

    /// Where a window that wants `size` opens: centred in the screen's `usable` area, framed by `borders`, and no
    /// larger than the area leaves room for.
    static Area Fit(glm::ivec2 size, Area usable, Borders borders);

    /// Hands the system's events to Input and Application.
    void PumpEvents();
    /// Writes what has been drawn, but not yet presented, as a PNG.
    void SaveScreenshot(const std::filesystem::path& file) const;
    void Present();
    /// A message box that needs no window; blocks until the player has dismissed it.
    static void ShowError(const std::string& title, const std::string& message);

private:
    struct Video {
        Video();
        ~Video();
    };

    void FitFrame();
    glm::ivec2 DrawableSize() const;
    Vec2 FromWindow(int x, int y) const;
    void OnFinger(const SDL_Event& event);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    glm::ivec2 wanted_;
    /// The screen's usable area, while the desktop may still frame the window; empty once it has settled.
    std::optional<Area> settling_;
    /// When the window stops waiting for its frame, in SDL ticks; 0 until the first events are pumped.
    uint32_t settledBy_ = 0;
};

}  // namespace eng
