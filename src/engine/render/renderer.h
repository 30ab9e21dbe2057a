// Renderer: base of the components that draw something of their node with materials.
#pragma once

#include <vector>

#include "engine/animation/property.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace gfx {

class Renderer : public Component, public Drawable, public anim::Animatable {
 public:
  // One for each part, and shared with other renderers. The last serves any further parts.
  const std::vector<Shared<Material>>& SharedMaterials();
  // The same, but copied at the first call so that they are this renderer's alone to change.
  const std::vector<Shared<Material>>& Materials();
  Material& GetMaterial() { return *Materials().front(); }
  // They count as shared.
  void SetMaterials(std::vector<Shared<Material>> materials);
  void SetMaterial(Shared<Material> material) { SetMaterials({std::move(material)}); }

  virtual Bounds WorldBounds() = 0;
  // Whether the camera would draw it now. It needs no drawing to have happened.
  bool IsSeenBy(const Camera& camera);

  void OnEnable() override;
  void OnDisable() override;
  void Collect(const View& view, std::vector<DrawItem>& items) override;
  std::optional<std::size_t> Look(int part) override;
  std::span<float> AnimatedNumbers(std::string_view property) override;

  // Multiplies the colour of every material; an alpha below 1 fades it.
  Color color = Color::White();
  // Among the things that are not opaque, canvases too.
  int sortingOrder = 0;
  // A closed shell, convex like a sky dome, that holds the ball of half its bounds' least half-size about their centre.
  // A camera within that ball sees it in every direction, so that no sky shows behind it.
  bool surrounds = false;
  FIELDS(materials_, color, sortingOrder, surrounds);

 protected:
  virtual int PartCount() { return 1; }
  // For a renderer that has been given none.
  virtual Shared<Material> DefaultMaterial() = 0;
  virtual bool HasHardEdges() const { return false; }

  const Material& MaterialOfPart(int part);
  // An opaque material that the colour or its _Alpha makes see-through.
  bool IsFading(const Material& material) const;
  // While drawing: puts the material in use, with the uniforms of the view, the model and the light.
  void Use(const Material& material, const View& view, const Mat4& model, std::string keywords = {});

 private:
  std::vector<Shared<Material>> materials_;
  bool ownsMaterials_ = false;
};

}  // namespace gfx
