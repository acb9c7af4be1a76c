#pragma once

#include "engine/core/Component.h"

namespace eng {

/// Fades a widget together with everything below it, and can let touches through them.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};

}  // namespace eng
