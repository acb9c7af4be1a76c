#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Common.h"

namespace game {

class DialogueManager;
class Fov_Controller;
class Patient;
class PatientProblem;

/// The ray from the middle of the view. What it rests on decides which buttons the player is offered.
class CameraRaycast final : public Component {
public:
    static inline Ref<CameraRaycast> instance;
    static constexpr float kNormalReach = 2;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    float rayDistance = kNormalReach;
    Ref<Camera> mainCamera;
    LayerMask interactableLayer = 0;
    /// The ray ends at these, and has then found nothing.
    LayerMask wallLayer = 0;
    /// The kind of room the player stands in; the door triggers write it.
    RoomType roomType = RoomType::None;
    Ref<Fov_Controller> fovController;
    /// Buttons are bound only when the ray leaves this for another object; empty it to have them bound afresh.
    Ref<GameObject> lastHighlightedObject;
    /// The ray rests on the problem of a patient who waits for the check-up.
    bool objectDetected = false;
    /// Whose problem that is; kept when the ray moves on, as the patient the player treats.
    Ref<Patient> patientDetected;
    Ref<DialogueManager> dialogueManager;

private:
    void OnNothing();
    void OnProblem(PatientProblem& part);
    /// False when the object has nothing to offer the player's hands as they are.
    static bool Offer(GameObject& object);
};

}  // namespace game
