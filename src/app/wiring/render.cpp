// What earlier rooms ask of the 3D scene.
#include "app/wiring.h"
#include "engine/base/diagnostics.h"

namespace {

WIRE_ROOM() {
  Unbuilt("RenderSettingParam");  // Answers SceneRenderSetting (core/scene/scene_upcalls.h).
}

}  // namespace
