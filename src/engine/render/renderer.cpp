/*
 * Turns a component's materials, colour and bounds into draw items for a view and, while drawing,
 * into a shader variant with its uniforms. Enabling registers the renderer with the display, and
 * Collect then offers an item for each part that may show. Materials are read through
 * SharedMaterials, which fills gaps, while Materials swaps the list for private copies. Use
 * settles the keywords first, since they pick the program that the uniforms are then set on.
 */
#include "engine/render/renderer.h"

#include "engine/base/collections.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/facing.h"
#include "engine/render/lighting.h"
#include "engine/scene/node.h"

namespace gfx {
namespace {

// Names are hashed along with values, so that 0.5 under one property does not count as 0.5 under
// another.
void AddMaterial(LookHash& hash, const Material& material) {
  const DrawState state = material.State();
  hash.Add(material.shader).Add(ToInt(state.blend)).Add(ToInt(state.cull)).Add(state.depthTest).Add(state.depthWrite);
  hash.Add(state.colorWrite).Add(material.Queue());
  for (const auto& [name, value] : material.floats) hash.Add(name).Add(value);
  for (const auto& [name, value] : material.colors) hash.Add(name).Add(std::span(&value.r, 4));
  for (const auto& [name, value] : material.vectors) hash.Add(name).Add(std::span(&value.x, 4));
  for (const auto& [name, texture] : material.textures) {
    hash.Add(name).Add(texture ? texture.Get() : nullptr);
    // The address alone would miss a change inside the same texture object, which its version
    // brings in.
    if (texture) hash.Add(texture->Version()).Add(ToInt(texture->filter)).Add(ToInt(texture->wrap));
  }
  for (const std::string& keyword : material.keywords) hash.Add(keyword);
}

}  // namespace

// The list handed out is never empty and holds no null: GetMaterial's front() and the index in
// MaterialOfPart rest on that.
const std::vector<Shared<Material>>& Renderer::SharedMaterials() {
  if (materials_.empty()) materials_.emplace_back();
  for (Shared<Material>& material : materials_) {
    if (!material) material = DefaultMaterial();
  }
  return materials_;
}

const std::vector<Shared<Material>>& Renderer::Materials() {
  // The exchange lets only the first call copy. SetMaterials clears the flag, so the call after it
  // copies again.
  if (!std::exchange(ownsMaterials_, true)) {
    materials_ = Select(SharedMaterials(), [](const Shared<Material>& material) { return material->Copy(); });
  }
  return materials_;
}

void Renderer::SetMaterials(std::vector<Shared<Material>> materials) {
  materials_ = std::move(materials);
  ownsMaterials_ = false;
}

bool Renderer::IsSeenBy(const Camera& camera) {
  return IsRunning() && (camera.CullingMask() & MaskOfLayer(GetNode().Layer())) != 0 &&
         WorldBounds().MayShowIn(camera.Projection() * camera.ViewMatrix());
}

void Renderer::OnEnable() { Display::Get().Add(static_cast<Drawable&>(*this)); }

void Renderer::OnDisable() { Display::Get().Remove(static_cast<Drawable&>(*this)); }

void Renderer::Collect(const View& view, std::vector<DrawItem>& items) {
  if (!view.camera || !view.Sees(GetNode().Layer()) || color.a <= 0) return;
  const Bounds bounds = WorldBounds();
  if (!bounds.MayShowIn(view.viewProjection)) return;
  // In view space what lies ahead has a negative z: a centre at z = -5 gets distance 5. Every part
  // shares the distance of the whole bounds.
  const float distance = -(view.viewMatrix * Vec4(bounds.Center(), 1)).z;
  for (int part = 0, count = PartCount(); part < count; ++part) {
    const Material& material = MaterialOfPart(part);
    if (view.replacement && !Contains(material.keywords, view.replacementKeyword)) continue;
    if (material.Has("_Alpha") && material.GetFloat("_Alpha") <= 0) continue;
    // An opaque material under a colour with alpha 0.5 moves to the transparent queue, though its
    // own queue number is unchanged.
    const int queue = IsFading(material) ? kTransparentQueue : material.Queue();
    items.push_back({this, part, queue, sortingOrder, distance, HasHardEdges(), bounds});
  }
}

// Neither the transform nor the bounds enter the hash, so moving alone leaves the value as it was.
std::optional<std::size_t> Renderer::Look(int part) {
  LookHash hash;
  hash.Add(std::span(&color.r, 4)).Add(sortingOrder);
  AddMaterial(hash, MaterialOfPart(part));
  return hash.Value();
}

// "material._Alpha" yields the storage of "_Alpha". GetMaterial makes the materials this
// renderer's own first, so animating does not change those it shared.
std::span<float> Renderer::AnimatedNumbers(std::string_view property) {
  constexpr std::string_view kPrefix = "material.";
  return property.starts_with(kPrefix) ? GetMaterial().Storage(property.substr(kPrefix.size())) : std::span<float>();
}

const Material& Renderer::MaterialOfPart(int part) {
  const auto& materials = SharedMaterials();
  // With two materials, part 3 takes index min(3, 1) = 1, the last one.
  return *materials[std::min(part, Count(materials) - 1)];
}

bool Renderer::IsFading(const Material& material) const {
  return material.State().blend == Blend::kOpaque &&
         (color.a < 1 || (material.Has("_Alpha") && material.GetFloat("_Alpha") < 1));
}

void Renderer::Use(const Material& material, const View& view, const Mat4& model, std::string keywords) {
  // A replacement shader's fog is its own.
  const bool fogged = Atmosphere::Current().fog && material.State().blend != Blend::kAdditive;
  // The view's bounds, where it has them, stand in for the renderer's own in the fog test. A
  // replacement view skips the test and takes FOG whenever fog applies.
  if (fogged && (view.replacement || FogReaches(view.bounds ? *view.bounds : WorldBounds(), view.viewMatrix))) {
    keywords += " FOG";
  }
  if (material.GetColor("_RimColor").a > 0) keywords += " RIM";
  // What these leave as it is is compiled out: in software every pixel pays for it.
  if (material.GetColor("_Emission").WithAlpha(1) != Color::Black()) keywords += " EMISSION";
  if (material.GetFloat("_Shade") == 1) keywords += " FULL_SHADE";
  // The setters below act on the program in use, so this has to come before them.
  const Program& program = material.Use(keywords, nullptr, view.replacement);
  program.Set("uModel", model);
  program.Set("uNormalMatrix", NormalMatrix(model));
  program.Set("uView", view.viewMatrix);
  program.Set("uProjection", view.projection);
  program.Set("uViewportSize", Vec2(view.pixels.size));
  program.Set("uOutlineLeast", LeastOutlinePixels(Display::Get().Samples()));
  program.Set("uTint", ToVector(color));
  SetLightingUniforms(program, GetNode().Layer());
}

}  // namespace gfx
