#include "engine/render/mesh_renderer.h"

#include "engine/base/collections.h"
#include "engine/render/display.h"
#include "engine/render/lighting.h"
#include "engine/render/shown_triangles.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace gfx {
namespace {

Cull Opposite(Cull cull) { return cull == Cull::kNone ? cull : cull == Cull::kBack ? Cull::kFront : Cull::kBack; }

// The vertices as the device is given them: posed in the world by the processor for a skinned mesh.
ShownSource SourceOf(MeshRenderer& renderer, TriangleBuffer& buffer) {
  const Shared<Mesh>& mesh = renderer.ShownMesh();
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
    const std::vector<Vertex>& vertices = skinned->PosedVertices();
    return {mesh, vertices, skinned->PoseNumber(), buffer};
  }
  return {mesh, mesh->Data().vertices, static_cast<std::size_t>(mesh->Version()), buffer};
}

// A device draws nothing of the triangles of a cell that the view does not see, and handing it this many of them costs
// less than a draw more.
constexpr int kUnseenIndicesForADraw = 3 * 96;

// The index ranges of a part that the view may show: its cells that it sees, those that follow one another joined, or
// the whole part when it has none. To be drawn as they are, ranges are also joined across a few unseen cells.
struct SeenRanges {
  SeenRanges(const MeshData& data, const MeshPart& part, const Mat4& toWorld, const View& view);

  std::vector<MeshPart> seen;
  std::vector<MeshPart> drawn;
};

SeenRanges::SeenRanges(const MeshData& data, const MeshPart& part, const Mat4& toWorld, const View& view) {
  const auto within = [&](const MeshCell& cell) {
    return cell.firstIndex >= part.firstIndex && cell.firstIndex < part.firstIndex + part.indexCount;
  };
  const auto first = std::ranges::find_if(data.cells, within);
  if (first == data.cells.end()) {
    seen = drawn = {part};
    return;
  }
  const auto endOf = [](const MeshPart& range) { return range.firstIndex + range.indexCount; };
  // The indices of the unseen cells that follow the last range drawn without a gap, or none after a gap.
  std::optional<int> unseen = 0;
  for (auto cell = first; cell != data.cells.end() && within(*cell); ++cell) {
    const bool follows = !drawn.empty() && unseen && endOf(drawn.back()) + *unseen == cell->firstIndex;
    if (!cell->bounds.Transformed(toWorld).MayShowIn(view.viewProjection)) {
      unseen = follows ? std::optional(*unseen + cell->indexCount) : std::nullopt;
      continue;
    }
    if (!seen.empty() && endOf(seen.back()) == cell->firstIndex) {
      seen.back().indexCount += cell->indexCount;
    } else {
      seen.push_back({cell->firstIndex, cell->indexCount});
    }
    if (follows && *unseen <= kUnseenIndicesForADraw) {
      drawn.back().indexCount += *unseen + cell->indexCount;
    } else {
      drawn.push_back({cell->firstIndex, cell->indexCount});
    }
    unseen = 0;
  }
}

}  // namespace

REGISTER_COMPONENT(MeshRenderer);

Bounds MeshRenderer::WorldBounds() { return ShownMesh()->LocalBounds().Transformed(GetNode().WorldMatrix()); }

void MeshRenderer::Draw(const View& view, int part) {
  const Material& material = MaterialOfPart(part);
  const MeshData& data = ShownMesh()->Data();
  const Primitive primitive = data.primitive;
  const Geometry geometry = PrepareGeometry();
  const SeenRanges ranges(data, data.parts.at(part), geometry.toWorld, view);
  const bool mirrored = glm::determinant(glm::mat3(GetNode().WorldMatrix())) < 0;
  const bool choosing = primitive == Primitive::kTriangles && !view.replacement && CullsAhead();
  const auto drawWith = [&](DrawState state, std::optional<OutlineWidth> outline = std::nullopt) {
    if (mirrored) state.cull = Opposite(state.cull);
    SetDrawState(state);
    if (choosing && state.cull != Cull::kNone) {
      const FacingView facing{geometry.toWorld, view.viewMatrix, view.projection, Vec2(view.pixels.size), outline};
      if (DrawShownTriangles(*this, SourceOf(*this, geometry.buffer), facing, state.cull, part, ranges.seen)) return;
    }
    for (const MeshPart& range : ranges.drawn) geometry.buffer.Draw(range.firstIndex, range.indexCount, primitive);
  };

  // Set up even when no cell is seen, as when the view clips all that is drawn: what is drawn next finds GL as before.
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
    drawWith(state, OutlineWidth{material.GetFloat("_Outline"), LeastOutlinePixels(Display::Get().Samples())});
  }
}

MeshRenderer::Geometry MeshRenderer::PrepareGeometry() { return {ShownMesh()->Buffer(), GetNode().WorldMatrix()}; }

std::optional<std::size_t> MeshRenderer::Look(int part) {
  const std::optional<std::size_t> look = Renderer::Look(part);
  if (!look) return look;
  return LookHash().Add(*look).Add(ShownMesh().Get()).Add(ShownMesh()->Version()).Value();
}

std::optional<std::size_t> MeshRenderer::StillLook(int part) {
  const std::optional<std::size_t> look = Look(part);
  if (!look) return look;
  const Mat4& toWorld = GetNode().WorldMatrix();
  const int layer = GetNode().Layer();
  return LookHash().Add(*look).Add(std::span(&toWorld[0][0], 16)).Add(layer).Add(LightingLook(layer)).Value();
}

int MeshRenderer::PartCount() { return Count(ShownMesh()->Data().parts); }

Shared<Material> MeshRenderer::DefaultMaterial() { return MakeShared<Material>(); }

}  // namespace gfx
