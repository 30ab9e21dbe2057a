// IconTreeHouseFurnitureCtrl: the card of a piece of tree house furniture: its thumbnail, or the poster that it holds.
#pragma once

#include <optional>

#include "engine/ui/view.h"
#include "ui/icons/icon_parts.h"

class TreeHouseFurnitureStatic;

class IconTreeHouseFurnitureCtrl : public Component {
 public:
  struct SetupParam {
    Shared<TreeHouseFurnitureStatic> thfs;
  };

  // The elements of the card.
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Card_Interior", ""}};
    using View::View;

    Ref<CguiRawImageCtrl> texFurniture = Bind<CguiRawImageCtrl>("Furniture");
    Ref<CguiImageCtrl> texBasePoster = Bind<CguiImageCtrl>("Poster");
    Ref<CguiRawImageCtrl> texFriendsPosterBg = Bind<CguiRawImageCtrl>("Poster/Bg");
    Ref<CguiRawImageCtrl> texFriendsPosterChara = Bind<CguiRawImageCtrl>("Poster/Chara");
    Ref<CguiRawImageCtrl> texPhotoPoster = Bind<CguiRawImageCtrl>("Poster/Photo");
    Ref<CguiRawImageCtrl> rawImgRareFrame = Bind<CguiRawImageCtrl>("Frame");
    Ref<CguiTextCtrl> textCardName = Bind<CguiTextCtrl>("Txt_Name");
  };

  // No furniture hides the card.
  void Setup(const SetupParam& param);
  void DispFurnitureChange() const;

  Shared<TreeHouseFurnitureStatic> treeHouseFurnitureStatic;

  // Bound on first use.
  const GUI& Gui() const;

 private:
  mutable std::optional<GUI> gui_;
};
