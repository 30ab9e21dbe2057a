/*
 * Adds small operations to nodes, animators and cameras: setting transforms whole or by one axis,
 * walking children, asking which clip leads, and switching layers in a camera's mask. The
 * functions keep no state of their own and work on the object passed in. The setters for one axis
 * read the whole vector, replace one component through With and write it back, so the other two
 * stay as they were.
 */
#include "core/util/node_extensions.h"

#include "engine/animation/animator.h"
#include "engine/base/collections.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"

namespace ORVFW::Common {
namespace {

// Works on its own copy of the vector; axis 0, 1 and 2 are x, y and z.
Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

namespace TransformExtensions {

void ResetLocalTransform(Node& self) {
  self.SetLocalPosition({});
  self.SetLocalRotation(Quat());
  self.SetLocalScale(Vec3(1));
}

// Copies the values relative to the parent, so under different parents the two nodes can still
// differ in world space.
void SetLocalTransform(Node& self, const Node& transform) {
  self.SetLocalPosition(transform.LocalPosition());
  self.SetLocalScale(transform.LocalScale());
  self.SetLocalRotation(transform.LocalRotation());
}

void SetLocalPositionX(Node& self, float x) { self.SetLocalPosition(With(self.LocalPosition(), 0, x)); }
void SetLocalPositionY(Node& self, float y) { self.SetLocalPosition(With(self.LocalPosition(), 1, y)); }
void SetLocalPositionZ(Node& self, float z) { self.SetLocalPosition(With(self.LocalPosition(), 2, z)); }
void SetPositionX(Node& self, float x) { self.SetPosition(With(self.Position(), 0, x)); }
void SetPositionY(Node& self, float y) { self.SetPosition(With(self.Position(), 1, y)); }
void SetPositionZ(Node& self, float z) { self.SetPosition(With(self.Position(), 2, z)); }

}  // namespace TransformExtensions

namespace GameObjectExtensions {

std::string GetHierarchyPath(const Node& self, const Ref<Node>& rootPath) {
  const bool below = rootPath && rootPath.Get() != &self && self.IsWithin(*rootPath);
  // The 1 skips the separator: under a root at A/B, the node A/B/C/D gives C/D. Without a root,
  // for the root itself or for a node outside it, the full path comes back.
  return self.Path().substr(below ? rootPath->Path().size() + 1 : 0);
}

Ref<Node> GetChildGameObject(const Node& self, int index) {
  return HasIndex(self.RawChildren(), index) ? &self.Child(index) : nullptr;
}

std::vector<std::string> GetNamesInChildren(const Node& self, bool recursively) {
  std::vector<std::string> names;
  for (const Ref<Node>& child : self.Children()) {
    names.push_back(child->Name());
    // Each child is followed at once by its own descendants: children A, holding A1, and B give A,
    // A1, B.
    if (recursively) Append(names, GetNamesInChildren(*child, true));
  }
  return names;
}

void SetLayer(Node& self, std::string_view layerName) {
  const int layer = Layers::Find(layerName);
  // Checked before the node is touched, since a negative number is no layer.
  if (layer < 0) Fail("there is no layer {}", layerName);
  self.SetLayer(layer);
}

void DoActionRecrusively(Node& node, const std::function<void(Node&)>& action) {
  for (const Ref<Node>& each : node.Subtree()) {
    // Each reference is tested right before its call, so one that is empty by then is passed over.
    // An empty action makes the walk do nothing.
    if (each && action) action(*each);
  }
}

}  // namespace GameObjectExtensions

namespace AnimationExtensions {

std::vector<std::string> GetClipNames(anim::Animator& self) { return Select(self.States(), &anim::ClipState::Name); }

std::string GetPlayingName(anim::Animator& self) {
  std::string name;
  float greatest = 0;
  for (const Ref<anim::ClipState>& state : self.States()) {
    // Only a strictly greater weight replaces the name, so of weights 0.3, 0.7 and 0.7 the second
    // wins. States that are disabled or have weight 0 don't count, and with no others the name
    // stays empty.
    if (!state->enabled || state->weight <= greatest) continue;
    name = state->Name();
    greatest = state->weight;
  }
  return name;
}

bool HasClip(anim::Animator& self, std::string_view animationName) {
  return static_cast<bool>(self.FindState(animationName));
}

}  // namespace AnimationExtensions

namespace CameraExtensions {

void SetCullingMask(gfx::Camera& self, std::string_view layerName, bool enable) {
  const LayerMask bit = MaskOfLayer(Layers::Find(layerName));
  // Changes this layer's bit alone: mask 0101 with bit 0010 becomes 0111 when enabled, and 0101
  // again when disabled.
  self.SetCullingMask(enable ? self.CullingMask() | bit : self.CullingMask() & ~bit);
}

bool IsCullingMaskEnable(const gfx::Camera& self, std::string_view layerName) {
  return (self.CullingMask() & MaskOfLayer(Layers::Find(layerName))) != 0;
}

}  // namespace CameraExtensions
}  // namespace ORVFW::Common
