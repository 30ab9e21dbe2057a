/*
 * Builds a list cell by finding the holder node in it and placing a copy of the shared accessory
 * icon there.
 */
#include "ui/icons/icon_accessory_set.h"

#include "engine/templates/template.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace {

struct HolderView : View<HolderView> {
  static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Icon_AccessorySet", ""}};
  using View::View;
  Ref<Node> holder = Bind("Icon_Accessory");
};

}  // namespace

// The base class is constructed first and receives the holder, so `iconBase` can serve as the new
// icon's parent.
IconAccessorySet::IconAccessorySet(Node& cell) : IconCell(cell, *HolderView(cell).holder) {
  iconAccessoryCtrl = CanvasManager::RefResource().Icon_Accessory->Instantiate(iconBase).Require<IconAccessoryCtrl>();
}
