// ResultTaps: a tap on the result, which the boards read in the frame that it comes in and no later: the touch area's,
// the quest board's own (a tap on it, or on its drop list, which a drag scrolls), and the back key while no window
// stands over the board.
#pragma once

#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"

namespace battle::result {

class ResultTaps final : public ScenePart {
 public:
  // Gives the touch area and the quest board their listeners.
  explicit ResultTaps(ResultScreen& screen);

  // The back key, before the boards.
  bool Update() override;
  // After the boards: the frame's tap has been read.
  bool Forget();

 private:
  void OnTouch();

  ResultScreen& screen_;
};

}  // namespace battle::result
