/*
 * Opens the desktop window with its OpenGL context and translates SDL's events for the rest of the
 * engine. PumpEvents publishes the drawable size, drains SDL's queue into Input and Application,
 * and then lets FitFrame adjust the window while it is still settling. Positions leave here in
 * drawable pixels from the bottom left, whatever units SDL reported them in. What is pushed to
 * Input shows only after its next BeginFrame.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <png.h>

#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace eng {
namespace {

// By position, so WASD is the same cluster on every keyboard layout.
std::optional<Key> ToKey(SDL_Scancode code) {
    static constexpr std::pair<SDL_Scancode, Key> keys[] = {{SDL_SCANCODE_W, Key::W},
                                                            {SDL_SCANCODE_A, Key::A},
                                                            {SDL_SCANCODE_S, Key::S},
                                                            {SDL_SCANCODE_D, Key::D},
                                                            {SDL_SCANCODE_C, Key::C},
                                                            {SDL_SCANCODE_UP, Key::Up},
                                                            {SDL_SCANCODE_DOWN, Key::Down},
                                                            {SDL_SCANCODE_LEFT, Key::Left},
                                                            {SDL_SCANCODE_RIGHT, Key::Right},
                                                            {SDL_SCANCODE_SPACE, Key::Space},
                                                            {SDL_SCANCODE_LSHIFT, Key::Shift},
                                                            {SDL_SCANCODE_RSHIFT, Key::Shift},
                                                            {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                            {SDL_SCANCODE_RETURN, Key::Return}};
    for (const auto& [scancode, key] : keys)
        if (scancode == code) return key;
    return std::nullopt;
}

// The minimum must not exceed the window's own size, or it would force a small window to grow:
// 1280x720 gets 640x360, but 500x300 keeps 500x300.
void SetMinimumSize(SDL_Window* window, glm::ivec2 size) {
    const glm::ivec2 smallest = glm::min(glm::ivec2(640, 360), size);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
}

}  // namespace

// Window declares video_ first, so this runs before the window and context are made, and the
// destructor runs after both are gone.
Window::Video::Video() {
    // The mouse and the fingers each arrive once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SDL_GetError());
    // With no display SDL falls back to drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        // A constructor that throws gets no destructor call, so the subsystem is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError("no X11 or Wayland display was found");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, glm::ivec2 size)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext), wanted_(size) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
        settling_ = Area{{bounds.x, bounds.y}, {bounds.w, bounds.h}};
    // The borders are not known yet, so this first fit assumes none; FitFrame corrects it later.
    // Without usable bounds SDL centres the window, and FitFrame has nothing to do.
    const Area place =
        settling_ ? Fit(size, *settling_, {}) : Area{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, size};
    window_.reset(SDL_CreateWindow(title.c_str(), place.position.x, place.position.y, place.size.x, place.size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Without a window the context stays empty too, so one check covers both failures.
    if (!context_) throw std::runtime_error(std::string("cannot open an OpenGL 3.3 window: ") + SDL_GetError());
    SetMinimumSize(window_.get(), place.size);
    // Asks for swaps in step with the display's refresh. The result is not checked, so a driver
    // that refuses does not stop the window from opening.
    SDL_GL_SetSwapInterval(1);
}

// The position is that of the window's content, inside the borders. Take 1280x720 in a usable
// 1920x1040 at (0, 40) with a title bar of 30: the room is 1920x1010, and the content lands at
// (320, 215), where 215 is 40 + 30 + 290 / 2. The lower limit of 1 keeps the size positive when
// the borders use up the area.
Window::Area Window::Fit(glm::ivec2 size, Area usable, Borders borders) {
    const glm::ivec2 room = usable.size - borders.topLeft - borders.bottomRight;
    const glm::ivec2 fitted = glm::max(glm::min(size, room), 1);
    return {usable.position + borders.topLeft + (room - fitted) / 2, fitted};
}

// A desktop tells the window its title bar and edges with its first events, not when it opens. Once it has, the
// window and its frame are fitted again; a desktop that frames nothing leaves the window as it opened.
void Window::FitFrame() {
    if (!settling_) return;
    // The second is counted from the first pump, not from the opening, so slow loading in between
    // does not use it up.
    if (!settledBy_) settledBy_ = SDL_GetTicks() + 1000;
    Borders borders;
    // SDL's order is top, left, bottom, right, hence each y before its x. Borders of zero may just
    // mean that the desktop has not reported them yet, so the wait goes on.
    if (SDL_GetWindowBordersSize(window_.get(), &borders.topLeft.y, &borders.topLeft.x, &borders.bottomRight.y,
                                 &borders.bottomRight.x) == 0 &&
        (borders.topLeft != glm::ivec2(0) || borders.bottomRight != glm::ivec2(0))) {
        const Area place = Fit(wanted_, *settling_, borders);
        // SDL holds a new size to the current minimum, so the minimum has to come down first.
        SetMinimumSize(window_.get(), place.size);
        SDL_SetWindowSize(window_.get(), place.size.x, place.size.y);
        SDL_SetWindowPosition(window_.get(), place.position.x, place.position.y);
        // From here on the player's own moving and resizing is left alone.
        settling_.reset();
    } else if (SDL_TICKS_PASSED(SDL_GetTicks(), settledBy_)) {
        settling_.reset();
    }
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

// Flips y and scales window units to pixels, which differ on high-density screens. With a window
// of 800x600 and a drawable of 1600x1200, (200, 100) becomes (200, 500) and then (400, 1000).
Vec2 Window::FromWindow(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return Vec2(x, size.y - y) * Vec2(DrawableSize()) / Vec2(size);
}

void Window::PumpEvents() {
    // Read anew at each pump, so a resize needs no case below.
    Application::SetScreenSize(DrawableSize());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                // The release may go to another window, so current touches are cancelled here.
                // PushTouch only queues, which leaves the list unchanged while the loop walks it.
                if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
                for (const Touch& touch : Input::touches())
                    Input::PushTouch(touch.fingerId, TouchPhase::Canceled, touch.position);
                Application::Get().paused.Invoke();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of a held key are dropped, except for Backspace, where each one counts
                // as a new press and can delete another character.
                if (const auto key = ToKey(event.key.keysym.scancode);
                    key && (!event.key.repeat || key == Key::Backspace))
                    Input::PushKey(*key, event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::PushText(event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                Input::PushTouch(Input::mouseFingerId,
                                 event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                 FromWindow(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Motion is sent with the button up as well; Input drops moves of a finger that
                // has no touch.
                Input::PushTouch(Input::mouseFingerId, TouchPhase::Moved, FromWindow(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::PushWheel(FromWindow(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                OnFinger(event);
                break;
            default:
                break;
        }
    }
    // This follows the loop because the borders become known through the events just handled.
    FitFrame();
}

void Window::OnFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports its fingers as well as the pointer they move.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // The mask keeps the id within 31 bits and never negative, so it cannot equal mouseFingerId.
    // SDL gives finger places as fractions from the top left: (0.25, 0.25) on 1600x1200 becomes
    // (400, 900).
    Input::PushTouch(static_cast<int>(finger.fingerId & 0x7FFFFFFF), phase,
                     Vec2(finger.x, 1 - finger.y) * Vec2(DrawableSize()));
}

// Call this before Present, since the back buffer's content is undefined after a swap.
void Window::SaveScreenshot(const std::filesystem::path& file) const {
    const glm::ivec2 size = DrawableSize();
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 3);
    // The default alignment of 4 would pad rows: 1366 pixels take 4098 bytes but would be written
    // as 4100, running past the tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size.x;
    image.height = size.y;
    image.format = PNG_FORMAT_RGB;
    // The negative stride flips OpenGL's bottom-up rows.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), -size.x * 3, nullptr))
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::ShowError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace eng
