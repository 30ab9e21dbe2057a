// The scenes of the gacha.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_gacha_args.h"
#include "gacha/scene_gacha.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<SceneGacha, GachaOpenParam>(SceneName::SceneGacha); }

}  // namespace
