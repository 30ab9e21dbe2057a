// AELayerConstraint: lets an ordinary node stand in for one layer of a keyframed 2D animation.
#pragma once

#include "ui/ae/ae_image.h"
#include "ui/ae/ae_util.h"

namespace AEAuth3 {

class AELayerConstraint : public Component {
 public:
  void UpdateMatrix();
  void SetLayerHide(bool hide);

  void OnEnable() override { UpdateMatrix(); }
  // The animation draws the layer again as it was authored.
  void OnDisable() override { SetLayerHide(initiallyHidden_); }
  void Update() override { UpdateMatrix(); }

  Ref<AEImage> player;
  std::string layerName;
  bool layerHide = true;
  bool lockPosition = true;
  bool lockRotation = true;
  bool lockScale = true;
  // Of its own graphic, and of its children.
  bool lockVisibility = true;
  // Its graphic takes the player's colour with the layer's opacity, and its canvas group that opacity.
  bool lockColor = true;
  FIELDS(player, layerName, layerHide, lockPosition, lockRotation, lockScale, lockVisibility, lockColor);

 private:
  bool IsBound() const { return boundPlayer_ && boundPlayer_->CompositionVersion() == boundVersion_; }
  void Bind();
  void Sample();
  void Apply();

  Ref<AEImage> boundPlayer_;
  int boundVersion_ = 0;
  std::string boundName_;
  // Only good while IsBound().
  Layer* layer_ = nullptr;
  bool initiallyHidden_ = false;
  std::optional<int> sampledTick_;
  // Absent until the layer has been seen.
  std::optional<Util::Decomposed> placement_;
  Color color_;
  bool visible_ = false;
};

}  // namespace AEAuth3

using AEAuth3::AELayerConstraint;
