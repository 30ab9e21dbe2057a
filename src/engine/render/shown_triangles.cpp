#include "engine/render/shown_triangles.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "engine/scene/world.h"

namespace gfx {
namespace {

struct Corners {
  std::size_t key = 0;
  std::vector<Corner> corners;
};

// The triangles chosen, over the renderer's own vertices.
struct Choice {
  std::size_t key = 0;
  IndexSubset triangles;
  // Of the corners at the last draw.
  std::size_t lastCornersKey = 0;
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

}  // namespace

bool DrawShownTriangles(MeshRenderer& renderer, const ShownSource& source, const FacingView& view, Cull cull, int part,
                        std::span<const MeshPart> ranges) {
  auto& scratch = World::System<ShownTrianglesOfWorld>();
  Entry& entry = EntryOf(renderer, source.mesh);
  Corners& corners = entry.corners.at(view.outline ? 1 : 0);
  Choice& choice = entry.choices[{part, view.outline.has_value()}];
  const std::size_t key = KeyOf(source, view);
  const bool moved = std::exchange(choice.lastCornersKey, key) != key;
  if (corners.corners.empty() || corners.key != key) {
    // Moving the hull's corners outward as the shader does costs more than the device spends culling them, so the
    // hull of what has moved since the last frame is left to the device.
    if (view.outline && moved) return false;
    corners = {key, CornersOf(source.vertices, view)};
  }

  LookHash hash;
  hash.Add(key).Add(ToInt(cull));
  for (const MeshPart& range : ranges) hash.Add(range.firstIndex).Add(range.indexCount);
  if (choice.key != hash.Value() || !choice.triangles.IsUploaded()) {
    choice.key = hash.Value();
    scratch.shown.clear();
    const std::span<const std::uint32_t> indices = source.mesh->Data().indices;
    for (const MeshPart& range : ranges) {
      AppendMayShow(indices.subspan(range.firstIndex, range.indexCount), corners.corners, cull, scratch.shown);
    }
    choice.triangles.SetIndices(scratch.shown);
  }
  if (choice.triangles.IndexCount() > 0) source.buffer.Draw(choice.triangles);
  return true;
}

}  // namespace gfx
