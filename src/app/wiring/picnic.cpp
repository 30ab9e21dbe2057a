// The picnic's scene.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "picnic/scene/scene_picnic.h"

namespace {

// Registered without an argument type, unlike scenes that take opening parameters.
WIRE_ROOM() { SceneTable::Current().Add<picnic::ScenePicnic>(SceneName::ScenePicnic); }

}  // namespace
