#include "engine/render/shown_triangles.h"

#include <map>
#include <unordered_map>

#include "engine/scene/world.h"

namespace gfx {
namespace {

struct Corners {
  std::size_t key = 0;
  std::vector<Corner> corners;
};

// Only the vertices of the triangles chosen, in a buffer of their own.
struct Choice {
  std::size_t key = 0;
  TriangleBuffer buffer;
  int indexCount = 0;
};

struct Entry {
  Ref<MeshRenderer> renderer;
  Shared<Mesh> mesh;
  // For the surface and for the outline's hull.
  std::array<Corners, 2> corners;
  std::map<std::pair<int, bool>, Choice> choices;
};

struct ShownTrianglesOfWorld {
  std::unordered_map<const MeshRenderer*, Entry> entries;
  // Scratch, kept for its room.
  std::vector<std::uint32_t> shown;
  std::vector<std::int64_t> placeOf;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

Entry& EntryOf(MeshRenderer& renderer, const Shared<Mesh>& mesh) {
  auto& entries = World::System<ShownTrianglesOfWorld>().entries;
  auto found = entries.find(&renderer);
  if (found != entries.end() && found->second.renderer && found->second.mesh == mesh) return found->second;
  if (found == entries.end()) std::erase_if(entries, [](const auto& each) { return !each.second.renderer; });
  Entry& entry = entries[&renderer];
  entry = {};
  entry.renderer = Ref(&renderer);
  entry.mesh = mesh;
  return entry;
}

std::size_t KeyOf(const ShownSource& source, const FacingView& view) {
  LookHash hash;
  hash.Add(source.vertices.data()).Add(source.vertices.size());
  hash.Add(source.version);
  for (const Mat4* matrix : {&view.model, &view.view, &view.projection}) hash.Add(std::span(&(*matrix)[0][0], 16));
  hash.Add(view.viewport.x).Add(view.viewport.y).Add(view.outline.has_value());
  if (view.outline) hash.Add(view.outline->metres).Add(view.outline->least);
  return hash.Value();
}

// Gathers the vertices of the triangles shown and numbers them anew, in their order.
void Upload(Choice& choice, std::span<const Vertex> vertices, ShownTrianglesOfWorld& scratch) {
  if (scratch.placeOf.size() < vertices.size()) scratch.placeOf.resize(vertices.size(), -1);
  scratch.vertices.clear();
  scratch.indices.clear();
  for (const std::uint32_t index : scratch.shown) {
    std::int64_t& place = scratch.placeOf.at(index);
    if (place < 0) {
      place = static_cast<std::int64_t>(scratch.vertices.size());
      scratch.vertices.push_back(vertices[index]);
    }
    scratch.indices.push_back(static_cast<std::uint32_t>(place));
  }
  // Left as it was found, which costs less than filling it anew for each choice.
  for (const std::uint32_t index : scratch.shown) scratch.placeOf[index] = -1;
  choice.buffer.SetVertices<Vertex>(scratch.vertices, Vertex::Layout());
  choice.buffer.SetIndices(scratch.indices);
  choice.indexCount = static_cast<int>(scratch.indices.size());
}

}  // namespace

void DrawShownTriangles(MeshRenderer& renderer, const ShownSource& source, const FacingView& view, Cull cull, int part,
                        std::span<const MeshPart> ranges) {
  auto& scratch = World::System<ShownTrianglesOfWorld>();
  Entry& entry = EntryOf(renderer, source.mesh);
  Corners& corners = entry.corners.at(view.outline ? 1 : 0);
  const std::size_t key = KeyOf(source, view);
  if (corners.corners.empty() || corners.key != key) corners = {key, CornersOf(source.vertices, view)};

  LookHash hash;
  hash.Add(key).Add(ToInt(cull));
  for (const MeshPart& range : ranges) hash.Add(range.firstIndex).Add(range.indexCount);
  Choice& choice = entry.choices[{part, view.outline.has_value()}];
  if (choice.key != hash.Value() || !choice.buffer.IsUploaded()) {
    choice.key = hash.Value();
    scratch.shown.clear();
    const std::span<const std::uint32_t> indices = source.mesh->Data().indices;
    for (const MeshPart& range : ranges) {
      AppendMayShow(indices.subspan(range.firstIndex, range.indexCount), corners.corners, cull, scratch.shown);
    }
    Upload(choice, source.vertices, scratch);
  }
  if (choice.indexCount > 0) choice.buffer.Draw(0, choice.indexCount);
}

}  // namespace gfx
