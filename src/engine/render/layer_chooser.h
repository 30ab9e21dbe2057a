// LayerChooser: base of the components that deal with some layers only, which a template lists by name.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace gfx {

class LayerChooser : public Component {
 public:
  LayerMask CullingMask() const { return layers_.empty() ? cullingMask_ : Layers::MaskOf(layers_); }
  void SetCullingMask(LayerMask mask) {
    layers_.clear();
    cullingMask_ = mask;
  }
  void AddLayers(const std::vector<std::string>& names) { SetCullingMask(CullingMask() | Layers::MaskOf(names)); }

  FIELDS(layers_, cullingMask_);

 private:
  std::vector<std::string> layers_;
  LayerMask cullingMask_ = kEveryLayer;
};

}  // namespace gfx
