#pragma once

// The part of the engine that nearly every game class speaks.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"

namespace game {

using namespace eng;

/// Shows or hides an object, or a component's object; a missing one is skipped.
inline void Show(GameObject* object, bool shown = true) {
    if (object) object->SetActive(shown);
}
inline void Show(const Component* component, bool shown = true) {
    if (component) component->gameObject().SetActive(shown);
}
template <class T>
void Hide(const T& target) {
    Show(target, false);
}

/// Shows an object as if it had been hidden, so whatever it does on appearing starts over.
inline void ShowAfresh(GameObject& object) {
    object.SetActive(false);
    object.SetActive(true);
}

/// Makes `action` the button's only run-time listener.
inline void Rebind(Button& button, std::function<void()> action) {
    button.onClick.RemoveAllListeners();
    button.onClick.Add(std::move(action));
}

/// The first entry that passes `test`, or an empty one.
template <class T, class Test>
T FirstOf(const std::vector<T>& items, Test test) {
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? T{} : *found;
}

}  // namespace game
