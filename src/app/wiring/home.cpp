// The home's scene.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "home/scene_home.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<SceneHome>(SceneName::SceneHome); }

}  // namespace
