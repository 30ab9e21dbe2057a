/*
 * Keeps one record for the present GL context, which object lifetimes, draw counts and flushing
 * share. An object gets its name when first asked for it; dropping it only queues that name, and a
 * later sweep deletes the queue. Taking up a new context replaces the record, so that comes before
 * the sweep and before the flush threshold is set. Both kinds of draw end in one function that
 * counts triangles and decides when to flush. The rectangle arithmetic stands apart and touches no
 * GL.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/packing.hpp>

#include "engine/platform/gl_context.h"
#include "engine/render/handed_over.h"

namespace gfx {
namespace {

// The context belongs to the process rather than to a world, and assets may outlive either.
struct Context {
  int number = 0;
  std::vector<std::pair<GlObject::Kind, GLuint>> dropped;
  GlObject::Counts held{};
  int trianglesPerFlush = 0;
  int unflushedTriangles = 0;
  std::int64_t handedOver = 0;
  std::int64_t draws = 0;
};

// Allocated once and not destroyed, so that an object which ends during static destruction can
// still queue its name.
Context& CurrentContext() {
  static auto* const context = new Context;
  return *context;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL passes offsets as pointers.
}

}  // namespace

// A new context may give out the same numbers again, so a name counts only together with the
// context it was made in.
bool GlObject::Exists() const { return name_ != 0 && context_ == CurrentContext().number; }

unsigned GlObject::Name() {
  if (Exists()) return name_;
  context_ = CurrentContext().number;
  switch (kind_) {
    case Kind::kTexture:
      glGenTextures(1, &name_);
      break;
    case Kind::kBuffer:
      glGenBuffers(1, &name_);
      break;
    case Kind::kVertexArray:
      glGenVertexArrays(1, &name_);
      break;
    case Kind::kFramebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::kRenderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
    case Kind::kProgram:
      name_ = glCreateProgram();
      break;
  }
  if (name_ != 0) ++CurrentContext().held.at(ToInt(kind_));
  return name_;
}

void GlObject::Drop() {
  // A name from a replaced context is not queued, since in the present one it could belong to
  // another object.
  if (Exists()) CurrentContext().dropped.emplace_back(kind_, name_);
  name_ = 0;
}

void GlObject::BeginContext() {
  Context& context = CurrentContext();
  // A world that comes after another in the same context keeps the objects that outlived it, and deletes those that
  // were dropped meanwhile; those of a context that has gone went with it.
  if (context.number == platform::GlContextNumber()) return;
  // Everything else returns to its default: the queue and counts are emptied, and the flush
  // threshold is 0 until it is set again.
  context = {.number = platform::GlContextNumber()};
}

void SetTrianglesPerFlush(int triangles) { CurrentContext().trianglesPerFlush = triangles; }

void HandOver() {
  glFlush();
  CurrentContext().unflushedTriangles = 0;
}

std::int64_t TrianglesHandedOver() { return CurrentContext().handedOver; }

std::int64_t DrawsHandedOver() { return CurrentContext().draws; }

GlObject::Counts GlObject::Held() { return CurrentContext().held; }

void GlObject::DeleteDropped() {
  Context& context = CurrentContext();
  for (const auto& [kind, name] : std::exchange(context.dropped, {})) {
    // Held counts go down here rather than in Drop, so a dropped object still counts until this
    // sweep.
    --context.held.at(ToInt(kind));
    switch (kind) {
      case Kind::kTexture:
        glDeleteTextures(1, &name);
        break;
      case Kind::kBuffer:
        glDeleteBuffers(1, &name);
        break;
      case Kind::kVertexArray:
        glDeleteVertexArrays(1, &name);
        break;
      case Kind::kFramebuffer:
        glDeleteFramebuffers(1, &name);
        break;
      case Kind::kRenderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
      case Kind::kProgram:
        glDeleteProgram(name);
        break;
    }
  }
}

PixelRect PixelRect::Within(const PixelRect& other) const {
  const Vec2Int low = glm::max(min, other.min);
  // Rectangles that do not meet get size 0, not a negative one: spans 0 to 10 and 20 to 30 give 10
  // - 20, raised to 0.
  return {low, glm::max(glm::min(min + size, other.min + other.size) - low, 0)};
}

int AreaOf(std::span<const PixelRect> rects) {
  return std::accumulate(rects.begin(), rects.end(), 0,
                         [](int sum, const PixelRect& rect) { return sum + rect.Area(); });
}

// Cuts the whole at the areas' lower and upper edges, then walks each band from left to right and
// adds the gaps. For a whole of 10 by 10 at the origin and an area of 4 by 4 at (2, 3), the edges
// are 0, 3, 7 and 10: the outer bands stay whole, and the middle one leaves columns 0 to 2 and 6
// to 10, four rectangles in all.
std::vector<PixelRect> Outside(std::span<const PixelRect> areas, const PixelRect& whole) {
  std::vector<PixelRect> within;
  std::vector<int> edges{whole.min.y, whole.min.y + whole.size.y};
  for (const PixelRect& area : areas) {
    const PixelRect part = area.Within(whole);
    if (part.IsEmpty()) continue;
    within.push_back(part);
    edges.insert(edges.end(), {part.min.y, part.min.y + part.size.y});
  }
  std::ranges::sort(edges);
  edges.erase(std::ranges::unique(edges).begin(), edges.end());
  std::vector<PixelRect> outside;
  const auto add = [&](int left, int right, int low, int high) {
    if (right <= left || high <= low) return;
    // Between two neighbouring edges an area covers the whole band or none of it.
    const auto below = std::ranges::find_if(outside, [&](const PixelRect& rect) {
      return rect.min.x == left && rect.size.x == right - left && rect.min.y + rect.size.y == low;
    });
    if (below != outside.end()) {
      below->size.y = high - below->min.y;
    } else {
      outside.push_back({{left, low}, {right - left, high - low}});
    }
  };
  for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
    const int low = edges[band];
    const int high = edges[band + 1];
    std::vector<std::pair<int, int>> covered;
    for (const PixelRect& area : within) {
      if (area.min.y <= low && area.min.y + area.size.y >= high)
        covered.emplace_back(area.min.x, area.min.x + area.size.x);
    }
    std::ranges::sort(covered);
    int left = whole.min.x;
    for (const auto& [from, to] : covered) {
      add(left, from, low, high);
      // Areas may overlap, so the furthest right edge so far is kept; a narrower area inside an
      // earlier one must not move it back.
      left = std::max(left, to);
    }
    add(left, whole.min.x + whole.size.x, low, high);
  }
  return outside;
}

void SetDrawState(const DrawState& state) {
  Switch(GL_BLEND, state.blend != Blend::kOpaque);
  switch (state.blend) {
    case Blend::kOpaque:
      break;
    case Blend::kAlpha:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::kAdditive:
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case Blend::kMultiply:
      // Gives d * (s + 1 - a) for target d and premultiplied source s: a clear source leaves the
      // target as it is, and so does white at half alpha, 0.5 + 0.5.
      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
  Switch(GL_CULL_FACE, state.cull != Cull::kNone);
  glFrontFace(GL_CW);
  glCullFace(state.cull == Cull::kFront ? GL_FRONT : GL_BACK);
  // GL writes no depth while the depth test is off, so a draw that only writes depth turns it on
  // with a comparison that always passes.
  Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
  glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(state.depthWrite);
  glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
}

void SetScissor(const PixelRect& pixels) {
  glEnable(GL_SCISSOR_TEST);
  // GL rejects a negative size and would keep the former scissor; 0 lets nothing be drawn.
  glScissor(pixels.min.x, pixels.min.y, std::max(pixels.size.x, 0), std::max(pixels.size.y, 0));
}

std::uint32_t PackColor(Color color) { return glm::packUnorm4x8({color.r, color.g, color.b, color.a}); }

void TriangleBuffer::SetVertices(std::span<const std::byte> bytes, std::size_t stride,
                                 std::span<const VertexField> fields) {
  glBindVertexArray(array_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
  for (const VertexField& field : fields) {
    const bool isByte = field.type == VertexField::Type::kByte;
    glEnableVertexAttribArray(ToInt(field.attribute));
    glVertexAttribPointer(ToInt(field.attribute), field.count, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                          static_cast<GLsizei>(stride), BufferOffset(field.offset));
  }
}

void TriangleBuffer::SetIndices(std::span<const std::uint32_t> indices) {
  glBindVertexArray(array_.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

void IndexSubset::SetIndices(std::span<const std::uint32_t> indices) {
  // Not the element target, which belongs to the vertex array that is bound.
  const bool known = indices_.Exists();
  glBindBuffer(GL_COPY_WRITE_BUFFER, indices_.Name());
  // Name makes a missing buffer, so its existence is read before that call. After a change of
  // context room_ still tells of the old buffer, and the new one needs storage however small the
  // set.
  if (!known || indices.size_bytes() > room_) {
    room_ = indices.size_bytes();
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(room_), indices.data(), GL_DYNAMIC_DRAW);
  } else if (!indices.empty()) {
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data());
  }
  count_ = static_cast<int>(indices.size());
}

void TriangleBuffer::Draw(int firstIndex, int indexCount, Primitive primitive) {
  glBindVertexArray(array_.Name());
  // A subset may have been bound in its place.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  DrawElements(primitive == Primitive::kLines ? GL_LINES : GL_TRIANGLES, firstIndex, indexCount);
}

void TriangleBuffer::Draw(IndexSubset& subset) {
  glBindVertexArray(array_.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, subset.indices_.Name());
  DrawElements(GL_TRIANGLES, 0, subset.count_);
}

void TriangleBuffer::DrawElements(unsigned mode, int firstIndex, int indexCount) {
  glDrawElements(mode, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)));
  Context& context = CurrentContext();
  context.handedOver += indexCount / 3;
  ++context.draws;
  context.unflushedTriangles += indexCount / 3;
  // Tested after each draw, so a draw is not split: with a threshold of 1000, two draws of 600
  // flush once, at 1200, and the count restarts from 0.
  if (context.trianglesPerFlush > 0 && context.unflushedTriangles >= context.trianglesPerFlush) {
    glFlush();
    context.unflushedTriangles = 0;
  }
}

}  // namespace gfx
