/*
 * Builds a head button with a hidden list under it. A click on the head shows or hides the list,
 * and a click on a row hands its index to the manager. The manager's events, added in the order of
 * the rows, set the caption and close the list.
 */
#include "game/scenes/kit/DropDown.h"

#include "engine/ui/LocalizedText.h"

namespace game {

DropDownManager& DropDown(const std::string& name, GameObject& parent, Spot spot,
                          const std::vector<std::string>& options) {
    constexpr float kGap = 4;
    const float pitch = spot.size.y + kGap;
    Button& head = PushButton(name, parent, spot, "", palette::kSlate);
    // Fetched before the arrow brings in a text of its own for the search to find.
    Text& caption = *head.gameObject().GetComponentInChildren<Text>();
    Label("Arrow", head.gameObject(), {kMidRight, {-8, 0}, Vec2(24)}, "▾", 20);
    // Three options of height 40 give 44 * 3 + 4 = 136.
    const Vec2 listSize{spot.size.x, pitch * static_cast<float>(options.size()) + kGap};
    GameObject& list = *Hidden(Card(name + "List", head.gameObject(), {kTop, {0, -pitch}, listSize}, palette::kInk));
    list.GetComponent<Image>()->raycastTarget = true;
    head.onClick.AddPersistent([&list] { Show(&list, !list.activeSelf()); });

    auto& manager = head.gameObject().AddComponent<DropDownManager>();
    for (int i = 0; i < std::ssize(options); ++i) {
        const Spot row{kTop, {0, -kGap - pitch * static_cast<float>(i)}, spot.size - Vec2(2 * kGap, 0)};
        PushButton(fmt::format("{} {}", name, i), list, row, options[i], palette::kTeal,
                   [&manager, i] { manager.HandleInput(i); });
        // Copies the option, as the caller's list may be gone by the time the event fires.
        manager.OnChangedValue.emplace_back().AddPersistent([&caption, &list, option = options[i]] {
            ShowTerm(caption, option);
            Hide(&list);
        });
    }
    return manager;
}

}  // namespace game
