// Face: the eyes, brows, mouth and blush of a figure, drawn flat for any expression and laid on its head.
#pragma once

#include "tools/pack/figures/expression.h"
#include "tools/pack/figures/palette.h"
#include "tools/pack/figures/skeleton.h"
#include "tools/pack/figures/sketch.h"

namespace figures {

class Face {
 public:
  Face(const Yaml& style, const Palette& palette, const Skeleton& skeleton, Surface head, int detail);

  // Has the same triangles for every expression, so that two of them make a blend shape. Later ones cover earlier ones.
  Surface Features(const Expression& expression) const;
  Surface Blush() const;
  // White, for the client to tint. The side is 1 for her right and -1 for her left.
  Surface EyeGlow(float side) const;

 private:
  void DrawEye(Sketch& sketch, const Expression& expression, float side) const;
  void DrawBrow(Sketch& sketch, const Expression& expression, float side) const;
  void DrawMouth(Sketch& sketch, const Expression& expression) const;
  // From a point about the middle of an eye, with x toward the temple.
  Vec2 FromEye(Vec2 point, float side) const;
  Sketch NewSketch() const;
  Surface OnHead(Surface flat) const;
  Color ColorOf(std::string_view name) const { return palette_.Get(name, style_); }

  const Yaml& style_;
  Palette palette_;
  const Skeleton& skeleton_;
  Surface head_;
  int detail_;
  // The height of the eyes, and how far each is from the middle; 0 makes one eye.
  float height_;
  float spacing_;
  float size_;
  // How much higher the outer corner of an eye is, and how far the lid is raised.
  float tilt_;
  float open_;
  // How far the mouth is below the eyes, and how much it curls like a cat's.
  float mouth_;
  float curl_;
  // Eyes that are lamps in dark sockets, without lashes.
  bool lamps_;
};

}  // namespace figures
