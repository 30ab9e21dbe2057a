// Effects that rewrite a label's mesh: fitted width, slant, gradient, offset outline and soft shadow.
#pragma once

#include <optional>
#include <string>

#include "core/log/verbose.h"
#include "engine/base/collections.h"
#include "engine/ui/graphic.h"
#include "ui/effects/curves.h"

namespace ORVFW::uGUI {

struct Verbose : Common::Verbose<Verbose> {};

// Squeezes a one-line label to the width of its box, keeping its aligned edge.
class TextFitWidth : public ui::MeshModifier {
 public:
  float CalcRatio() const;
  float GetAlimentAdjustX() const;
  void Refresh() { MarkDirty(); }

  void OnCreate() override;
  void ModifyMesh(ui::Mesh& mesh) override;

  // Also stretches a text that is too short.
  bool extend_width = false;
  FIELDS(extend_width);
};

class Italic : public ui::MeshModifier {
 public:
  MEMBER_ENUM(Adjust, None, Type1, Type2, Type3, Type4);
  static constexpr float BaseAngle = 45;

  struct TransformItalic {
    Vec3 transform(Vec3 position) const;

    Quat baseRotation;
    Quat adjustRotation;
    float dstWidth = 1;
    float widthScale = 1;
  };

  TransformItalic GetTransformItalic() const;
  void Refresh() { MarkDirty(); }
  void ModifyMesh(ui::Mesh& mesh) override;

  Adjust adjust = Adjust::Type1;
  bool italicRight = true;
  float targetAngle = 60;
  float widthScale = 1;
  FIELDS(adjust, italicRight, targetAngle, widthScale);
};

}  // namespace ORVFW::uGUI

// Colours the letters; a label's own outline keeps its colour.
class GradationText : public ui::MeshModifier {
 public:
  MEMBER_ENUM(Type, Horizontal, Vertical);
  MEMBER_ENUM(Blend, Override, Add, Multiply);

  Color BlendColor(Color colorA, Color colorB) const;
  void ModifyMesh(ui::Mesh& mesh) override;

  Type GradientType = Type::Horizontal;
  Blend BlendMode = Blend::Multiply;
  float Offset = 0;
  Gradient EffectGradient;
  FIELDS(GradientType, BlendMode, Offset, EffectGradient);
};

// Draws a graphic four more times behind itself, moved diagonally. For letters, a label's own `outline` looks better.
class CguiOutline : public ui::MeshModifier {
 public:
  Color EffectColor() const { return m_EffectColor_; }
  void SetEffectColor(Color color);
  void ModifyMesh(ui::Mesh& mesh) override;

  Vec2 m_EffectDistance{1, 1};
  bool m_UseGraphicAlpha = true;
  FIELDS(m_EffectColor_, m_EffectDistance, m_UseGraphicAlpha);

 private:
  Color m_EffectColor_ = Color::Black().WithAlpha(0.5F);
};

// Rings of faint copies behind a graphic: dozens of them, so it is for short labels.
class UguiSoftShadow : public ui::MeshModifier {
 public:
  void ModifyMesh(ui::Mesh& mesh) override;

  Color effectColor = Color::Black().WithAlpha(0.5F);
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
  float _OutlineWidth = 8;
  int _OutLineResolution = 12;
  float _BlurResolution = 4;
  float BlurContrast = 0.3F;
  FIELDS(effectColor, effectDistance, useGraphicAlpha, _OutlineWidth, _OutLineResolution, _BlurResolution,
         BlurContrast);
};

// A table of gradients and outline colours for the label on the same node.
class CguiGradientCtrl : public Component {
 public:
  struct ExGradient {
    Gradient gradient;
    Color outline = Color::Black();
    RECORD(gradient, outline);
  };

  std::optional<Gradient> GetGradientById(const std::string& id) const;
  Color GetOutlineById(const std::string& id) const {
    const auto found = m_GradientList.find(id);
    return found != m_GradientList.end() ? found->second.outline : ExGradient{}.outline;
  }
  // An id that is not in the table leaves the gradient and paints the outlines black.
  void SetGameObjectById(const std::string& id) const;

  OrderedMap<std::string, ExGradient> m_GradientList;
  FIELDS(m_GradientList);
};
