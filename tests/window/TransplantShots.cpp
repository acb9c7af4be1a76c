/*
 * Photographs a heart transplant layer by layer, driven by a table with one row for each picture.
 * One patient serves all the rows, so they must stay in the order of the operation.
 */
#include "game/treatments/TransplantSurgery.h"
#include "tests/support/Theatre.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

using enum TransplantSurgery::Step;

struct TransplantShots : Theatre, Screen {};

TEST_F(TransplantShots, EveryLayer) {
    Admit("HeartTransplant.Body.Nora");
    const struct {
        int step;
        const char *name, *held;
        float seconds;
    } shots[] = {{kCutSkin, "chest-0-marked", nullptr, 1.5f},
                 {kCutSkin, "chest-1-skin", "knifeButton", 1.5f},
                 {kCutMuscle, "chest-2-muscle", "knifeButton", 1.1f},
                 {kSawRibs, "chest-3-ribs", "boneSawButtonTransplant", 0.5f},
                 {kHeartOut, "chest-4-open", nullptr, 1.6f},
                 {kHeartIn, "chest-5-heart-out", nullptr, 2},
                 {kClose, "chest-6-heart-in", nullptr, 2.5f},
                 {kStitch, "chest-7-closing", nullptr, 0.45f},
                 {kStitch, "chest-8-stitching", "StitchHeart", 2.55f}};
    for (const auto& shot : shots) {
        TransplantUpTo(shot.step);
        // Rows without a button only wait. The others press it once it is visible and release it
        // after the shot, so "chest-1-skin" is taken 1.5 seconds into the cut, still at the step
        // of "chest-0-marked".
        if (shot.held) {
            Until([&] { return Visible(shot.held); });
            Press(shot.held);
        }
        Wait(shot.seconds);
        Shoot(shot.name);
        if (shot.held) Release();
    }
}

}  // namespace
}  // namespace game
