// Image: shows a sprite, or a plain rectangle without one.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace ui {

class Image : public Graphic {
 public:
  // A sliced image keeps the size of its sprite's border; a sprite without one just stretches.
  MEMBER_ENUM(Type, kSliced, kSimple);
  // The side from which `fill` grows. The radial ones start at the top.
  MEMBER_ENUM(FillFrom, kLeft, kRight, kBottom, kTop, kClockwise, kCounterClockwise);

  const Shared<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(const Shared<Sprite>& sprite) { ChangeSize(sprite_, sprite); }
  void SetType(Type type) { ChangeSize(type_, type); }
  // The share of the image that shows, from 0 to 1.
  float Fill() const { return fill_; }
  void SetFill(float fill) { Change(fill_, Clamp01(fill)); }
  void SetFillFrom(FillFrom from) { Change(fillFrom_, from); }

  float PreferredSize(Axis axis) override;
  void SetNativeSize() override;
  Slices MaskShape() override;

  DERIVED_FIELDS(Graphic, sprite_, type_, fill_, fillFrom_, keepAspect_, borderScale_);

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  bool IsSliced() const;
  Slices Slice();
  // The part of `rect` that a straight fill shows.
  Rect Filled(Rect rect) const;

  Shared<Sprite> sprite_;
  Type type_ = Type::kSliced;
  float fill_ = 1;
  FillFrom fillFrom_ = FillFrom::kLeft;
  float borderScale_ = 1;
  bool keepAspect_ = false;
};

}  // namespace ui
