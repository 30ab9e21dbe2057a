// Which character a tap on the room touches: a box from the feet to above the head, projected by the room's camera.
#pragma once

#include "engine/base/geometry.h"

namespace gfx {
class Camera;
}
class CharaModelHandle;

namespace CharaPicking {

// Where the model stands and where its head is, in the world.
struct Figure {
  Vec3 position;
  Vec3 head;
  float alpha = 1;
};

// On a hit: the tap's offset from the feet in world units (x sideways, y up), and in z the distance from the camera.
// A miss gives z = -1.
Vec3 Check(const gfx::Camera& camera, const Figure& figure, Vec2 tap);
Vec3 CheckChara(const gfx::Camera& camera, const CharaModelHandle& model, Vec2 tap);

// The model stands far enough before the camera to be spoken to.
bool IsViewChara(const gfx::Camera& camera, const CharaModelHandle& model);

}  // namespace CharaPicking
