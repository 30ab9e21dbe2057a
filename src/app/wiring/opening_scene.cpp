// The opening movie of the tutorial.
#include "account/tutorial/scene_opening.h"
#include "app/wiring.h"
#include "core/scene/scene_table.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<SceneOpening>(SceneName::SceneOpening); }

}  // namespace
