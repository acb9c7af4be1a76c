#pragma once

#include "game/Common.h"

namespace game {

/// How a problem shows, and what the patient says about it.
struct ProblemData {
    PatientBodyParts bodyParts = PatientBodyParts::None;
    Item itemToShow = Item::None;
    MedicalProblems problem = MedicalProblems::Fever;
    std::string problemText;
    std::vector<ClipPtr> maleAudio, femaleAudio;
};

struct Problem {
    RoomType room = RoomType::Clinic;
    std::shared_ptr<const ProblemData> problemData;
};

struct ProblemsPool {
    std::vector<Problem> problems;
};

/// One entry of the catalogue.
struct ProblemsData {
    RoomType patientRoom;
    std::shared_ptr<const ProblemsPool> problemsPool;
};

}  // namespace game
