// IconAccessorySet: one cell of an accessory list: the shared accessory icon, the selection frame and the number
// badge, bound on a cell made from the shell's Icon_AccessorySet.
#pragma once

#include "ui/icons/icon_cell.h"

class IconAccessoryCtrl;

struct IconAccessorySet : IconCell {
  // Instantiates the shared icon under the cell's "Icon_Accessory".
  explicit IconAccessorySet(Node& cell);

  Ref<IconAccessoryCtrl> iconAccessoryCtrl;
};
