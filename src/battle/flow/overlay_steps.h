// The states of the overlays that pause the battle before its step: the menu, its retire question and its information
// window, the tutorial-skip question and the developer's window, in the game's values.
#pragma once

#include "engine/base/enums.h"

namespace battle {

// The battle menu: open from its button until a close is asked, which the overlays play; closed again after it.
NAMED_ENUM(MenuStep, Closing = -1, Closed = 0, Open = 1);
// The retire question: asked from the menu, then on screen until it is answered.
NAMED_ENUM(RetireStep, OnScreen = -1, None = 0, Asked = 1);
// The question whether to skip a battle tutorial: asked by its button, and once on screen Asked still when the battle
// was paused already, else AskedWhileRunning; its answer no, the battle paused before or not, or yes.
NAMED_ENUM(TutorialSkip, Yes = -11, NoWhileRunning = -2, NoWhilePaused = -1, None = 0, Asked = 1,
           AskedWhileRunning = 2);
// The developer's window, which play never opens.
NAMED_ENUM(DebugStep, Closed = 0, Open = 1);

// The phases of the menu's information window, whose open state counts up from 1.
inline constexpr int kInfoClosing = -1;
inline constexpr int kInfoClosed = 0;
inline constexpr int kInfoOpen = 1;

}  // namespace battle
