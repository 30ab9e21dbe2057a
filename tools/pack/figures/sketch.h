// Sketch: flat, coloured triangles that are drawn one over another, and the strokes that make them.
#pragma once

#include <functional>

#include "tools/pack/figures/surface.h"

namespace figures {

class Sketch {
 public:
  // From a place across the stroke, -1 to 1.
  using Curve = std::function<Vec2(float)>;

  explicit Sketch(int detail) : detail_(detail) {}

  // What lies between two curves, from the colour of one to that of the other.
  void Band(const Curve& upper, const Curve& lower, Color above, Color below, int columns, int rows = 1);
  // Thickest in the middle, and pointed at both ends.
  void Line(const Curve& middle, float thickness, Color color, int columns);
  // Shaded from its top to its bottom.
  void Oval(Vec2 centre, Vec2 radius, Color top, Color bottom, int sides);
  // Fades from its centre to nothing.
  void Glow(Vec2 centre, Vec2 radius, Color color, int sides);
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);

  // Every point of what is drawn from now on goes through this, and gets this skin.
  std::function<Vec2(Vec2)> place = [](Vec2 point) { return point; };
  Skin skin;
  // The same strokes always give the same number of corners, in either winding.
  Surface surface;

 private:
  void Add(Vec2 point, Color color) { surface.push_back({Vec3(place(point), 0), kForward, color, skin}); }
  void Fan(Vec2 centre, Vec2 radius, int sides, const std::function<Color(Vec2)>& colorAt);

  int detail_;
};

}  // namespace figures
