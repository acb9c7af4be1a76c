#pragma once

#include "game/treatments/MedicalProcedure.h"

namespace game {

/// A procedure with no work in it: it never advances and never cures.
class OrthopadicIssues final : public MedicalProcedure {
public:
    void ExecuteStep() override {}
};

}  // namespace game
