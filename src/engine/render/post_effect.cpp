/*
 * Draws one texture over another by covering the target's viewport with two triangles. Both blits
 * that take a material end in DrawCover, whose vertices live in the world and are uploaded at
 * first use; the target must be bound and the material in use before it draws.
 */
#include "engine/render/post_effect.h"

#include "engine/base/scope_guard.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

const Shader kCopy({.name = "copy",
                    .fragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Region;
in vec2 vUv;
void main() { fragColor = texture(_MainTex, _Region.xy + vUv * _Region.zw); })",
                    .state = kOverwrite,
                    .defaults = {{"_Region", {0, 0, 1, 1}}}});

struct Cover {
  TriangleBuffer buffer;
};

}  // namespace

void Blit(Texture& source, RenderTexture& destination) { Blit(source, destination, Material(kCopy.Name())); }

void Blit(Texture& source, RenderTexture& destination, const Material& material, std::string_view keywords) {
  destination.BeginDrawing(destination.Whole());
  // A source of 200 by 100 pixels gives (0.005, 0.01).
  material.Use(keywords, &source).Set("uTexelSize", 1.0F / Vec2(source.Size()));
  DrawCover();
}

void BlitPixelForPixel(Texture& source, RenderTexture& destination, const Material& material,
                       std::string_view keywords) {
  if (source.Size() != destination.Size() || source.filter != Filter::kLinear) {
    return Blit(source, destination, material, keywords);
  }
  source.filter = Filter::kNearest;
  // The guard restores the filter even when the drawing throws. Only a linear source gets this
  // far, so kLinear is what it had.
  const ScopeGuard linear([&source] { source.filter = Filter::kLinear; });
  Blit(source, destination, material, keywords);
}

void DrawCover() {
  static constexpr std::array<std::uint32_t, 6> kIndices = {0, 1, 2, 0, 2, 3};
  TriangleBuffer& buffer = World::System<Cover>().buffer;
  if (!buffer.IsUploaded()) {
    // The unit square's corners; the indices split it along the diagonal from (0, 0) to (1, 1).
    const std::array<Vec2, 4> corners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    const VertexField position{Attribute::kPosition, 2, VertexField::Type::kFloat, 0};
    buffer.SetVertices<Vec2>(corners, {&position, 1});
    buffer.SetIndices(kIndices);
  }
  buffer.Draw(0, kIndices.size());
}

}  // namespace gfx
