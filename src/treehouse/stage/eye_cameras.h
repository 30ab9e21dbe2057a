// EyeCameras: the stereo view's two cameras, "CamL" on the left half of the screen and "CamR" on the right, either
// side of the view camera. The stereo view shows while the view camera is hidden.
#pragma once

#include "engine/base/ref.h"

class Node;

namespace gfx {
class Camera;
}

namespace treehouse {

struct EyeCameras {
  // Once for the life of the scene: both take the view camera's settings and stand beside it under the field, hidden.
  void Build(gfx::Camera& camera, Node& field);
  bool Stereo() const;
  // The eyes instead of the view camera, or the other way round.
  void Show(bool stereo) const;
  // Both eyes `space` to the view camera's left and right, with its turn and field of view.
  void Follow(float space, float fieldOfView) const;

  Ref<gfx::Camera> main, left, right;
};

}  // namespace treehouse
