#pragma once

namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce };

/// The eased progress for `t` in 0..1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

}  // namespace eng
