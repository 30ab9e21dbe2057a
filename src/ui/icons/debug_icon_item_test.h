// DebugIconItemTest: a developer's tool that saves the icon of every item as a picture.
#pragma once

#include "ui/icons/icon_item_ctrl.h"

class ImageCapture;

class DebugIconItemTest : public Component {
 public:
  // Once the master data have been loaded: fills the samples and starts the export, the first time only.
  void UpdateIcon();

  std::vector<Ref<IconItemCtrl>> iconItemList;
  std::string folder = "../ItemIconImage";
  FIELDS(iconItemList, folder);

 private:
  Routine Export();

  bool started_ = false;
};
