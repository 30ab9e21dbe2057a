// CharaFace: shows face values on a body, as blend shapes, swapped models and the colours of its glowing parts.
#pragma once

#include <vector>

#include "engine/base/collections.h"
#include "engine/base/color.h"
#include "render/chara/chara_rig.h"
#include "render/chara/face_values.h"

namespace gfx {
class Renderer;
class SkinnedMeshRenderer;
}  // namespace gfx

class CharaFace {
 public:
  // Also shows the colours that have been set.
  void Bind(const CharaRig& rig);
  void Apply(const FaceValues::Values& values);

  Color EyeColor() const { return eyeColor_; }
  void SetEyeColor(Color color);
  Color CheekColor() const { return cheekColor_; }
  void SetCheekColor(Color color);

 private:
  struct BlendShapeData {
    Ref<gfx::SkinnedMeshRenderer> mesh;
    int idx = -1;
    // Shown while the value is above a half.
    Ref<Node> swapModel;
  };
  // The models of one feature, such as "eye_": the usual ones give way to any that is swapped in.
  struct SwapGroup {
    std::vector<Ref<Node>> swapped;
    std::vector<Ref<Node>> usual;
  };
  struct GlowingPart {
    Ref<gfx::Renderer> renderer;
    Color color = Color::Clear();
    // The seconds from dark to bright; 0 for a steady light.
    float blinkSeconds = 0;
    // From -1 to 1.
    float phase = 0;
  };

  void BindShapes(const std::vector<Ref<Node>>& nodes);
  void SetFaceData(BlendShapeIndex bsi, float val);
  static void Glow(GlowingPart& part);

  std::vector<BlendShapeData> blendShapeList_;
  OrderedMap<std::string, SwapGroup> modelList_;
  std::vector<GlowingPart> parts_;
  std::vector<Ref<gfx::Renderer>> eyeBall_;
  Ref<gfx::Renderer> cheek_;
  Color eyeColor_ = Color::Clear();
  Color cheekColor_ = Color::White();
};
