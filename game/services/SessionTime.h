#pragma once

#include "game/Common.h"

namespace game {

/// Counts the lifetime play time, and reports it and the rooms bought to the custom-event service.
class SessionTime final : public Component {
public:
    static inline Ref<SessionTime> instance;

    SessionTime() { RegisterInvokable("InitializeService", &SessionTime::InitializeService); }

    /// Whole days since the game first asked.
    static int GetCurrentDay();
    static void RoomProgressionEvent(int day, const std::string& roomName);
    /// Sends a custom event that also says how long, and since when, the player has played.
    static void SendWithPlayTime(const std::string& name, std::map<std::string, std::string> parameters);

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    /// Game time gathered since the last tick.
    float timer = 0;
    /// The play time as of the last tick.
    float totalSeconds = 0;

private:
    void InitializeService();
};

}  // namespace game
