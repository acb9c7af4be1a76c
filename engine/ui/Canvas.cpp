/*
 * Flattens the widget trees of the canvases into one list in drawing order. Collect walks each
 * tree depth first and takes its Item by value, so the placement, clip, alpha and raycast blocking
 * that a widget settles reach its descendants but not its siblings.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

void Collect(const GameObject& object, Canvas::Item item, std::vector<Canvas::Item>& items, bool scrolled = false) {
    if (const auto* rect = object.GetComponent<RectTransform>()) item.placement = rect->PlaceIn(item.placement);
    // A row out of view costs nothing more.
    if (scrolled && item.placement.rect.Intersect(item.clip).size().y < 0) return;
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        item.alpha *= group->alpha;
        item.blocksRaycasts &= group->blocksRaycasts;
    }
    item.graphic = object.GetComponent<Graphic>();
    // Added ahead of its children, so they are drawn over it, and a search from the back of the
    // list meets them first.
    if (item.graphic && item.graphic->enabled()) items.push_back(item);
    if (item.graphic && !item.graphic->enabled() && item.graphic->carriesChildren) return;

    if (object.GetComponent<ScrollView>()) {
        // Narrowed only after the view's own graphic was added, so the view clips its content and
        // not itself.
        item.clip = item.clip.Intersect(item.placement.rect);
        scrolled = true;
    }
    for (const Transform* child : object.transform().children())
        if (child->gameObject().activeSelf()) Collect(child->gameObject(), item, items, scrolled);
}

}  // namespace

std::vector<Canvas::Item> Canvas::VisibleGraphics() {
    std::vector<Canvas*> canvases = All();
    // Stable, so canvases with equal sortingOrder keep their listed order.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    std::vector<Item> items;
    for (const Canvas* canvas : canvases) {
        if (canvas->worldCamera && !canvas->worldCamera->isActiveAndEnabled()) continue;
        const Placement screen = canvas->placement();
        Collect(canvas->gameObject(), {nullptr, screen, screen.rect, 1, true}, items);
    }
    return items;
}

float Canvas::scaleFactor() const {
    const Vec2 ratio = Vec2(Application::screenSize()) / referenceResolution;
    // A 2560x1080 screen against 1280x720 gives ratios of 2 and 1.5, hence 1.5.
    return std::min(ratio.x, ratio.y);
}

Placement Canvas::placement() const {
    return {{{0, 0}, Application::screenSize()}, scaleFactor()};
}

}  // namespace eng
