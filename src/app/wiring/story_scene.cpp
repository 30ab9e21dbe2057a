// The scene that plays a story between two others.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_scenario_args.h"
#include "story/scene/scene_scenario.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<SceneScenario, SceneScenarioArgs>(SceneName::SceneScenario); }

}  // namespace
