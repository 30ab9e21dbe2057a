#include "engine/render/mesh_renderer.h"

#include "engine/base/collections.h"
#include "engine/scene/node.h"

namespace gfx {
namespace {

Cull Opposite(Cull cull) { return cull == Cull::kNone ? cull : cull == Cull::kBack ? Cull::kFront : Cull::kBack; }

}  // namespace

REGISTER_COMPONENT(MeshRenderer);

Bounds MeshRenderer::WorldBounds() { return ShownMesh()->LocalBounds().Transformed(GetNode().WorldMatrix()); }

void MeshRenderer::Draw(const View& view, int part) {
  const Material& material = MaterialOfPart(part);
  const MeshPart range = ShownMesh()->Data().parts.at(part);
  const Primitive primitive = ShownMesh()->Data().primitive;
  const Geometry geometry = PrepareGeometry();
  const bool mirrored = glm::determinant(glm::mat3(GetNode().WorldMatrix())) < 0;
  const auto drawWith = [&](DrawState state) {
    if (mirrored) state.cull = Opposite(state.cull);
    SetDrawState(state);
    geometry.buffer.Draw(range.firstIndex, range.indexCount, primitive);
  };

  Use(material, view, geometry.toWorld);
  if (view.replacement) return drawWith(view.replacement->State());

  DrawState state = material.State();
  const bool solid = state.blend == Blend::kOpaque;
  if (IsFading(material)) {
    // Its depth goes first, so that it fades as one surface and does not show its own insides.
    drawWith({.cull = state.cull, .depthTest = state.depthTest, .colorWrite = false});
    state.blend = Blend::kAlpha;
  }
  drawWith(state);

  // The outline is the inside of a slightly larger hull, so it needs a closed, solid surface in front of it.
  if (primitive == Primitive::kTriangles && solid && state.cull == Cull::kBack && material.GetFloat("_Outline") > 0) {
    Use(material, view, geometry.toWorld, "OUTLINE");
    state.cull = Cull::kFront;
    drawWith(state);
  }
}

MeshRenderer::Geometry MeshRenderer::PrepareGeometry() { return {ShownMesh()->Buffer(), GetNode().WorldMatrix()}; }

int MeshRenderer::PartCount() { return Count(ShownMesh()->Data().parts); }

Shared<Material> MeshRenderer::DefaultMaterial() { return MakeShared<Material>(); }

}  // namespace gfx
