// PicnicPart: one share of the picnic scene. The scene walks its parts in the order of its frame's steps; beside the
// hooks of every scene part, a picnic part has the late frame step, which runs after the frame's animation (the plays
// pin their held props to the characters' bones there).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/scene/scene_part.h"
#include "engine/base/callback.h"

namespace picnic {

class PicnicPart : public ScenePart {
 public:
  virtual void LateUpdate() {}
};

// A step of the frame that belongs to a part but runs at another place of the frame's order than the part's Update.
class FrameStep final : public PicnicPart {
 public:
  explicit FrameStep(Callback<bool()> step) : step_(std::move(step)) {}
  bool Update() override { return step_(); }

 private:
  Callback<bool()> step_;
};

// The late steps of the parts, in the order of the frame.
class LatePartList {
 public:
  LatePartList(std::initializer_list<PicnicPart*> parts) : parts_(parts) {}
  void LateUpdate() const {
    for (PicnicPart* part : parts_) part->LateUpdate();
  }

 private:
  std::vector<PicnicPart*> parts_;
};

}  // namespace picnic
