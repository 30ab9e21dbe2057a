#include "treehouse/visit/visit_room.h"

#include "engine/base/diagnostics.h"

namespace treehouse {

void UnbuiltVisitRoom::TakeDown(bool /*other*/) {
  Unbuilt("CtrlFurniture");
  Unbuilt("CharaCtrl");
}
bool UnbuiltVisitRoom::Gone(bool /*other*/) const { return true; }
int UnbuiltVisitRoom::SetFurniture(bool /*other*/) {
  Unbuilt("CtrlFurniture");
  return 0;
}
void UnbuiltVisitRoom::SetChara(bool /*other*/) { Unbuilt("CharaCtrl"); }
bool UnbuiltVisitRoom::Ready(bool /*other*/) const { return true; }
void UnbuiltVisitRoom::ChangeStageLight() { Unbuilt("CtrlFurniture"); }

}  // namespace treehouse
