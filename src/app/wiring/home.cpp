// The home's scene.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_home_args.h"
#include "home/scene_home.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<SceneHome, SceneHomeArgs>(SceneName::SceneHome); }

}  // namespace
