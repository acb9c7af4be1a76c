#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace eng {

enum class Key { W, A, S, D, C, Up, Down, Left, Right, Space, Shift, Backspace, Return, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse with its left button down. Pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 deltaPosition{};

    bool released() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A turn of the mouse wheel, with the pointer's place. Positive notches turn it away from the player.
struct WheelTurn {
    Vec2 position{};
    float notches = 0;
};

/// This frame's touches and keys. The window and the tests feed it through the same Push calls.
class Input : public Service<Input> {
public:
    static constexpr int mouseFingerId = -1;

    static const std::vector<Touch>& touches() { return Get().touches_; }
    static const std::vector<WheelTurn>& wheelTurns() { return Get().wheel_; }
    /// A key that went down and up again between two frames counts as held for one.
    static bool GetKey(Key key) { return Get().held_[static_cast<size_t>(key)] || GetKeyDown(key); }
    /// True in the frame the key went down.
    static bool GetKeyDown(Key key) { return Get().pressed_[static_cast<size_t>(key)]; }
    static bool GetKeyUp(Key key) { return Get().released_[static_cast<size_t>(key)]; }
    /// "Horizontal" or "Vertical": -1, 0 or 1 from WASD and the arrows.
    static float GetAxis(std::string_view axis);
    /// The UTF-8 text typed since the last frame.
    static const std::string& typedText() { return Get().typed_; }

    /// These take effect at the next frame.
    static void PushTouch(int fingerId, TouchPhase phase, Vec2 position) {
        Get().touchQueue_.push_back({fingerId, phase, position});
    }
    static void PushKey(Key key, bool down) { Get().keyQueue_.emplace_back(key, down); }
    static void PushWheel(Vec2 position, float notches) { Get().wheelQueue_.push_back({position, notches}); }
    static void PushText(std::string_view text) { Get().textQueue_ += text; }

    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    /// False when the event must wait a frame, so that no touch begins and ends unseen.
    bool Apply(const Touch& event);

    std::vector<Touch> touches_;
    std::deque<Touch> touchQueue_;
    std::vector<WheelTurn> wheel_, wheelQueue_;
    std::vector<std::pair<Key, bool>> keyQueue_;
    Keys held_, pressed_, released_;
    std::string typed_, textQueue_;
};

}  // namespace eng
