// MeshRenderer: draws a mesh or a built-in shape at its node, outlined where the material has an _Outline.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

namespace gfx {

// Without a material it is toon-shaded in its `color`.
class MeshRenderer : public Renderer {
 public:
  // The mesh if there is one, or else that of the shape.
  const Shared<Mesh>& ShownMesh() const { return mesh ? mesh : MeshOfShape(shape); }

  Bounds WorldBounds() override;
  void Draw(const View& view, int part) override;
  std::optional<std::size_t> Look(int part) override;
  std::optional<std::size_t> StillLook(int part) override;

  Shared<Mesh> mesh;
  Shape shape = Shape::kNone;
  DERIVED_FIELDS(Renderer, mesh, shape);

 protected:
  struct Geometry {
    TriangleBuffer& buffer;
    Mat4 toWorld;
  };
  // While drawing.
  virtual Geometry PrepareGeometry();

  int PartCount() override;
  Shared<Material> DefaultMaterial() override;
  bool HasHardEdges() const override { return true; }
};

}  // namespace gfx
