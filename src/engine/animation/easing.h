// Easing: the curves along which a value travels from one key to the next.
#pragma once

#include "engine/base/enums.h"

namespace anim {

// kStep holds the old value until the end. kIn starts slowly, kOut ends slowly, and the back curves overshoot.
NAMED_ENUM(Ease, kLinear, kStep, kIn, kOut, kInOut, kBackIn, kBackOut, kElasticOut, kBounceOut);

// How far the value has come when the fraction `t` of the time has passed: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace anim
