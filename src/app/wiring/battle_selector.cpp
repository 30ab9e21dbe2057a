// The scene of the battle selector.
#include "app/wiring.h"
#include "battle/selector/scene_battle_selector.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_battle_selector_args.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<SceneBattleSelector, SceneBattleSelectorArgs>(SceneName::SceneBattleSelector); }

}  // namespace
