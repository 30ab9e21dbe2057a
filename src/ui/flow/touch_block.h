// TouchBlock: keeps touches from the screen and the menu bar while it lives; windows still take them.
#pragma once

#include "engine/base/ref.h"
#include "engine/base/routine.h"

class TouchMask;

// Blocks nest, and are independent of CanvasManager::SetEnableCmnTouchMask.
class [[nodiscard]] TouchBlock {
 public:
  TouchBlock();
  TouchBlock(const TouchBlock&) = delete;
  TouchBlock& operator=(const TouchBlock&) = delete;
  ~TouchBlock();

 private:
  Ref<TouchMask> mask_;
};

// Waits for a tap anywhere, or the back key. The tap reaches nothing below the server-error window.
Routine WaitForTap();
