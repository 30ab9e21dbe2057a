// The thin layer over OpenGL ES 3.0: object lifetimes, fixed-function state and vertex buffers. Its functions need the
// context, so they are called only while drawing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/geometry.h"
#include "engine/base/record.h"

namespace gfx {

// The name of one GL object. It may be made and dropped without a context: the object comes into being at its first
// use, and is deleted at the next drawing after its end.
class GlObject {
 public:
  enum class Kind : std::uint8_t { kTexture, kBuffer, kVertexArray, kFramebuffer, kRenderbuffer, kProgram };
  static constexpr int kKinds = 6;
  // The objects of each kind, by Kind, that the present context holds for the game: made, and not yet deleted. What a
  // long play keeps shows here.
  using Counts = std::array<std::int64_t, kKinds>;

  explicit GlObject(Kind kind) : kind_(kind) {}
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Drop(); }

  // False before the first Name, and again once the context has been replaced.
  bool Exists() const;
  unsigned Name();
  void Drop();

  // The display's calls: take up the present context, whose objects outlive a world; delete what has been dropped.
  static void BeginContext();
  static void DeleteDropped();
  static Counts Held();

 private:
  Kind kind_;
  unsigned name_ = 0;
  int context_ = 0;
};

// In the present context, hands the device what has been drawn whenever so many more triangles have been, or never
// for 0. A device that draws in software only starts to fill pixels once it has been handed them, and its calling
// thread shades the vertices meanwhile, so that the two then work at the same time.
void SetTrianglesPerFlush(int triangles);
// Has the device start on all that it has been given, while this thread goes on.
void HandOver();

// Pixels of a draw target, from its lower left corner.
struct PixelRect {
  bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
  int Area() const { return IsEmpty() ? 0 : size.x * size.y; }
  PixelRect Within(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;

  Vec2Int min;
  Vec2Int size;
};

// The parts of `whole` that none of the areas covers, as rectangles that do not overlap: bands across it between the
// areas' lower and upper edges, each joined with the one below that spans the same columns.
std::vector<PixelRect> Outside(std::span<const PixelRect> areas, const PixelRect& whole);
// The pixels of all of them, counted once for each that holds them.
int AreaOf(std::span<const PixelRect> rects);

// Shaders put out premultiplied colours.
NAMED_ENUM(Blend, kOpaque, kAlpha, kAdditive, kMultiply);
// The front of a triangle is the side from which its corners run clockwise.
NAMED_ENUM(Cull, kBack, kFront, kNone);

struct DrawState {
  bool operator==(const DrawState&) const = default;

  Blend blend = Blend::kOpaque;
  Cull cull = Cull::kBack;
  bool depthTest = true;
  bool depthWrite = true;
  bool colorWrite = true;
  RECORD(blend, cull, depthTest, depthWrite, colorWrite);
};

// For flat things that are painted in order.
inline constexpr DrawState kPaintOver{Blend::kAlpha, Cull::kNone, false, false};
inline constexpr DrawState kOverwrite{Blend::kOpaque, Cull::kNone, false, false};

void SetDrawState(const DrawState& state);
void SetScissor(const PixelRect& pixels);

// Shaders name their inputs aPosition, aUv, aColor, aNormal and aExtra.
enum class Attribute : std::uint8_t { kPosition, kUv, kColor, kNormal, kExtra };

struct VertexField {
  // Bytes read as 0 to 1.
  enum class Type : std::uint8_t { kFloat, kByte };
  Attribute attribute;
  int count;
  Type type;
  std::size_t offset;
};

// Red in the lowest byte, for a field of four bytes.
std::uint32_t PackColor(Color color);

// Indexed triangles on the graphics device.
// What the indices of a buffer draw: a triangle of every three, or a line of every two.
enum class Primitive : std::uint8_t { kTriangles, kLines };

// Indices of their own for the vertices of a TriangleBuffer, to draw only some of its triangles without a copy of the
// vertices that they use.
class IndexSubset {
 public:
  // False until the indices have been set in the present context.
  bool IsUploaded() const { return indices_.Exists(); }
  // Keeps the room of the largest set so far, so that a subset chosen anew each frame is written over in place.
  void SetIndices(std::span<const std::uint32_t> indices);
  int IndexCount() const { return count_; }

 private:
  friend class TriangleBuffer;
  GlObject indices_{GlObject::Kind::kBuffer};
  std::size_t room_ = 0;
  int count_ = 0;
};

class TriangleBuffer {
 public:
  // False until both uploads have been made in the present context.
  bool IsUploaded() const { return vertices_.Exists() && indices_.Exists(); }
  template <class Vertex>
  void SetVertices(std::span<const Vertex> vertices, std::span<const VertexField> fields) {
    SetVertices(std::as_bytes(vertices), sizeof(Vertex), fields);
  }
  void SetVertices(std::span<const std::byte> bytes, std::size_t stride, std::span<const VertexField> fields);
  void SetIndices(std::span<const std::uint32_t> indices);
  // With the program that is in use.
  void Draw(int firstIndex, int indexCount, Primitive primitive = Primitive::kTriangles);
  // The triangles of the subset, over these vertices.
  void Draw(IndexSubset& subset);

 private:
  void DrawElements(unsigned mode, int firstIndex, int indexCount);

  GlObject array_{GlObject::Kind::kVertexArray};
  GlObject vertices_{GlObject::Kind::kBuffer};
  GlObject indices_{GlObject::Kind::kBuffer};
};

}  // namespace gfx
