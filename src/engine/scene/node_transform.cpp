#include "engine/scene/node.h"

void Node::SetLocalPosition(Vec3 position) {
  if (position == position_) return;
  position_ = position;
  if (rect_) rect_->FollowPosition();
  MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == rotation_) return;
  rotation_ = glm::normalize(rotation);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  MarkMoved();
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = Normalized(target - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec3 unrotated = glm::conjugate(rotation_) * (inParent - position_);
  return glm::mix(unrotated / scale_, Vec3(0), glm::equal(scale_, Vec3(0)));
}

RectTransform& Node::GetRect() {
  if (!rect_) FailMissing("rectangle");
  return *rect_;
}

RectTransform& Node::AddRect() {
  if (!rect_) {
    rect_.emplace(RectTransform(*this, {}));
    rect_->FollowPosition();
    rect_->Refresh();
  }
  return *rect_;
}

// A node that has moved has only descendants that have moved too, so the walk stops at one.
void Node::MarkMoved() {
  if (std::exchange(moved_, true)) return;
  for (Node* child : children_) child->MarkMoved();
}

void Node::ComputeWorldMatrix() const {
  const bool onlyShifted = rotation_ == Quat() && scale_ == Vec3(1);
  if (parent_ && onlyShifted) {
    world_ = parent_->WorldMatrix();
    world_[3] = world_ * Vec4(position_, 1);
  } else {
    const Mat4 local = ComposeMatrix(position_, rotation_, scale_);
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
  }
  moved_ = false;
}
