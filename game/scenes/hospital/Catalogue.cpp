/*
 * Loads the medical data into the patient manager: problems grouped into one pool per entry with
 * its room, and recipes listing the treatment steps for a problem. Names in the JSON are parsed
 * into enumeration members, so the two must agree.
 */
#include "engine/platform/Assets.h"
#include "game/scenes/hospital/Builders.h"

namespace game {
namespace {

Problem ReadProblem(RoomType room, const nlohmann::json& entry) {
    ProblemData data;
    data.bodyParts = Member<PatientBodyParts>(entry, "bodyPart");
    // The item is optional and falls back to "None", while "bodyPart" and "problem" must be
    // present, as `at` throws on a missing key.
    data.itemToShow = Parse<Item>(entry.value("item", "None"));
    data.problem = Member<MedicalProblems>(entry, "problem");
    // A problem without text keeps its text and both voice lists empty.
    if (entry.contains("text")) {
        data.problemText = entry.at("text");
        data.maleAudio = LoadLines("male", {data.problemText});
        data.femaleAudio = LoadLines("female", {data.problemText});
    }
    return {room, std::make_shared<ProblemData>(std::move(data))};
}

}  // namespace

void BuildCatalogue(Hospital& hospital) {
    for (const auto& entry : Assets::LoadJson("problems.json")) {
        const auto room = Member<RoomType>(entry, "room");
        const auto pool = std::make_shared<ProblemsPool>();
        for (const auto& problem : entry.at("problems")) pool->problems.push_back(ReadProblem(room, problem));
        hospital.patients.problems.push_back({room, pool});
    }
    for (const auto& entry : Assets::LoadJson("recipes.json")) {
        // The reference serves to fill in the steps at once, before the next iteration adds
        // another recipe and may move this one.
        auto& recipe = hospital.patients.allMedicalProcedures.emplace_back(Member<MedicalProblems>(entry, "problem"));
        for (const auto& step : entry.at("steps"))
            recipe.steps.push_back({Member<Procedure>(step, "procedure"), Member<PatientBodyParts>(step, "bodyPart"),
                                    step.at("hold").get<float>()});
    }
}

}  // namespace game
