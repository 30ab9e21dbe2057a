// The tutorial's own screens: the first one, and the data reset before the opening movie.
#include "account/tutorial/scene_tutorial_end.h"
#include "account/tutorial/scene_tutorial_first.h"
#include "app/start_up/data_initialize_resolver.h"
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_tutorial_first_args.h"

namespace {

WIRE_ROOM() {
  SceneTable& scenes = SceneTable::Current();
  scenes.Add<SceneTutorialFirst, SceneTutorialFirstArgs>(SceneName::SceneTutorialFirst);
  scenes.Add(SceneName::SceneTutorialEnd,
             [] { return MakeShared<SceneTutorialEnd>(&DataInitializeResolver::InitializeActionDataManager); });
}

}  // namespace
