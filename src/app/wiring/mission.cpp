// The scenes of missions.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_mission_args.h"
#include "mission/list/scene_mission.h"

namespace {

// Ties the scene name to SceneMission and to MissionOpenParam, the type of its opening arguments.
WIRE_ROOM() { SceneTable::Current().Add<SceneMission, MissionOpenParam>(SceneName::SceneMission); }

}  // namespace
