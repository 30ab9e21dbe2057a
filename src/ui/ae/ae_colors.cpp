/*
 * Recolours UI graphics in two ways: one component sets a single colour on a whole subtree every
 * update, the other premultiplies vertex colours by their alpha as the mesh is built.
 */
#include "ui/ae/ae_colors.h"

#include "engine/base/numbers.h"

namespace AEAuth3 {

REGISTER_COMPONENT(AECanvasGroupColor);
REGISTER_COMPONENT(AEVertexColorPremultiply);

void AECanvasGroupColor::Update() {
  if (!graphics_) graphics_ = GetNode().GetAllInChildren<ui::Graphic>();
  // The list is gathered once, so graphics destroyed since then are skipped.
  for (const Ref<ui::Graphic>& graphic : *graphics_) {
    if (graphic) graphic->SetColor(m_Color);
  }
}

Color AEVertexColorPremultiply::premult(Color c, bool add) {
  constexpr int kFull = 255;
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * kFull); };
  const int alpha = byte(c.a);
  // A channel of 0.2 is 51 and an alpha of 0.6 is 153, so 51 * 153 / 255 gives 30.
  const auto scaled = [&](float channel) { return byte(channel) * alpha / kFull; };
  return Color::FromBytes(scaled(c.r), scaled(c.g), scaled(c.b), add ? 1 : alpha);
}

void AEVertexColorPremultiply::ModifyMesh(ui::Mesh& mesh) {
  for (ui::Vertex& vertex : mesh.vertices) vertex.color = premult(vertex.color, m_BlendingAdd_);
}

}  // namespace AEAuth3
