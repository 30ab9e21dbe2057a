// The two colour helpers that go with keyframed 2D animations.
#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace AEAuth3 {

// Tints the graphics that were shown at and below its node at its first update.
class AECanvasGroupColor : public Component {
 public:
  void Update() override;

  Color m_Color = Color::White();
  FIELDS(m_Color);

 private:
  std::optional<std::vector<Ref<ui::Graphic>>> graphics_;
};

// For a graphic that is drawn with the premultiplied shader.
class AEVertexColorPremultiply : public ui::MeshModifier {
 public:
  // In whole bytes, rounding down; with `add` the least alpha remains, so that the colour adds.
  static Color premult(Color c, bool add);

  bool blendingAdd() const { return m_BlendingAdd_; }
  void ModifyMesh(ui::Mesh& mesh) override;

  FIELDS(m_BlendingAdd_);

 private:
  bool m_BlendingAdd_ = false;
};

}  // namespace AEAuth3
