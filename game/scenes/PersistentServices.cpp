#include "game/scenes/PersistentServices.h"

#include "game/services/BBInitializer.h"
#include "game/services/Custom_Analytics.h"
#include "game/services/DailyNotification.h"
#include "game/services/EZAdHandler.h"
#include "game/services/SessionTime.h"

namespace game {

void AddPersistentServices() {
    if (SessionTime::instance) return;
    GameObject& services = GameObject::Create("Services");
    services.AddComponent<BBInitializer>();
    services.AddComponent<SessionTime>();
    services.AddComponent<Custom_Analytics>();
    services.AddComponent<EZAdHandler>();
    services.AddComponent<DailyNotification>().MessageText = "The waiting room is filling up. Your patients need you!";
}

}  // namespace game
