#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace eng {

/// Clips its children to its rectangle and lets a drag or the wheel move `content`, which hangs from its top edge.
class ScrollView final : public PointerHandler {
public:
    /// Moves on down the list by canvas units, as far as it goes.
    void ScrollBy(float distance);

    void OnDrag(const PointerEventData& data) override;
    bool keepsDrag() const override { return true; }
    void LateUpdate() override;

    Ref<RectTransform> content;
    /// Optional: spans the part of its parent that the view shows of the content. The parent hides when all fits.
    Ref<RectTransform> thumb;
    bool vertical = true;

private:
    const RectTransform& view() const;
    float hiddenHeight() const;
};

}  // namespace eng
