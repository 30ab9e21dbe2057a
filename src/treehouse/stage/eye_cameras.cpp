/*
 * Builds two half-screen copies of the view camera and switches between them and the original.
 * Build must come first; until then Show and Follow do nothing and Stereo is false. The view
 * camera keeps leading the eyes while it is hidden, as Follow reads its node.
 */
#include "treehouse/stage/eye_cameras.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "render/camera/field_alpha.h"
#include "render/camera/field_camera_scaler.h"

namespace treehouse {

namespace {

// Each eye has half of the designed frame.
constexpr Rect kLeftHalf{0, 0, 0.5F, 1};
constexpr Rect kRightHalf{0.5F, 0, 0.5F, 1};

// Creates one eye under the field, on the view camera's layer, and leaves it inactive until Show
// turns it on.
Ref<gfx::Camera> EyeOf(gfx::Camera& camera, Node& field, std::string name, Rect half, int sibling) {
  Node& node = Node::Create(std::move(name), field);
  node.SetSiblingIndex(sibling);
  node.SetLayer(camera.GetNode().Layer());
  gfx::Camera& eye = node.Add<gfx::Camera>();
  eye.CopyFrom(camera);
  // The fading pieces and characters show through it as through the view camera.
  node.Add<FieldAlpha>();
  node.Add<FieldCameraScaler>().SetRect(half);
  node.SetActive(false);
  return eye;
}

}  // namespace

void EyeCameras::Build(gfx::Camera& camera, Node& field) {
  main = camera;
  const int sibling = camera.GetNode().SiblingIndex();
  left = EyeOf(camera, field, "CamL", kLeftHalf, sibling + 1);
  right = EyeOf(camera, field, "CamR", kRightHalf, sibling + 2);
}

// Read from the view camera's own active state, so there is no separate flag to keep in step.
bool EyeCameras::Stereo() const { return main && !main->GetNode().IsActive(); }

void EyeCameras::Show(bool stereo) const {
  if (!main) return;
  main->GetNode().SetActive(!stereo);
  right->GetNode().SetActive(stereo);
  left->GetNode().SetActive(stereo);
}

void EyeCameras::Follow(float space, float fieldOfView) const {
  if (!main) return;
  const Node& camera = main->GetNode();
  for (const auto& [eye, side] : {std::pair{left, -space}, std::pair{right, space}}) {
    Node& node = eye->GetNode();
    // The offset is in the camera's local space, so the eyes stay beside it however it turns. A
    // space of 0.05 puts them at -0.05 and 0.05 along its x axis.
    node.SetPosition(camera.TransformPoint({side, 0, 0}));
    node.SetRotation(camera.Rotation());
    node.Require<FieldCameraScaler>().SetFieldOfView(fieldOfView);
  }
}

}  // namespace treehouse
