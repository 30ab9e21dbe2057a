// PartStepper: walks a list of the hub's parts in every frame, as the hub's frame does, for the tests of a part without
// the scene. The test owns the list, declared after the parts, so that it goes first.
#pragma once

#include "core/scene/scene_part.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class PartStepper : public Component {
 public:
  static void Walk(const ScenePartList& frame) { Node::Create("PartStepper").Add<PartStepper>().frame_ = &frame; }
  void Update() override {
    if (frame_) frame_->Update();
  }

 private:
  const ScenePartList* frame_ = nullptr;
};
