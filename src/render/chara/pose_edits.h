// PoseEdits: remembers the bones that are moved after the animation, and takes that back before the next.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"

// A clip writes only the bones that it keys, and only until it ends; on any other, the edits would pile up.
class PoseEdits {
 public:
  Node& Edit(Node& bone) {
    before_.push_back({bone, bone.LocalPosition(), bone.LocalRotation()});
    return bone;
  }

  void Undo() {
    for (; !before_.empty(); before_.pop_back()) {
      const Pose& pose = before_.back();
      pose.bone->SetLocalPosition(pose.position);
      pose.bone->SetLocalRotation(pose.rotation);
    }
  }

 private:
  struct Pose {
    Ref<Node> bone;
    Vec3 position;
    Quat rotation;
  };

  std::vector<Pose> before_;
};

// Along the chord, by the shorter way.
inline Quat LerpRotation(Quat from, Quat to, float t) {
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

// Takes a frame off the time left, and gives the share of the last frame's pose that stays.
inline float RunDown(float& secondsLeft, float frameSeconds) {
  if (secondsLeft <= 0) return 0;
  const float before = std::exchange(secondsLeft, secondsLeft - frameSeconds);
  return Clamp01(secondsLeft / before);
}
