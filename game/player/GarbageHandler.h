#pragma once

#include "game/Common.h"
#include "game/core/Stored.h"

namespace game {

/// The hospital's mess and the hygiene meter.
class GarbageHandler final : public Component {
public:
    static inline Ref<GarbageHandler> Instance;
    static inline Stored<float> garbageValue{"Garbage", 0, {0, 1}};

    /// A garbage bag, a dirt patch, a smell. A full meter refuses them.
    void PlaceRandom() { PlaceOnFloor(garbagePrefabs, garbages); }
    void PlaceRandomDirt() { PlaceOnFloor(dirtPrefabs, dirts); }
    void PlaceSmell();
    /// What a leaving patient drops: one of the three, or now and then nothing.
    void PlaceLitter();
    void AddGarbage(float value);
    /// Lowers the meter by one piece and rewards the player, with a sparkle at `position` if given.
    void RemoveGarbage(const Transform* position);
    /// Unlists and destroys a piece, with RemoveGarbage. False, and nothing happens, when somebody else just has.
    bool Clear(GameObject& piece, const Transform* position);
    /// The experience, chime and buzz of a finished chore.
    static void RewardChore();

    /// The bags, then the dirt, then the smells.
    std::vector<Ref<GameObject>> Pieces() const;
    /// A smell that hangs on the machine, if any does.
    GameObject* SmellOn(const GameObject& machine) const;

    void Awake() override { Instance = this; }
    void Start() override;

    /// Template names.
    std::vector<std::string> garbagePrefabs, dirtPrefabs, smellPrefabs;
    /// Floor areas, each given by its renderer's bounds.
    std::vector<Ref<GameObject>> areas;
    /// Joins the areas with the expansion licence.
    Ref<GameObject> ExpansionArea;
    std::string TaskParticle;
    std::vector<Ref<GameObject>> garbages, dirts, smells;

private:
    Routine Recreate(float amount);
    void PlaceOnFloor(const std::vector<std::string>& prefabs, std::vector<Ref<GameObject>>& list);
    void Place(const std::vector<std::string>& prefabs, std::vector<Ref<GameObject>>& list, Vec3 position);
};

}  // namespace game
