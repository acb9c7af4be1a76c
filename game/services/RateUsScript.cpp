/*
 * Runs the rating panel: Open resets it, FillStar shows the choice and closes it a second later,
 * and CloseRateUs closes it at once.
 */
#include "game/services/RateUsScript.h"

#include "engine/platform/Services.h"

namespace game {
namespace {

void AskForReview() {
    StoreReview::Get().RequestReviewFlow([](const StoreReview::Info& info) {
        if (info.errorCode != 0) return Log::Warning("the review request failed with code {}", info.errorCode);
        StoreReview::Get().LaunchReviewFlow(info);
    });
}

}  // namespace

void RateUsScript::Open() {
    // A close still pending from an earlier tap would otherwise hide the reopened panel.
    CancelInvoke("NoThanks");
    for (GameObject* filled : star) Hide(filled);
    Show(rateUs);
}

void RateUsScript::FillStar(int no) {
    ShowStarsUpTo(no);
    // Stars count from 0, so 3 is the fourth.
    if (no > 2) AskForReview();
    Invoke("NoThanks", 1);
}

void RateUsScript::CloseRateUs(int stars) {
    ShowStarsUpTo(stars);
    NoThanks();
}

void RateUsScript::ShowStarsUpTo(int last) {
    for (int i = 0; i <= last && i < std::ssize(star); ++i) Show(star[i]);
}

}  // namespace game
