#pragma once

#include "game/Common.h"

namespace game {

/// The first play-through's step counter. The steps have no guidance to show yet.
class TutorialManager final : public Component {
public:
    static inline Ref<TutorialManager> instance;

    TutorialManager() { RegisterInvokable("Continue", &TutorialManager::Continue); }

    /// Whether the tutorial is running and waits at that step.
    static bool IsAt(int wantedStep);
    void Continue() { ++step; }
    void WaitAndContinue(float wait) { Invoke("Continue", wait); }
    void ItemTrashed();
    /// Begins the clinic phase.
    void LookAtPatient();
    /// Ends the tutorial, if it is in the clinic phase.
    void PatientTutorialComplete();
    void LicenseTutorial() { ++LicenceStep; }

    void Awake() override { instance = this; }

    int step = -1;
    int LicenceStep = 0;
    int trashCounter = 0;
    int CleanCounter = 0;
    bool BlockCounter = false;
    /// The clinic phase: 0 not begun, 1 running, 2 finished.
    int tut = 0;
};

}  // namespace game
