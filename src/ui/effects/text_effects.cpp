/*
 * Rewrites the vertices of a graphic's mesh. Width fitting and slant move vertices, the gradient
 * recolours the foreground, and outline and soft shadow put altered copies behind the original
 * through a common helper. The results are baked into the mesh, so a changed setting shows only
 * after the modifier is marked dirty. The table component looks up a gradient and an outline
 * colour by id and passes them to the effects and the label on its node.
 */
#include "ui/effects/text_effects.h"

#include <numbers>

#include "engine/base/numbers.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(CguiGradientCtrl);
REGISTER_COMPONENT(CguiOutline);
REGISTER_COMPONENT(GradationText);
REGISTER_COMPONENT(UguiSoftShadow);

namespace {

constexpr int kOpaque = 255;

// Collects moved and recoloured copies of a mesh, and puts them behind it.
class Shadows {
 public:
  // Takes the triangles once, before any copy exists, so that Add copies the incoming mesh and not
  // the shadows added earlier. The mesh must outlive this object.
  explicit Shadows(ui::Mesh& mesh) : mesh_(mesh), original_(mesh.TriangleList()) {}

  template <class ColorOf>
  void Add(Vec2 offset, ColorOf colorOf) {
    for (const ui::Vertex& vertex : original_)
      list_.push_back({vertex.position + Vec3(offset, 0), vertex.uv, colorOf(vertex.color.a)});
  }

  // Call it once, after the last Add, since it gives the collected list away. Triangles are drawn
  // in list order, so the original goes last to lie on top.
  void Finish() {
    // Counted before the original is appended: four copies of 6 vertices give 24, although the
    // final list holds 30.
    const std::size_t shadowCount = list_.size();
    Append(list_, original_);
    mesh_.SetTriangleList(std::move(list_));
    mesh_.backdropCount = shadowCount;
  }

 private:
  ui::Mesh& mesh_;
  std::vector<ui::Vertex> original_;
  std::vector<ui::Vertex> list_;
};

}  // namespace

namespace ORVFW::uGUI {

REGISTER_COMPONENT(Italic);
REGISTER_COMPONENT(TextFitWidth);

// The ratio compares the box with a single line, so wrapping has to be off.
void TextFitWidth::OnCreate() { GetNode().Require<ui::Label>().SetWrap(false); }

float TextFitWidth::CalcRatio() const {
  const float box = GetRect().Size().x;
  const float text = GetNode().Require<ui::Label>().PreferredWidth();
  // A box of 100 and a text of 150 give about 0.67. A text of 50 gives 1, or 2 with extend_width.
  // An empty text gives 1 and avoids a division by zero.
  return text > 0 && (box < text || extend_width) ? box / text : 1;
}

float TextFitWidth::GetAlimentAdjustX() const {
  const auto& label = GetNode().Require<ui::Label>();
  const float ratio = CalcRatio();
  const float side = ui::LeadingShare(label.GetAlign()).x;
  if (ratio == 1 || side == 0.5F) return 0;
  // Scaling happens around the pivot and would pull the aligned edge away from the box. With a box
  // of 100, a text of 200, pivot 0.5 and side 0, the edge moves from -50 to -25, and the shift of
  // -25.25 brings it back to within a quarter unit.
  return ratio * ((GetRect().Size().x - label.PreferredWidth()) * (GetRect().Pivot().x - side) - 0.5F);
}

void TextFitWidth::ModifyMesh(ui::Mesh& mesh) {
  const float scale_x = CalcRatio();
  const float shift = GetAlimentAdjustX();
  for (ui::Vertex& vertex : mesh.vertices) vertex.position.x = shift + vertex.position.x * scale_x;
}

Vec3 Italic::TransformItalic::transform(Vec3 position) const {
  // The order matters: turning by 45 degrees first makes the stretch along x change the angle
  // between the letters' axes instead of just their width.
  return adjustRotation * (baseRotation * (position * Vec3(widthScale, 1, 1)) * Vec3(dstWidth, 1, 1));
}

Italic::TransformItalic Italic::GetTransformItalic() const {
  const float half = targetAngle / 2;
  // Indexed by Adjust, so the order must follow the enum. For a right slant of 60 degrees, the
  // stretch leaves the baseline at -30 and the uprights at 30. Type1 adds 30, giving a level
  // baseline and uprights at 60; Type3 adds 60, giving vertical uprights and a rising baseline.
  // Type2 and Type4 do the same for a left slant.
  const std::array adjustments = {0.0F, half, -half, 90 - half, half - 90};
  return {AngleAxis(italicRight ? -BaseAngle : BaseAngle, kForward), AngleAxis(adjustments.at(ToInt(adjust)), kForward),
          std::tan(glm::radians(90 - half)), widthScale};
}

void Italic::ModifyMesh(ui::Mesh& mesh) {
  const TransformItalic slant = GetTransformItalic();
  for (ui::Vertex& vertex : mesh.vertices) vertex.position = slant.transform(vertex.position);
}

}  // namespace ORVFW::uGUI

Color GradationText::BlendColor(Color colorA, Color colorB) const {
  const Color blend = BlendMode == Blend::Add        ? colorA + colorB
                      : BlendMode == Blend::Multiply ? colorA * colorB
                                                     : colorB;
  return {Clamp01(blend.r), Clamp01(blend.g), Clamp01(blend.b), Clamp01(blend.a)};
}

void GradationText::ModifyMesh(ui::Mesh& mesh) {
  const std::span<ui::Vertex> letters = mesh.Foreground();
  // There is no smallest or largest letter in an empty range, so minmax must not see one.
  if (letters.empty()) return;
  // The enum value serves as the coordinate index: Horizontal reads x, Vertical reads y.
  const auto along = [this](const ui::Vertex& vertex) { return vertex.position[ToInt(GradientType)]; };
  const auto [first, last] = std::ranges::minmax(letters, {}, along);
  for (ui::Vertex& vertex : letters) {
    // With letters from 0 to 200 and an Offset of 0.25, a vertex at 150 takes the gradient's
    // colour at 0.5. Past either end the gradient stays level.
    vertex.color = BlendColor(vertex.color,
                              EffectGradient.Evaluate(InverseLerp(along(first), along(last), along(vertex)) - Offset));
  }
}

void CguiOutline::SetEffectColor(Color color) {
  m_EffectColor_ = color;
  // The colour lives in the vertices, so the mesh has to be built again.
  MarkDirty();
}

void CguiOutline::ModifyMesh(ui::Mesh& mesh) {
  // Four overlapping copies would hardly fade with the graphic, so their alpha is squared.
  const auto colorOf = [this](float ownAlpha) {
    const int own = RoundToInt(ownAlpha * kOpaque);
    if (!m_UseGraphicAlpha || own >= kOpaque) return m_EffectColor_;
    // In whole steps of 255, rounded down: an own alpha of 0.4 is 102, and under an opaque effect
    // colour it stays 102; squared, it becomes 40, about 0.16.
    const int alpha = own * RoundToInt(m_EffectColor_.a * kOpaque) / kOpaque;
    const int squared = alpha * alpha / kOpaque;
    return m_EffectColor_.WithAlpha(static_cast<float>(squared) / kOpaque);
  };
  Shadows shadows(mesh);
  for (const Vec2& diagonal : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
    shadows.Add(diagonal * m_EffectDistance, colorOf);
  shadows.Finish();
}

void UguiSoftShadow::ModifyMesh(ui::Mesh& mesh) {
  Shadows shadows(mesh);
  // The defaults make 12 directions of 4 rings, 48 copies. In ring 0 the distance is 0, so its 12
  // copies coincide.
  for (int direction = 0; direction < _OutLineResolution; ++direction) {
    const float angle =
        2 * std::numbers::pi_v<float> * static_cast<float>(direction) / static_cast<float>(_OutLineResolution);
    for (int ring = 0; static_cast<float>(ring) < _BlurResolution; ++ring) {
      const auto distance = static_cast<float>(ring);
      // For a _BlurResolution of 4 the rings get 191, 170, 128 and 0 out of 255, fading outwards.
      // The loop keeps the divisor above 0; with a fractional resolution it can fall below 1 and
      // make the result negative, which the clamp turns into 0.
      const float strength = Clamp01(RoundToEven(kOpaque - kOpaque / (_BlurResolution - distance)) / kOpaque);
      shadows.Add(
          effectDistance + Vec2(std::sin(angle), std::cos(angle)) * distance * _OutlineWidth, [&](float ownAlpha) {
            return effectColor.WithAlpha(effectColor.a * BlurContrast * strength * (useGraphicAlpha ? ownAlpha : 1));
          });
    }
  }
  shadows.Finish();
}

std::optional<Gradient> CguiGradientCtrl::GetGradientById(const std::string& id) const {
  // Hands out a copy, so changing it does not alter the table.
  return m_GradientList.contains(id) ? std::optional(m_GradientList.at(id).gradient) : std::nullopt;
}

void CguiGradientCtrl::SetGameObjectById(const std::string& id) const {
  if (auto* effect = GetNode().Peek<GradationText>()) {
    effect->EffectGradient = GetGradientById(id).value_or(effect->EffectGradient);
    effect->MarkDirty();
  }
  for (const Ref<CguiOutline>& outline : GetNode().GetAll<CguiOutline>()) outline->SetEffectColor(GetOutlineById(id));
  if (auto* label = GetNode().Peek<ui::Label>()) label->SetOutlineColor(GetOutlineById(id));
}
