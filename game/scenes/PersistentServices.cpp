/*
 * Builds one object that carries the game's lasting services, together with the banner for save
 * notices. The banner starts hidden and is handed to SaveNotice along with its two empty labels.
 */
#include "game/scenes/PersistentServices.h"

#include "engine/ui/Canvas.h"
#include "game/scenes/kit/Widgets.h"
#include "game/services/BBInitializer.h"
#include "game/services/Custom_Analytics.h"
#include "game/services/DailyNotification.h"
#include "game/services/EZAdHandler.h"
#include "game/services/SessionTime.h"
#include "game/ui/LowMemory.h"
#include "game/ui/SaveNotice.h"

namespace game {
namespace {

void AddSaveNotice(GameObject& services) {
    GameObject& canvas = GameObject::Create("SaveNoticeCanvas", &services);
    canvas.AddComponent<Canvas>().sortingOrder = 100;
    GameObject& banner = *Hidden(Card("SaveNotice", canvas, {kTop, {0, -12}, {660, 104}}, Rgb(0xA8262B)));
    banner.GetComponent<Image>()->raycastTarget = true;
    // The lambda is called after this function has returned, which works because it refers to the
    // banner object itself, not to a local.
    SilentButton("DismissSaveNotice", banner, {kMidRight, {-16, 0}, {84, 56}}, "OK", palette::kInk,
                 [&banner] { Hide(&banner); });

    auto& notice = services.AddComponent<SaveNotice>();
    notice.banner = &banner;
    // The texts span 20 to 550 of the 660 width and the button starts at 660 - 16 - 84 = 560, so
    // there is little room to widen them.
    notice.title = &Label("Title", banner, {kTopLeft, {20, -10}, {530, 32}}, "", 22, kWhite, Text::Align::Left);
    notice.explanation =
        &Label("Explanation", banner, {kBottomLeft, {20, 8}, {530, 54}}, "", 16, kWhite, Text::Align::Left);
}

}  // namespace

void AddPersistentServices() {
    // SessionTime stands for the whole set here, so it has to stay among the components added
    // below.
    if (SessionTime::instance) return;
    GameObject& services = GameObject::Create("Services");
    // Someone who asked for every message keeps them.
    if (Log::level != Log::Level::Info) services.AddComponent<LowMemory>();
    services.AddComponent<BBInitializer>();
    services.AddComponent<SessionTime>();
    services.AddComponent<Custom_Analytics>();
    services.AddComponent<EZAdHandler>();
    services.AddComponent<DailyNotification>().MessageText = "The waiting room is filling up. Your patients need you!";
    AddSaveNotice(services);
}

}  // namespace game
