#include "engine/ui/ColorPicker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace eng {
namespace {

// Hues from left to right; black at the bottom, white at the top.
Color Palette(Vec2 uv) {
    const Vec3 hue = glm::clamp(glm::abs(glm::fract(uv.x + Vec3(3, 2, 1) / 3.f) * 6.f - 3.f) - 1.f, 0.f, 1.f);
    return {uv.y < 0.5f ? hue * (uv.y * 2) : Lerp(hue, Vec3(1), uv.y * 2 - 1), 1};
}

}  // namespace

void ColorPicker::Awake() {
    if (auto* image = gameObject().GetComponent<Image>()) image->sprite = Texture::Paint(64, Palette);
}

void ColorPicker::OnDrag(const PointerEventData& data) {
    const Rect rect = gameObject().GetComponent<RectTransform>()->screenRect();
    onColorPicked.Invoke(Palette(glm::clamp((data.position - rect.min) / rect.size(), 0.f, 1.f)));
}

}  // namespace eng
