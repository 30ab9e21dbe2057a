// ItemDetailCtrl: the balloon that describes an item while its icon is held, over the blurred screen.
#pragma once

#include "engine/scene/node.h"

class IconItemCtrl;

class ItemDetailCtrl : public Component {
 public:
  void Init();
  // On the other half of the screen than the icon. `viewItem` adds how many the player owns.
  void Open(const IconItemCtrl& ctrl, bool viewItem);
  void Close() const;

 private:
  Ref<Node> Window_;
};
