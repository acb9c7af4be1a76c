/*
 * Measures the on-screen rectangles of the register's and the shop counter's controls at 1280x720
 * and 800x600. One game session runs through both sizes. Each pass opens, checks and leaves the
 * register, then does the same at the shop counter.
 */
#include "game/core/RoomPurchase.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

struct Layout : ScriptedPlayer {
    static Rect RectOf(const GameObject& widget) { return widget.GetComponent<RectTransform>()->screenRect(); }
    // Both sides of the shared area must be positive, so rects that only touch along an edge, say
    // 0 by 40, don't overlap.
    static bool Overlap(const Rect& a, const Rect& b) {
        const Vec2 shared = a.Intersect(b).size();
        return shared.x > 0 && shared.y > 0;
    }
};

TEST_F(Layout, TheCountersKeepTheirControlsApartOnWideAndSquarerScreens) {
    Prefs::SetInt("level", 10);
    Prefs::SetFloat("GymCash", 20000);
    Prefs::SetInt("ShopLicense", 1);
    OpenQuiet();
    Queue("Fever.Head.Ada");
    for (const glm::ivec2& screen : {glm::ivec2(1280, 720), glm::ivec2(800, 600)}) {
        Application::SetScreenSize(screen);
        const std::string size = fmt::format("{}x{}", screen.x, screen.y);
        OpenRegister();
        // Counts the cards compared, since with every finger hidden the loop would pass without
        // checking anything.
        int fingers = 0;
        for (const RoomPurchase* card : counter().membershipButtons) {
            if (!card->finger->activeInHierarchy()) continue;
            ++fingers;
            EXPECT_FALSE(Overlap(RectOf(*card->finger), RectOf(Named("RoomChoice")))) << card->name << " " << size;
        }
        EXPECT_GT(fingers, 0) << "a card that is for sale points at its price";
        Tap("LeaveCounter");

        OpenShopCounter();
        const Rect panel = RectOf(Named("ShopStock"));
        for (const char* button : {"LeaveShopCounter", "DiscardCustomer"}) {
            const Rect rect = RectOf(Named(button));
            // Two opposite corners inside the panel put the whole upright rectangle inside.
            EXPECT_TRUE(Visible(button) && panel.Contains(rect.min) && panel.Contains(rect.max))
                << button << " " << size;
        }
        Tap("LeaveShopCounter");
    }
}

}  // namespace
}  // namespace game
