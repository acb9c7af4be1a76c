#pragma once

#include "tests/support/HospitalTest.h"

namespace game {

/// A competent player, who knows every chore and cure and does them through input alone.
class ScriptedPlayer : public HospitalTest {
protected:
    /// Waits for something, closing any level-up report meanwhile.
    void Until(const std::function<bool()>& condition);

    /// Registers whoever is queued, for as long as there is a place for them.
    void WorkTheRegister();
    /// A patient who is in a room or on the way to one.
    static Ref<Patient> NextToTreat();
    /// Uses whichever button the treatment offers until the patient is done.
    void Treat(const Ref<Patient>& patient);
};

}  // namespace game
