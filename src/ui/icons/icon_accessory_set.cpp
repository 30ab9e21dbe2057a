#include "ui/icons/icon_accessory_set.h"

#include "engine/templates/template.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/shell/canvas_manager.h"

IconAccessorySet::IconAccessorySet(Node& cell) : IconCell(cell, "Icon_Accessory") {
  iconAccessoryCtrl = CanvasManager::RefResource().Icon_Accessory->Instantiate(iconBase).Require<IconAccessoryCtrl>();
}
