// FieldFigure: how a room (the home, the tree house, the picnic) puts a character's figure on its field: on the
// field's character layers, unarmed, see-through until the room shows her, with her shadow's size.
#pragma once

#include <string>

#include "render/chara/chara_model_handle.h"

namespace gfx {
class Camera;
}

namespace FieldFigure {

inline const std::string kLayer = "FieldPlayer";
inline const std::string kShadowLayer = "FieldPlayerShadow";

// `active`: the model shows at once (still see-through); else the room turns it on once she is placed.
void SetUp(CharaModelHandle& model, bool active, float shadowSize);
// The room's camera draws the figures and their shadows.
void ShowOn(gfx::Camera& camera);

}  // namespace FieldFigure
