// The picnic's views: the screen with its friend and play slots, and the window layer. Each binds its nodes once, as
// the screens are made, so that the offline template test sees every path and no frame looks one up.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/lists/chara_picker_view.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace picnic {

// A friend's icon of the picnic, on her slot or in the list: her icon, the counter of her rank items, and the marks of
// the placement. The list's blank icon has lost her icon and the counter, and a layout may leave the marks out.
struct PicnicCharaIconView : View<PicnicCharaIconView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/Icon_Chara_Picnic", ""}};
  using View::View;
  Ref<IconCharaCtrl> Icon_Chara = BindOptional<IconCharaCtrl>("Icon_Chara");
  Ref<Node> Kiseki_Num = BindOptional("Kiseki_Num");
  Ref<Node> kisekiCount = BindOptional("Kiseki_Num/Num_Txt");
  Ref<Node> Current = BindOptional("Icon_CharaSet/Current");
  Ref<Node> Remove = BindOptional("Icon_CharaSet/Remove");
  Ref<Node> Fnt_Selected = BindOptional("Icon_CharaSet/Fnt_Selected");
  Ref<Node> Txt_Disable = BindOptional("Icon_CharaSet/Txt_Disable");
  Ref<Node> AEImage_Eff_Change = BindOptional("Icon_CharaSet/AEImage_Eff_Change");
};

// The time to a slot's next drop: its caption, its figure and its gauge.
struct SlotTimerView : View<SlotTimerView> {
  using View::View;
  Ref<Node> Txt = Bind("Txt");
  Ref<CguiTextCtrl> Num_Time = Bind<CguiTextCtrl>("Num_Time");
  Ref<Node> TimeGage = Bind("TimeGage");
  Ref<ui::Image> Gage = Bind<ui::Image>("TimeGage/Gage");
};

// A friend's slot: the blank with its hint, her icon with the rank-item counter, the time to her next drop, the pass's
// bonus, and the lock.
struct CharaSlotView : View<CharaSlotView> {
  using View::View;
  Ref<Node> Txt_Touch = Bind("Img_Blank/Txt_Touch");
  Ref<Node> Img_Blank = Bind("Img_Blank");
  Ref<Node> Icon_Chara_Picnic = Bind("Icon_Chara_Picnic");
  PicnicCharaIconView icon = BindView<PicnicCharaIconView>("Icon_Chara_Picnic");
  Ref<Node> Kiseki_Num = Bind("Icon_Chara_Picnic/Kiseki_Num");
  SlotTimerView timer = BindView<SlotTimerView>("");
  Ref<Node> Txt_Buff = Bind("Txt_Buff");
  Ref<CguiTextCtrl> buffText = Bind<CguiTextCtrl>("Txt_Buff/Text");
  Ref<MarkLockCtrl> Mark_Lock = Bind<MarkLockCtrl>("Mark_Lock");
};

// A play slot: the play item's icon with its hint, the mark of the slot being edited, the time to its next reward and
// the pass's bonus.
struct PlaySlotView : View<PlaySlotView> {
  using View::View;
  Ref<Node> Bace = Bind("Bace");
  Ref<Node> Current = Bind("Bace/Current");
  Ref<Node> AEImage_Eff_Change = Bind("Bace/AEImage_Eff_Change");
  Ref<Node> Icon = Bind("Bace/Icon");
  Ref<Node> Txt_Touch = Bind("Bace/Txt_Touch");
  SlotTimerView timer = BindView<SlotTimerView>("Bace");
  Ref<Node> Txt_Buff = Bind("Bace/Txt_Buff");
};

// The energy at the top left: its time, its gauge, the lamp that blinks while it is empty, and the food button.
struct StaminaView : View<StaminaView> {
  using View::View;
  Ref<Node> Num_Time = Bind("Num_Time");
  Ref<ui::Image> Gage = Bind<ui::Image>("StaminaGage/Gage");
  Ref<CguiAECtrl> Chargelamp = Bind<CguiAECtrl>("Chargelamp");
  Ref<CguiButtonCtrl> Btn_Add_Food = Bind<CguiButtonCtrl>("Btn_Add_Food");
};

// The panel of the friends to choose from, with its OK.
struct PicnicCharaPickerView : CharaPickerView {
  using CharaPickerView::CharaPickerView;
  Ref<CguiButtonCtrl> Btn_OK = Bind<CguiButtonCtrl>("Btn_OK");
};

// The panel of the play items: a tab for each category, the list, and OK.
struct PlayPickerView : View<PlayPickerView> {
  using View::View;
  Ref<Node> BtnAll = Bind("BtnAll");
  Ref<ORVFW::uGUI::ReuseScroll> ScrollView = Bind<ORVFW::uGUI::ReuseScroll>("PlayAll/ScrollView");
  Ref<CguiButtonCtrl> Btn_PlayOK = Bind<CguiButtonCtrl>("Btn_PlayOK");
};

// A play item as the play list shows it: its icon, name and text, the reward it brings, and its markers. The list's
// blank icon has lost all but the marker of the removal; the others have lost that.
struct PlayListIconView : View<PlayListIconView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/Icon_Play_Picnic", ""}};
  using View::View;
  Ref<Node> Bace = Bind("Bace");
  Ref<Node> Icon = BindOptional("Bace/Icon");
  Ref<CguiTextCtrl> Name = BindOptional<CguiTextCtrl>("Bace/Name");
  Ref<Node> Line = BindOptional("Bace/Line");
  Ref<CguiTextCtrl> Txt = BindOptional<CguiTextCtrl>("Bace/Txt");
  Ref<Node> GetItem = BindOptional("Bace/GetItem");
  Ref<Node> Icon_GetItem = BindOptional("Bace/GetItem/Icon_GetItem");
  Ref<Node> Remove = BindOptional("Bace/Remove");
  Ref<Node> Disable = BindOptional("Bace/Disable");
  Ref<Node> AEImage_Eff_Change = BindOptional("AEImage_Eff_Change");
};

// A row of the friend list: the places of its two icons.
struct CharaRowView : View<CharaRowView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/PicnicCharaRow", ""}};
  using View::View;
  std::vector<Ref<Node>> places{Bind("Icon_Chara01"), Bind("Icon_Chara02")};
};

// A row of the play list: the places of its two icons.
struct PlayRowView : View<PlayRowView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/PicnicPlayRow", ""}};
  using View::View;
  std::vector<Ref<Node>> places{Bind("Icon_Play01"), Bind("Icon_Play02")};
};

struct PicnicView : View<PicnicView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/GUI_Picnic", ""}};
  using View::View;
  Ref<Node> CharaIconAll = Bind("CharaIconAll");
  Ref<Node> CharaSelect = Bind("CharaSelect");
  PicnicCharaPickerView charaPicker = BindView<PicnicCharaPickerView>("CharaSelect");
  Ref<Node> PlayIconAll = Bind("PlayIconAll");
  Ref<Node> PlaySelect = Bind("PlaySelect");
  PlayPickerView playPicker = BindView<PlayPickerView>("PlaySelect");
  Ref<Node> LeftTop = Bind("LeftTop");
  Ref<Node> RightBtn = Bind("RightBtn");
  StaminaView stamina = BindView<StaminaView>("LeftTop/Stamina");
  Ref<CguiButtonCtrl> Btn_View = Bind<CguiButtonCtrl>("RightBtn/Btn_View");
  Ref<CguiButtonCtrl> Btn_Hide = Bind<CguiButtonCtrl>("RightBtn/Btn_Hide");
  std::vector<CharaSlotView> charaSlots = BindViews<CharaSlotView>("CharaIconAll/Picnic_CharaIcon_");
  std::vector<PlaySlotView> playSlots = BindViews<PlaySlotView>("PlayIconAll/Picnic_PlayIcon_");
};

// A food of the energy window: what it adds, its icon and count, its price with the buy button, and the refill.
struct FoodSlotView : View<FoodSlotView> {
  using View::View;
  Ref<CguiTextCtrl> Title = Bind<CguiTextCtrl>("Titlebase/Title");
  Ref<Node> Icon = Bind("Icon_Item/Icon");
  Ref<CguiAECtrl> AEimage_Frame = Bind<CguiAECtrl>("Icon_Item/AEimage_Frame");
  Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("Icon_Item/Num_Own");
  Ref<CguiTextCtrl> Price = Bind<CguiTextCtrl>("BuyFood/Price");
  Ref<CguiButtonCtrl> Btn_Buy = Bind<CguiButtonCtrl>("BuyFood/Btn_Buy");
  Ref<CguiButtonCtrl> Btn_Charge = Bind<CguiButtonCtrl>("Btn_Charge");
  Ref<CguiTextCtrl> chargeLabel = Bind<CguiTextCtrl>("Btn_Charge/BaseImage/Txt");
};

// The energy window: the gauge, the coins, the buy-and-refill tick and the foods.
struct EnergyWindowView : View<EnergyWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/GUI_Picnic_Window", "Window_StaminaCharge"}};
  using View::View;
  Ref<Node> Num_Time = Bind("Base/Window/StaminaGage/Num_Time");
  Ref<ui::Image> Gage = Bind<ui::Image>("Base/Window/StaminaGage/Gage");
  Ref<CguiAECtrl> AEimage_CountUp = Bind<CguiAECtrl>("Base/Window/StaminaGage/AEimage_CountUp");
  Ref<CguiTextCtrl> coins = Bind<CguiTextCtrl>("Base/Window/Parts_ItemUseCoin/NumTxt");
  Ref<CguiButtonCtrl> Btn_CheckBox = Bind<CguiButtonCtrl>("Base/Window/Btn_CheckBox");
  Ref<Node> Img_Check = Bind("Base/Window/Btn_CheckBox/BaseImage/Img_Check");
  std::vector<FoodSlotView> foods = BindViews<FoodSlotView>("Base/Window/Food");
};

// A place of the drops window: the item's icon and how many came, the pass's share apart.
struct DropPlaceView : View<DropPlaceView> {
  using View::View;
  Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("Icon_Item");
  Ref<CguiTextCtrl> Num_Get = Bind<CguiTextCtrl>("Num_Get");
  Ref<CguiTextCtrl> Num_GetPlus = Bind<CguiTextCtrl>("Num_Get/Num_GetPlus");
};

struct DropWindowView : View<DropWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/GUI_Picnic_Window", "Window_ItemGet"}};
  using View::View;
  std::vector<DropPlaceView> places = BindViews<DropPlaceView>("Base/Window/Grid/ItemIcon");
};

// The layer of the wipe, the drops window and the energy window.
struct PicnicWindowView : View<PicnicWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/GUI_Picnic_Window", ""}};
  using View::View;
  Ref<CguiAECtrl> AEimage_Wipe = Bind<CguiAECtrl>("Wipe_All/AEimage_Wipe");
  Ref<CguiOpenWindowCtrl> Window_ItemGet = Bind<CguiOpenWindowCtrl>("Window_ItemGet");
  Ref<CguiOpenWindowCtrl> Window_StaminaCharge = Bind<CguiOpenWindowCtrl>("Window_StaminaCharge");
};

// A row of what a purchase changes: the picture of the item, its name, and how many are held before and after.
struct ChangeRowView : View<ChangeRowView> {
  using View::View;
  Ref<Node> Icon_Tex = Bind("Icon_Tex");
  Ref<CguiTextCtrl> Txt01 = Bind<CguiTextCtrl>("Txt01");
  Ref<CguiTextCtrl> Num_BeforeTxt = Bind<CguiTextCtrl>("Num_BeforeTxt");
  Ref<CguiTextCtrl> Num_AfterTxt = Bind<CguiTextCtrl>("Num_AfterTxt");
};

// The food and the coins that a purchase changes, in the question and in the report.
struct ChangeRowsView : View<ChangeRowsView> {
  using View::View;
  ChangeRowView food = BindView<ChangeRowView>("Parts_ItemUseInfo");
  ChangeRowView coins = BindView<ChangeRowView>("Parts_ItemUseCoin");
};

// The food purchase's window: the food with its count to buy and its price, then the report of what was bought.
struct BuyWindowView : View<BuyWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_Picnic_Buy_Food", "Window_BuyFood"}};
  using View::View;
  Ref<Node> Base_BuyInfo = Bind("Base/Window/Base_BuyInfo");
  Ref<Node> Buy_Img = Bind("Base/Window/Base_BuyInfo/Buy_Img");
  // The food's icon, which the first purchase makes when the layout has none.
  Ref<Node> Icon_Item = BindOptional("Base/Window/Base_BuyInfo/Buy_Img/Icon_Item");
  Ref<CguiTextCtrl> imageCount = Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Buy_Img/Txt_Window/Num_Txt");
  Ref<Node> tex_Fukidashi = Bind("Base/Window/Base_BuyInfo/tex_Fukidashi");
  Ref<CguiTextCtrl> name = Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Txt01");
  Ref<CguiTextCtrl> info = Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Txt02");
  Ref<CguiButtonCtrl> Btn_Min = Bind<CguiButtonCtrl>("Base/Window/Base_BuyInfo/Parts_Exchange/Exchange/Btn_Min");
  Ref<CguiButtonCtrl> Btn_Minus = Bind<CguiButtonCtrl>("Base/Window/Base_BuyInfo/Parts_Exchange/Exchange/Btn_Minus");
  Ref<CguiButtonCtrl> Btn_Plus = Bind<CguiButtonCtrl>("Base/Window/Base_BuyInfo/Parts_Exchange/Exchange/Btn_Plus");
  Ref<CguiButtonCtrl> Btn_Max = Bind<CguiButtonCtrl>("Base/Window/Base_BuyInfo/Parts_Exchange/Exchange/Btn_Max");
  Ref<CguiTextCtrl> count = Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Parts_Exchange/Exchange/Tex/Num_Txt");
  Ref<Node> pricePicture = Bind("Base/Window/Base_BuyInfo/Parts_Exchange/Parts_ItemNeedInfo/Icon_Tex");
  Ref<CguiTextCtrl> price = Bind<CguiTextCtrl>("Base/Window/Base_BuyInfo/Parts_Exchange/Parts_ItemNeedInfo/Num_Txt");
  ChangeRowsView question = BindView<ChangeRowsView>("Base/Window/Base_BuyInfo/Parts_Exchange");
  Ref<Node> Base_BuyReport = Bind("Base/Window/Base_BuyReport");
  Ref<CguiTextCtrl> reportName = Bind<CguiTextCtrl>("Base/Window/Base_BuyReport/Txt01");
  Ref<CguiTextCtrl> reportCount = Bind<CguiTextCtrl>("Base/Window/Base_BuyReport/Txt02");
  ChangeRowsView report = BindView<ChangeRowsView>("Base/Window/Base_BuyReport");
};

struct PicnicBuyView : View<PicnicBuyView> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_Picnic_Buy_Food", ""}};
  using View::View;
  Ref<CguiOpenWindowCtrl> Window_BuyFood = Bind<CguiOpenWindowCtrl>("Window_BuyFood");
  BuyWindowView buy = BindView<BuyWindowView>("Window_BuyFood");
};

// The play reward window: the play item, the time between its rewards, the pass's mark, the places of what its reward
// may give, and the arrows to the other play items.
struct PlayRewardView : View<PlayRewardView> {
  using View::View;
  Ref<Node> Icon_Item = Bind("Base/Window/Icon_Item");
  Ref<CguiTextCtrl> Txt01 = Bind<CguiTextCtrl>("Base/Window/Txt01");
  Ref<CguiTextCtrl> Num_Time = Bind<CguiTextCtrl>("Base/Window/Time_Bse/Num_Time");
  Ref<Node> Txt_Buff = BindOptional("Base/Window/Txt_Buff");
  std::vector<Ref<Node>> rewardPlaces = BindList("Base/Window/InBase_fix/Icon_Item");
  Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("Base/Window/Btn_Yaji_Left");
  Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("Base/Window/Btn_Yaji_Right");
};

struct PicnicPlayWindowView : View<PicnicPlayWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePicnic/GUI/Prefab/GUI_Picnic_PlayItemWindow", ""}};
  using View::View;
  Ref<CguiOpenWindowCtrl> Window_PlayItem = Bind<CguiOpenWindowCtrl>("Window_PlayItem");
  PlayRewardView reward = BindView<PlayRewardView>("Window_PlayItem");
};

}  // namespace picnic
