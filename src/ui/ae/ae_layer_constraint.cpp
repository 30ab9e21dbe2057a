/*
 * Makes a node follow one layer of an AEImage, and can switch off that layer's own picture
 * meanwhile. UpdateMatrix binds when needed, samples the layer's transform, and applies it through
 * the locks that are set. The bound layer is a raw pointer into the image's copy of the clip, so a
 * changed CompositionVersion makes it stale and forces a new Bind.
 */
#include "ui/ae/ae_layer_constraint.h"

#include "engine/ui/canvas_group.h"

namespace AEAuth3 {

REGISTER_COMPONENT(AELayerConstraint);

namespace {

// Through the nearest common ancestor, so that it holds while a window that pops open is scaled to nothing.
Mat4 Between(const Node& from, const Node* to) {
  const auto upTo = [](const Node* node, const Node* ancestor) {
    Mat4 matrix;
    for (; node != ancestor; node = node->RawParent()) {
      matrix = ComposeMatrix(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * matrix;
    }
    return matrix;
  };
  const Node* common = to;
  while (common && !from.IsWithin(*common)) common = common->RawParent();
  const Mat4 down = upTo(to, common);
  // A zero scale below the common ancestor leaves nothing to invert, and the identity stands in.
  return glm::determinant(down) == 0 ? Mat4() : glm::inverse(down) * upTo(&from, common);
}

}  // namespace

void AELayerConstraint::UpdateMatrix() {
  if (!IsBound() || player != boundPlayer_ || layerName != boundName_) Bind();
  if (!layer_) return;
  SetLayerHide(layerHide);
  Sample();
  Apply();
}

void AELayerConstraint::SetLayerHide(bool hide) {
  // The flag below is toggled, not set, so a layer already in the wanted state must be turned away
  // here.
  if (!IsBound() || !layer_ || hide == !(layer_->layerFlags & LayerFlag::VideoActive)) return;
  layer_->layerFlags ^= LayerFlag::VideoActive;
  boundPlayer_->SetVerticesDirty();
}

void AELayerConstraint::Bind() {
  // Restores the old layer's flag before the binding is overwritten. If the compositions were
  // replaced, IsBound() fails and the stale pointer is not touched.
  SetLayerHide(initiallyHidden_);
  boundPlayer_ = player;
  boundName_ = layerName;
  boundVersion_ = player ? player->CompositionVersion() : 0;
  layer_ = player ? player->GetLayer(layerName) : nullptr;
  initiallyHidden_ = layer_ && !(layer_->layerFlags & LayerFlag::VideoActive);
  sampledTick_.reset();
}

void AELayerConstraint::Sample() {
  const LayerTransform* instance = player->GetLayerTransform(layer_);
  if (std::exchange(sampledTick_, player->updateTick()) == player->updateTick()) return;
  visible_ = instance && instance->active;
  // The last placement is kept, so a layer that vanishes leaves the node where it was.
  if (!visible_) return;
  color_ = player->GetColor().WithAlpha(player->GetColor().a * instance->opacity);
  Mat4 matrix = Between(player->GetNode(), GetNode().RawParent()) * instance->matrix;
  // A composition's y runs down.
  matrix[1] = -matrix[1];
  placement_ = Util::MatrixDecompose(matrix);
}

void AELayerConstraint::Apply() {
  Node& node = GetNode();
  auto* graphic = node.Peek<ui::Graphic>();
  if (placement_) {
    const auto& [scale, rotation, position] = *placement_;
    if (lockScale && node.LocalScale() != scale) node.SetLocalScale(scale);
    if (lockRotation && node.LocalRotation() != rotation) node.SetLocalRotation(rotation);
    if (lockPosition && node.LocalPosition() != position) node.SetLocalPosition(position);
    if (lockColor && graphic) graphic->SetColor(color_);
    if (auto* group = lockColor ? node.Peek<ui::CanvasGroup>() : nullptr) group->alpha = color_.a;
  }
  if (!lockVisibility) return;
  if (graphic) graphic->SetEnabled(visible_);
  for (int i = node.ChildCount() - 1; i >= 0; --i) node.Child(i).SetActive(visible_);
}

}  // namespace AEAuth3
