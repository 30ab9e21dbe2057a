// CharaWindowCtrl::GUI::Name: a character's name plate: attribute, kind, names and rank stars. The detail window and
// the story archive's communication view both show it, in a plate without and one with a nickname.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"

class CharaPackData;

// The plate's nodes (the kit's CharaNamePlate).
struct CharaNamePlateView : View<CharaNamePlateView> {
  using View::View;

  Ref<CguiImageCtrl> Icon_Atr = Bind<CguiImageCtrl>("Icon_Atr");
  Ref<CguiTextCtrl> Txt_Kind = Bind<CguiTextCtrl>("Txt_Kind");
  Ref<CguiTextCtrl> Txt_Name_EG = Bind<CguiTextCtrl>("Txt_Name_EG");
  // A plate for a nickname has "Param01" (the nickname) and "Param02" (the name) in its text.
  Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("Txt_Name");
  std::vector<Ref<CguiReplaceSpriteCtrl>> StarAll = BindList<CguiReplaceSpriteCtrl>("StarAll/Icon_Star");
};

class CharaWindowCtrl::GUI::Name {
 public:
  static constexpr int kStarFull = 1;
  static constexpr int kStarEmpty = 2;

  explicit Name(views::PartNode plate) : baseObj(plate.node), gui_(plate) {}

  // Shows the plate. With `maxDisp` the stars are those of the character as first obtained.
  void Setup(const CharaPackData& cpd, bool maxDisp) const;

  Ref<Node> baseObj;

 private:
  CharaNamePlateView gui_;
};
