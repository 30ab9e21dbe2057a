// The present box's scene.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "mission/present/scene_present.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<ScenePresent>(SceneName::ScenePresent); }

}  // namespace
