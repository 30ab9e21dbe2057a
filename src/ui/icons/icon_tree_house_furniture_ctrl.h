// IconTreeHouseFurnitureCtrl: the card of a piece of tree house furniture: its thumbnail, or the poster that it holds.
#pragma once

#include "ui/icons/icon_parts.h"

class TreeHouseFurnitureStatic;

class IconTreeHouseFurnitureCtrl : public Component {
 public:
  struct SetupParam {
    Shared<TreeHouseFurnitureStatic> thfs;
  };

  // No furniture hides the card.
  void Setup(const SetupParam& param);
  void DispFurnitureChange() const;

  Shared<TreeHouseFurnitureStatic> treeHouseFurnitureStatic;

  Ref<CguiRawImageCtrl> texFurniture;
  Ref<CguiImageCtrl> texBasePoster;
  Ref<CguiRawImageCtrl> texFriendsPosterBg;
  Ref<CguiRawImageCtrl> texFriendsPosterChara;
  Ref<CguiRawImageCtrl> texPhotoPoster;
  Ref<CguiRawImageCtrl> rawImgRareFrame;
  Ref<CguiTextCtrl> textCardName;
  FIELDS(texFurniture, texBasePoster, texFriendsPosterBg, texFriendsPosterChara, texPhotoPoster, rawImgRareFrame,
         textCardName);
};
