#pragma once

#include "engine/physics2d/Body2D.h"
#include "game/Common.h"

namespace game {

/// Ends at a missile, which it takes with it, or at the earth.
class Meteor final : public Component {
public:
    void Awake() override {
        gameObject().GetComponent<Body2D>()->triggerEntered.Add([this](Body2D& other) { Meet(other.gameObject()); });
    }

    bool hasDamagedEarth = false;

private:
    void Meet(GameObject& other) {
        if (other.tag == "Missile") {
            Destroy(&other);
            Destroy(&gameObject());
        } else if (other.tag == "Earth" && !hasDamagedEarth) {
            hasDamagedEarth = true;
            Destroy(&gameObject());
        }
    }
};

}  // namespace game
