// The guide's holes in its dark mask, which the character scene's guided steps share: the mask over everything, a
// hole over the control to press (which alone takes the touch) with the pointer on it, and none.
#pragma once

#include "engine/scene/node.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace chara_edit::guide {

inline constexpr int kHighlight = 0;
inline constexpr int kSecondHole = 1;

inline TutorialMaskCtrl& Mask() { return CanvasManager::HdlTutorialMaskCtrl(); }

inline void Cover() {
  TutorialMaskCtrl& mask = Mask();
  mask.SetEnable(true);
  mask.SetBlackMask(true);
  mask.SetFrame(kHighlight, false);
  mask.SetFrame(kSecondHole, false);
}

inline void ClearHighlights() {
  Mask().SetFrame(kHighlight, false);
  Mask().SetFrame(kSecondHole, false);
  Mask().SetStickCursor(false);
}

// A hole over the control, which takes the touch, and the pointer on it.
inline void PointAt(const Ref<Node>& target, float scaleX = 1, float scaleY = 1, float pointerScale = 1) {
  if (!target) return;
  Mask().SetFrame(kHighlight, *target, true, scaleX, scaleY);
  Mask().SetFrame(kSecondHole, false);
  Mask().SetStickCursor(*target, pointerScale);
}

}  // namespace chara_edit::guide
