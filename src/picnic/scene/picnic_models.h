// The picnic's character models: made hidden under the field, in the home's stand-by motion, so that their loading
// overlaps the stage's.
#pragma once

#include "engine/base/ref.h"

class CharaModelHandle;
class CharaPackData;
class Node;

namespace picnic {

struct CharaCtrl;

inline constexpr const char* charaLayer = "FieldPlayer";
inline constexpr const char* charaShadowLayer = "FieldPlayerShadow";

Ref<CharaModelHandle> MakeChara(Node& field, const CharaPackData& cpd);
// Takes the record's model away: its node goes, and the record holds none.
void DropModel(CharaCtrl& cc);

}  // namespace picnic
