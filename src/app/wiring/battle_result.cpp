// The result scene, which a won battle and a quest skip hand their result to.
#include "app/wiring.h"
#include "battle/result/scene_battle_result.h"
#include "core/scene/scene_table.h"

namespace {

WIRE_ROOM() {
  SceneTable::Current().Add<battle::SceneBattleResult, battle::SceneBattleResultArgs>(SceneName::SceneBattleResult);
}

}  // namespace
