// The ranking menu.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_ranking_args.h"
#include "pvp/ranking/scene_ranking.h"

namespace {

// RankingOpenParam is the argument type here, though most neighbouring scenes use an Args name.
WIRE_ROOM() { SceneTable::Current().Add<SceneRanking, RankingOpenParam>(SceneName::SceneRanking); }

}  // namespace
