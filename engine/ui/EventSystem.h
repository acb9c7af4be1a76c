#pragma once

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/platform/Input.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

/// Hands each touch to the topmost widget under it.
class EventSystem : public Service<EventSystem> {
public:
    /// The topmost widget that takes touches at a screen point.
    static GameObject* WidgetAt(Vec2 point);
    /// Whether that finger is on a widget now.
    static bool IsPointerOverGameObject(int fingerId);
    /// The widget that took the latest press, if any did.
    static GameObject* selected() { return Get().selected_; }
    static void Select(GameObject* widget) { Get().selected_ = widget; }

    /// Delivers this frame's touches.
    void Dispatch();

private:
    struct Press {
        Ref<GameObject> receiver;
        Vec2 origin;
    };

    void Drag(Press& press, const PointerEventData& data);

    std::map<int, Press> presses_;  // the fingers that came down on a widget
    Ref<GameObject> selected_;
};

}  // namespace eng
