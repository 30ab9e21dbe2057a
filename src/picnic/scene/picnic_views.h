// The picnic's views: the screen with its friend and play slots, and the window layer. Each binds its nodes once, as
// the screens are made, so that the offline template test sees every path and no frame looks one up.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace picnic {

// A friend's slot: the blank with its hint, her icon with the rank-item counter, and the lock.
struct CharaSlotView : View<CharaSlotView> {
  using View::View;
  Ref<Node> Txt_Touch = Bind("Img_Blank/Txt_Touch");
  Ref<Node> Icon_Chara_Picnic = Bind("Icon_Chara_Picnic");
  Ref<Node> Kiseki_Num = Bind("Icon_Chara_Picnic/Kiseki_Num");
  Ref<MarkLockCtrl> Mark_Lock = Bind<MarkLockCtrl>("Mark_Lock");
};

// A play slot: the play item's icon and the mark of the slot being edited.
struct PlaySlotView : View<PlaySlotView> {
  using View::View;
  Ref<Node> Current = Bind("Bace/Current");
};

struct PicnicView : View<PicnicView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/GUI_Picnic", ""}};
  using View::View;
  Ref<Node> CharaIconAll = Bind("CharaIconAll");
  Ref<Node> CharaSelect = Bind("CharaSelect");
  Ref<Node> PlayIconAll = Bind("PlayIconAll");
  Ref<Node> PlaySelect = Bind("PlaySelect");
  Ref<Node> LeftTop = Bind("LeftTop");
  Ref<Node> RightBtn = Bind("RightBtn");
  std::vector<CharaSlotView> charaSlots = BindViews<CharaSlotView>("CharaIconAll/Picnic_CharaIcon_");
  std::vector<PlaySlotView> playSlots = BindViews<PlaySlotView>("PlayIconAll/Picnic_PlayIcon_");
};

// The layer of the wipe, the drops window and the energy window.
struct PicnicWindowView : View<PicnicWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/GUI_Picnic_Window", ""}};
  using View::View;
  Ref<CguiAECtrl> AEimage_Wipe = Bind<CguiAECtrl>("Wipe_All/AEimage_Wipe");
  Ref<CguiOpenWindowCtrl> Window_ItemGet = Bind<CguiOpenWindowCtrl>("Window_ItemGet");
  Ref<CguiOpenWindowCtrl> Window_StaminaCharge = Bind<CguiOpenWindowCtrl>("Window_StaminaCharge");
};

struct PicnicBuyView : View<PicnicBuyView> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_Picnic_Buy_Food", ""}};
  using View::View;
  Ref<CguiOpenWindowCtrl> Window_BuyFood = Bind<CguiOpenWindowCtrl>("Window_BuyFood");
};

struct PicnicPlayWindowView : View<PicnicPlayWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/GUI_Picnic_PlayItemWindow", ""}};
  using View::View;
  Ref<CguiOpenWindowCtrl> Window_PlayItem = Bind<CguiOpenWindowCtrl>("Window_PlayItem");
};

}  // namespace picnic
