#include "tools/pack/props/prop_builder.h"

#include <glm/packing.hpp>

#include "engine/base/collections.h"
#include "tools/pack/field_encoder.h"
#include "tools/pack/props/copies.h"
#include "tools/pack/props/solids.h"
#include "tools/pack/scope.h"

namespace {

constexpr int kDeepestProp = 16;

// In the order in which they are drawn.
NAMED_ENUM(Finish, kToon, kPlain, kFlat, kGlow, kSky, kGlass);
constexpr const char* kMaterialOfFinish[] = {
    "{shader: toon}",
    "{shader: toon, floats: {_Outline: 0}}",
    "{shader: unlit}",
    "{shader: unlit, keywords: [BloomType, NO_FOG]}",
    "{shader: unlit, cull: none, queue: 2400, keywords: [NO_FOG]}",
    "{shader: unlit, blend: alpha}",
};

// What a group hands down to its shapes.
struct Look {
  std::vector<Color> colors = {Color::White()};
  Finish finish = Finish::kToon;
  int sides = 12;
};

// The keys that any shape may have.
struct ShapeKeys : Repetition {
  std::optional<Vec3> at;
  std::optional<Vec3> on;
  Vec3 turn;
  Vec3 scale{1};
  std::optional<Color> color;
  std::vector<Color> colors;
  std::optional<Finish> finish;
  std::optional<int> sides;
  std::optional<float> round;
  std::optional<float> top;
  float thick = 0.05F;
  float bumps = 0;
  DERIVED_RECORD(Repetition, at, on, turn, scale, color, colors, finish, sides, round, top, thick, bumps);
};

using Pieces = std::map<Finish, gfx::MeshData>;

void AddCopy(gfx::MeshData& to, const gfx::MeshData& from, const ShapeCopy& copy) {
  const auto first = static_cast<std::uint32_t>(to.vertices.size());
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(copy.place)));
  for (gfx::Vertex vertex : from.vertices) {
    vertex.position = copy.place * Vec4(vertex.position, 1);
    vertex.normal = glm::normalize(forNormals * vertex.normal);
    vertex.color = glm::packUnorm4x8(glm::unpackUnorm4x8(vertex.color) * Vec4(Vec3(copy.brightness), 1));
    to.vertices.push_back(vertex);
  }
  std::vector<std::uint32_t> indices = from.indices;
  if (glm::determinant(copy.place) < 0) std::ranges::reverse(indices);
  for (const std::uint32_t index : indices) to.indices.push_back(first + index);
}

// `on` stands the lowest point on that place.
Mat4 PlaceOf(const ShapeKeys& keys, const Pieces& pieces) {
  Mat4 place = ComposeMatrix({}, FromEuler(keys.turn), keys.scale);
  gfx::Bounds bounds;
  for (const auto& [finish, mesh] : pieces) {
    for (const gfx::Vertex& vertex : mesh.vertices) bounds.Include(place * Vec4(vertex.position, 1));
  }
  place[3] = Vec4(keys.on ? *keys.on - kUp * bounds.min.y : keys.at.value_or(Vec3()), 1);
  return place;
}

class PropBuilder {
 public:
  PropBuilder(const Theme& theme, const TemplateLibrary& library) : theme_(theme), library_(library) {}

  Pieces Group(const Yaml& shapes, const Look& look, int depth) const {
    if (depth > kDeepestProp) shapes.Fail("a prop contains itself");
    Pieces pieces;
    for (const Yaml& shape : shapes.Items()) Add(pieces, shape, look, depth);
    return pieces;
  }

 private:
  void Add(Pieces& pieces, const Yaml& shape, Look look, int depth) const {
    const Yaml* kind = FindWhere(shape.Entries(), [](const Yaml& entry) {
      return IsSolid(entry.key) || entry.key == "prop" || entry.key == "shapes";
    });
    if (!kind) shape.Fail("this is no box, ball or other solid, no prop and no group of shapes");
    const Yaml* prop = kind->key == "prop" ? &library_.Find(*kind) : nullptr;
    Yaml own = shape;
    std::erase_if(own.children, [&](const Yaml& entry) {
      return entry.key == kind->key || (prop && (*prop)["params"].Find(entry.key));
    });
    const auto keys = ReadYaml<ShapeKeys>(own, theme_);
    if (keys.color) look.colors = {*keys.color};
    if (!keys.colors.empty()) look.colors = keys.colors;
    look.finish = keys.finish.value_or(look.finish);
    look.sides = keys.sides.value_or(look.sides);

    Pieces one;
    if (prop) {
      one = Group(Scope(theme_).ForCall((*prop)["params"], shape).Expand(prop->At("shapes")), look, depth + 1);
    } else if (kind->key == "shapes") {
      one = Group(*kind, look, depth + 1);
    } else {
      const SolidOptions options{keys.round, keys.top, keys.thick, look.sides, keys.bumps, Count(look.colors)};
      one[look.finish] = Skin(BuildSolid(*kind, options), look.colors);
    }
    const Mat4 place = PlaceOf(keys, one);
    for (const ShapeCopy& copy : keys.Copies()) {
      for (const auto& [finish, mesh] : one) AddCopy(pieces[finish], mesh, {copy.place * place, copy.brightness});
    }
  }

  const Theme& theme_;
  const TemplateLibrary& library_;
};

// Floors lie in layers, each a little above the one below, and would all be shaded where they overlap. Drawn from the
// top down, a lower layer fails the depth test before it is shaded. Only what faces straight up moves, ahead of the
// rest, and a layer's triangles keep their order, so the picture stays the same where depths are equal: in finishes
// without outlines, whose flat tops stand apart from what stands on them (a box's top against a box beside it would
// not); never in see-through ones, whose order is their look, nor in the sky, seen from within.
void DrawUpperLayersFirst(gfx::MeshData& mesh) {
  constexpr float kLevel = 1e-5F;
  constexpr float kUpright = 0.9999F;
  struct Triangle {
    std::array<std::uint32_t, 3> corners;
    std::optional<float> layer;
  };
  std::vector<Triangle> triangles;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Triangle triangle{.corners = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}};
    const auto vertex = [&](int corner) -> const gfx::Vertex& { return mesh.vertices[triangle.corners[corner]]; };
    const float height = vertex(0).position.y;
    if (std::ranges::all_of(std::array{0, 1, 2}, [&](int corner) {
          return std::abs(vertex(corner).position.y - height) < kLevel && vertex(corner).normal.y > kUpright;
        })) {
      triangle.layer = height;
    }
    triangles.push_back(triangle);
  }
  SortBy(triangles, [](const Triangle& triangle) { return std::pair(!triangle.layer, -triangle.layer.value_or(0)); });
  mesh.indices.clear();
  for (const Triangle& triangle : triangles)
    mesh.indices.insert(mesh.indices.end(), triangle.corners.begin(), triangle.corners.end());
}

// A prop as wide as a stage is cut into cells about this wide, in metres, so that a camera draws only what it may see.
constexpr float kCellWidth = 6;
// How far beyond its triangles a cell may draw: outlines grow outwards, at least a pixel and a half at any distance
// that a stage is seen from.
constexpr float kOutlineReach = 0.25F;

float WidthOf(const gfx::Bounds& bounds) { return std::max(bounds.Size().x, bounds.Size().z); }

// Runs of triangles in the order drawn: each run as wide as a cell at most, or of triangles that are each wider.
void CutIntoCells(gfx::MeshData& mesh) {
  gfx::Bounds whole;
  for (const gfx::Vertex& vertex : mesh.vertices) whole.Include(vertex.position);
  if (WidthOf(whole) <= 2 * kCellWidth) return;
  for (const gfx::MeshPart& part : mesh.parts) {
    std::optional<gfx::MeshCell> cell;
    bool wide = false;
    const auto close = [&] {
      if (!cell) return;
      cell->bounds.Include(cell->bounds.min - kOutlineReach);
      cell->bounds.Include(cell->bounds.max + kOutlineReach);
      mesh.cells.push_back(*std::exchange(cell, std::nullopt));
    };
    for (int first = part.firstIndex; first < part.firstIndex + part.indexCount; first += 3) {
      gfx::Bounds triangle;
      for (int corner = 0; corner < 3; ++corner) triangle.Include(mesh.vertices[mesh.indices[first + corner]].position);
      const bool alone = WidthOf(triangle) > kCellWidth;
      if (cell) {
        gfx::Bounds joined = cell->bounds;
        joined.Include(triangle.min);
        joined.Include(triangle.max);
        if (alone != wide || (!wide && WidthOf(joined) > kCellWidth)) close();
      }
      if (!cell) {
        cell = gfx::MeshCell{.firstIndex = first};
        wide = alone;
      }
      cell->indexCount += 3;
      cell->bounds.Include(triangle.min);
      cell->bounds.Include(triangle.max);
    }
    close();
  }
}

}  // namespace

Prop BuildProp(const Yaml& shapes, const Theme& theme, const TemplateLibrary& library) {
  Prop prop{.materials = shapes.Emptied(Yaml::Kind::kList)};
  for (auto& [finish, mesh] : PropBuilder(theme, library).Group(shapes, {}, 0)) {
    if (finish == Finish::kPlain || finish == Finish::kFlat || finish == Finish::kGlow) DrawUpperLayersFirst(mesh);
    prop.mesh.parts.push_back({Count(prop.mesh.indices), Count(mesh.indices)});
    AddCopy(prop.mesh, mesh, {});
    prop.materials.children.push_back(Yaml::Parse(kMaterialOfFinish[ToInt(finish)], shapes.Origin()));
  }
  CutIntoCells(prop.mesh);
  return prop;
}
