#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace eng {

/// Clips its children to its rectangle and lets a drag move `content`, which hangs from its top edge.
class ScrollView final : public PointerHandler {
public:
    void OnDrag(const PointerEventData& data) override;
    bool keepsDrag() const override { return true; }

    Ref<RectTransform> content;
    bool vertical = true;
};

}  // namespace eng
