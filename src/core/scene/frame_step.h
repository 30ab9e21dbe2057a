// FrameStep: a step of the frame that belongs to a part but runs at another place of the frame's order than the part's
// Update, so that the part need not be split for it.
#pragma once

#include "core/scene/scene_part.h"
#include "engine/base/callback.h"

class FrameStep final : public ScenePart {
 public:
  // `step` answers as Update does: false ends the frame.
  explicit FrameStep(Callback<bool()> step) : step_(std::move(step)) {}
  bool Update() override { return step_(); }

 private:
  Callback<bool()> step_;
};
