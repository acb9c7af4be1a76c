#pragma once

#include "engine/render/Camera.h"
#include "game/Common.h"

namespace game {

class Fov_Controller;
class MovementController;

/// Widens the view while the player sprints, and narrows it back afterwards.
class FovKick final : public Component {
public:
    void Start() override;
    void FixedUpdate() override;

    /// How much wider than at rest the view is now.
    float Kick() const { return m_CurrentFov - m_OriginalFov; }

    /// Degrees added at a full sprint.
    float m_Ammount = 10;
    /// Seconds to widen fully.
    float m_Delay = 1;
    float m_OriginalFov = 0;
    float m_CurrentFov = 0;
    Ref<Camera> m_Camera;
    Ref<MovementController> m_MovementController;

private:
    /// The problem zoom on the same camera, which then applies the kick on top of its own view.
    Ref<Fov_Controller> zoom_;
};

}  // namespace game
