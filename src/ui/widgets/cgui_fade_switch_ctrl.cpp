/*
 * Shows one of several contents by the clock and fades between them. Update derives both the
 * content number and the place within the turn from real time. After SetPatternNum or OnEnable it
 * reports the content at once and leaves the opacity for the next frame.
 */
#include "ui/widgets/cgui_fade_switch_ctrl.h"

#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/ui/canvas_group.h"

REGISTER_COMPONENT(CguiFadeSwitchCtrl);

namespace {

// The share of a turn at which nothing is visible, and the share that each of the two fades takes.
constexpr float kSwitchPhase = 0.75F;
constexpr float kFadeShare = 0.25F;

}  // namespace

void CguiFadeSwitchCtrl::SetPatternNum(int count) {
  _patternNum = count;
  _validate = true;
}

void CguiFadeSwitchCtrl::OnEnable() {
  _validate = true;
  Update();
}

void CguiFadeSwitchCtrl::Update() {
  // With the default 1.5-second turn and three contents, 7.2 seconds give 4.8 turns: index 1,
  // phase 0.8.
  const double turns = FrameTime::Real() / (_DispDuration + _MoveDuration);
  const int index = TruncateToInt(std::fmod(turns, std::max(_patternNum, 1)));
  const auto phase = static_cast<float>(turns - std::floor(turns));
  if (std::exchange(_validate, false)) {
    if (_patternNum >= 1) onChangeInfo(index, GetNode());
    return;
  }

  float& alpha = GetNode().GetOrAdd<ui::CanvasGroup>().alpha;
  // Phase 0.5 gives 1, 0.625 gives 0.5, 0.75 gives 0, and 0.875 gives 0.5 again.
  alpha = _patternNum <= 1 ? 1 : Clamp01(std::abs(phase - kSwitchPhase) / kFadeShare);
  if (_patternNum > 1 && std::exchange(_oldTime, phase) < kSwitchPhase && phase >= kSwitchPhase) {
    alpha = 0;
    onChangeInfo(index, GetNode());
  }
}
