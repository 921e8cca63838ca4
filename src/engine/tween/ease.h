// The curves along which a tween runs.
#pragma once

namespace bawl {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // Flickers between the start and the end, slow at both ends, and settles on the end.
  InOutFlash,
};
// clang-format on

// How far the Back curves swing beyond their ends; for InOutFlash, the number of flashes, rounded.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace bawl
