// FadingModel: base of the model handles, with their opacity, the dimming near the camera, camouflage and matcap.
#pragma once

#include <vector>

#include "engine/scene/node.h"

class CullingCheck;
namespace gfx {
class Material;
}

class FadingModel : public Component {
 public:
  // Stops a fade, and shows from the next step.
  void SetAlpha(float a);
  float GetAlpha() const { return alpha_; }
  // From the present opacity, at the pace that would take `time` seconds for the whole way.
  void FadeIn(float time);
  void FadeOut(float time);
  // False from the start of a fade-out.
  bool IsDisp() const { return fade_ > 0 || (fade_ == 0 && alpha_ > 0); }
  int GetLayer() const { return layer_; }

  // The model fades away while this point is near it. It holds for one frame, and only when its y is not negative.
  void SetNeighboringAlpha(Vec3 na) { NeighboringAlpha = {na, NeighboringAlpha.w}; }
  // Does nothing for a model without a matcap.
  void SetMatCap(float mc);
  float GetMatCap() const { return HasMatCap() ? matCap_ : 0; }

  // The neighbour's position, and in w the factor that it leaves of the opacity.
  Vec4 NeighboringAlpha{0, -1, 0, 1};
  bool camouflage = false;

 protected:
  // Brings the model up to date with the values here.
  virtual void SetEnv() = 0;

  void ResetLook(int layer);
  // Takes the materials of every renderer below `model`; with `matCapName`, only a renderer of that name has a matcap.
  void CollectMaterials(Node& model, std::string_view matCapName = {});
  void AdvanceFade();
  void AdvanceNeighboring(Vec3 position);
  // Holds the opacity to its range, moves the camouflage on, and gives the opacity that shows.
  float SettleLook();
  void WriteMaterials(float shownAlpha);
  bool HasMatCap() const { return matCap_ >= 0; }

  int layer_ = 0;
  float alpha_ = 1;
  // The seconds of a whole fade; negative when fading out, and 0 for none.
  float fade_ = 0;
  float matCap_ = -1;
  float camouflageAlpha_ = 0;
  std::vector<Ref<CullingCheck>> cullingList_;
  std::vector<Shared<gfx::Material>> materials_;
};
