/*
 * Puts a figure on the field's layer, unarmed and with an opacity of 0, and lets a camera draw
 * that layer and the shadows' layer.
 */
#include "render/chara/field_figure.h"

#include "engine/render/camera.h"

namespace FieldFigure {

void SetUp(CharaModelHandle& model, bool active, float shadowSize) {
  model.SetLayer(kLayer);
  model.SetModelActive(active);
  model.SetWeaponActive(false);
  model.SetAlpha(0);
  model.shadowSize = shadowSize;
}

void ShowOn(gfx::Camera& camera) { camera.AddLayers({kLayer, kShadowLayer}); }

}  // namespace FieldFigure
