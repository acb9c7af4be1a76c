/*
 * Starts and stops the club, and while it runs blends the material's colour from three channels.
 * Each channel either rises or falls, and Update steps them in the order red, green, blue.
 */
#include "game/patients/ClubHandler.h"

namespace game {
namespace {

const Color kLightsOff{0.5f, 0.5f, 0.5f, 1};

void Dance(const std::vector<Ref<Animator>>& dancers, const char* dance) {
    for (Animator* dancer : dancers) {
        dancer->SetBool(dance, true);
        dancer->SetFloat("Blend", static_cast<float>(Random::Range(0, 2)));
    }
}

/// One frame of a colour channel, which hands the rising on to the next one when it is full.
void Cycle(float& channel, bool& rising, bool& nextRising, float step) {
    if (rising) channel = std::min(channel + step, 1.f);
    // Exactly one flag starts out true and the swap only moves it, so one channel rises at a time.
    // A full green hands over to blue and begins to fall in the same frame.
    if (rising && channel == 1) std::swap(rising, nextRising);
    if (!rising && channel > 0) channel -= step;
}

}  // namespace

void ClubHandler::Awake() {
    instance = this;
    mat->color = kLightsOff;
}

void ClubHandler::Update() {
    if (!isNight) return;
    const float step = colorChangeSpeed * Time::deltaTime();
    Cycle(r, increasingR, increasingG, step);
    Cycle(g, increasingG, increasingB, step);
    Cycle(b, increasingB, increasingR, step);
    mat->color = {r, g, b, 1};
}

void ClubHandler::StartClub() {
    isNight = true;
    Show(DancingNPCs);
    Dance(MaleDancerNPC, "DanceM");
    Dance(FemaleDancerNPC, "DanceF");
    // Restarts the colour at red; the rising flags carry over from the previous run.
    r = 1;
    g = b = 0;
}

void ClubHandler::CloseClub() {
    isNight = false;
    Hide(DancingNPCs);
    mat->color = kLightsOff;
}

}  // namespace game
