// What earlier rooms ask of the canvas shell.
#include "app/wiring.h"
#include "engine/base/diagnostics.h"

namespace {

WIRE_ROOM() {
  Unbuilt("CanvasManager");      // Answers SceneShell (core/scene/scene_upcalls.h) and PrjLog::Screen.
  Unbuilt("ClickEventTrigger");  // With it come PrjUtil::AddTouchEventTrigger and RemoveTouchEventTrigger, in ui/.
}

}  // namespace
