// The tree house's scene.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "treehouse/scene/scene_tree_house.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<treehouse::SceneTreeHouse>(SceneName::SceneTreeHouse); }

}  // namespace
