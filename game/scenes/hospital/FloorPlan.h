#pragma once

#include "engine/core/Math.h"

// The building in x and z. The treatment rooms line the back of the hall, on both sides of the patients' exit,
// so that nobody is more than five seconds' walk from it.
namespace game::plan {

inline const eng::Rect kHall{{-12, -6}, {12.4f, 9}};
inline const eng::Rect kExpansion{{-19, -3}, {-12, 5}};
inline const eng::Rect kPool{{12.4f, -4}, {20.4f, 4}};

inline constexpr float kRoomDoorWidth = 1.4f;

/// A treatment room, with its door in the hall's back wall.
struct Room {
    eng::Rect area;
    float doorX;
};

inline const Room kClinics[] = {{{{-12, -12}, {-7, -6}}, -8}, {{{-7, -12}, {-2, -6}}, -3}};
inline const Room kSurgery{{{2, -12}, {7.4f, -6}}, 2.95f};
inline const Room kPsychiatrist{{{7.4f, -12}, {12.4f, -6}}, 8.5f};

}  // namespace game::plan
