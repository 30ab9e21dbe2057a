// The framework's operations on nodes, animators and cameras, beyond those that these have themselves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace anim {
class Animator;
}
namespace gfx {
class Camera;
}

namespace ORVFW::Common {

namespace TransformExtensions {

void ResetLocalTransform(Node& self);
void SetLocalTransform(Node& self, const Node& transform);
void SetLocalPositionX(Node& self, float x);
void SetLocalPositionY(Node& self, float y);
void SetLocalPositionZ(Node& self, float z);
void SetPositionX(Node& self, float x);
void SetPositionY(Node& self, float y);
void SetPositionZ(Node& self, float z);

}  // namespace TransformExtensions

namespace GameObjectExtensions {

// Begins below `rootPath` when that is an ancestor.
std::string GetHierarchyPath(const Node& self, const Ref<Node>& rootPath = nullptr);
// Empty for an index that no child has.
Ref<Node> GetChildGameObject(const Node& self, int index);
std::vector<std::string> GetNamesInChildren(const Node& self, bool recursively);
// Throws for a name that no layer has.
void SetLayer(Node& self, std::string_view layerName);
// Each parent before its children. The action may change the tree.
void DoActionRecrusively(Node& node, const std::function<void(Node&)>& action);

}  // namespace GameObjectExtensions

namespace AnimationExtensions {

std::vector<std::string> GetClipNames(anim::Animator& self);
// The first enabled state of the greatest weight; empty when none has any.
std::string GetPlayingName(anim::Animator& self);
bool HasClip(anim::Animator& self, std::string_view animationName);

}  // namespace AnimationExtensions

// A name that no layer has is neither set nor seen.
namespace CameraExtensions {

void SetCullingMask(gfx::Camera& self, std::string_view layerName, bool enable);
bool IsCullingMaskEnable(const gfx::Camera& self, std::string_view layerName);

}  // namespace CameraExtensions
}  // namespace ORVFW::Common
