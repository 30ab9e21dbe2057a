// The widget records of the photo growth screen: its two panels, the confirmation and characteristic windows, and
// the conditions window, bound once when the screen is built.
#pragma once

#include <vector>

#include "chara/photo/photo_edit_gui.h"
#include "chara/photo_grow/sel_photo_grow_ctrl.h"
#include "core/animation/ex_animator.h"
#include "data/campaign/campaign_data.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// The sort buttons and the size button of a list.
struct PhotoGrowSortButtonsView : View<PhotoGrowSortButtonsView> {
  using View::View;

  Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("Btn_FilterOnOff");
  Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("Btn_Sort");
  Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("Btn_SortUpDown");
  // Bound as a bare node, unlike the three buttons above, so code that needs a button component
  // has to get it from this node.
  Ref<Node> Btn_SizeChange = Bind("Btn_SizeChange");
};

// Both texts sit beneath the Campaign node, so switching that one node off takes the message and
// the remaining time with it. Both panels use this record, each under its own Campaign parent.
struct PhotoGrowCampaignView : View<PhotoGrowCampaignView> {
  using View::View;

  Ref<Node> Campaign = Bind("SelCmn_CampaignInfo");
  Ref<CguiTextCtrl> Txt_Campaign = Bind<CguiTextCtrl>("SelCmn_CampaignInfo/Popup_Campaign_Friends/Txt_kind");
  Ref<CguiTextCtrl> CampaignTimeText = Bind<CguiTextCtrl>("SelCmn_CampaignInfo/TimeInfo/Num_Time");
};

struct PhotoGrowTop : View<PhotoGrowTop> {
  using View::View;

  Ref<ExAnimator> SelCmn_AllInOut = Bind<ExAnimator>("");
  // Paths inside a nested record start at the node given here, so Btn_Sort resolves to
  // All/WindowAll/SortFilterBtnsAll/Btn_Sort under the panel. Renaming a node on that way breaks
  // every binding below it.
  PhotoGrowSortButtonsView buttons = BindView<PhotoGrowSortButtonsView>("All/WindowAll/SortFilterBtnsAll");
  Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("All/WindowAll/ScrollView");
  // Lies under the same node as the buttons but is bound by the panel itself, because
  // PhotoGrowMain shares the button record and binds no such count.
  Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("All/WindowAll/SortFilterBtnsAll/Num_Own");
  PhotoGrowCampaignView campaign = BindView<PhotoGrowCampaignView>("All/WindowAll/Campaign");
  Ref<Node> Txt_None = Bind("All/WindowAll/Txt_None");
  // The campaign shown, from the visit's start.
  Shared<CampaignGrowData> campaignGrowData;
};

struct PhotoGrowParamView : View<PhotoGrowParamView> {
  using View::View;

  Ref<CguiTextCtrl> Num_Before = Bind<CguiTextCtrl>("Num_Before");
  Ref<CguiTextCtrl> Num_After = Bind<CguiTextCtrl>("Num_After");
};

struct PhotoGrowMain : View<PhotoGrowMain> {
  using View::View;

  Ref<ExAnimator> SelCmn_AllInOut = Bind<ExAnimator>("");
  // The same button record as in PhotoGrowTop, rooted under PhotoAll instead of WindowAll; a
  // widget added to the record must therefore exist in both panels.
  PhotoGrowSortButtonsView buttons = BindView<PhotoGrowSortButtonsView>("All/PhotoAll/SortFilterBtnsAll");
  Ref<CguiButtonCtrl> ButtonL = Bind<CguiButtonCtrl>("All/UseInfo/ButtonL");
  Ref<CguiButtonCtrl> ButtonC = Bind<CguiButtonCtrl>("All/UseInfo/ButtonC");
  Ref<CguiButtonCtrl> ButtonR = Bind<CguiButtonCtrl>("All/UseInfo/ButtonR");
  Ref<CguiTextCtrl> Num_Lv_Before = Bind<CguiTextCtrl>("All/BasePhoto/StatusInfo/Num_Lv_Before");
  Ref<CguiTextCtrl> Num_Lv_After = Bind<CguiTextCtrl>("All/BasePhoto/StatusInfo/Num_Lv_After");
  // One before and after pair for each status entry under Contents. The length comes from the
  // binding and not from a constant here, so loops should go by the vector's size.
  std::vector<PhotoGrowParamView> Contents = BindViews<PhotoGrowParamView>("All/BasePhoto/StatusInfo/Contents");
  Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("All/PhotoAll/ScrollView");
  // This text and Num_Coin both end in a node named Num; only the middle of the path, OwnCoin or
  // UseCoin, tells them apart, so a mix-up would still compile.
  Ref<CguiTextCtrl> OwnCoin = Bind<CguiTextCtrl>("All/UseInfo/OwnCoin/Num");
  Ref<CguiTextCtrl> Num_Coin = Bind<CguiTextCtrl>("All/UseInfo/UseCoin/Num");
  // Only the node is bound here; the icon control is a separate reference, baseIconPhotoCtrl in
  // SelPhotoGrowCtrl::GUI.
  Ref<Node> baseIconHolder = Bind("All/BasePhoto/StatusInfo/Icon_Photo");
  Ref<CguiTextCtrl> Num_Exp_Next = Bind<CguiTextCtrl>("All/BasePhoto/StatusInfo/ExpGage/Num_Exp_Next");
  Ref<ui::Image> Gage_Up = Bind<ui::Image>("All/BasePhoto/StatusInfo/ExpGage/Gage_Up");
  Ref<ui::Image> Gage = Bind<ui::Image>("All/BasePhoto/StatusInfo/ExpGage/Gage");
  // A single node for the whole mark group. SelPhotoGrowCtrl::GUI has a vector of the same name
  // that holds the lit part of each mark, so check which of the two a caller means.
  Ref<Node> RebirthIcon_Before = Bind("All/BasePhoto/StatusInfo/RebirthIcon_Before");
  Ref<Node> RebirthIcon_After = Bind("All/BasePhoto/StatusInfo/RebirthIcon_After");
  Ref<CguiTextCtrl> Num_SelPhoto = Bind<CguiTextCtrl>("All/PhotoAll/Num_SelPhoto");
  PhotoGrowCampaignView campaign = BindView<PhotoGrowCampaignView>("All/PhotoAll/Campaign");
  Ref<CguiButtonCtrl> Btn_Info = Bind<CguiButtonCtrl>("All/BasePhoto/StatusInfo/Btn_Info");
  Ref<InfoPhotoItemEffectCtrl> infoPhotoItemEffectCtrl =
      Bind<InfoPhotoItemEffectCtrl>("All/BasePhoto/StatusInfo/ItemEffect/Info_PhotoItemEffect");
  // A list of texts whose length is set by the binding, so an index has to be checked against its
  // size.
  std::vector<Ref<CguiTextCtrl>> Num_Percents =
      BindList<CguiTextCtrl>("All/BasePhoto/StatusInfo/ItemEffect/UpInfo/Num_Percent");
  Ref<Node> Txt_None = Bind("All/PhotoAll/Txt_None");
  // Separate from the field of the same name in PhotoGrowTop: setting one leaves the other as it
  // was.
  Shared<CampaignGrowData> campaignGrowData;
};

// Both panels live in one prefab and are found by name from its root, which is why the paths in
// PhotoGrowTop and PhotoGrowMain begin at their own panel.
struct PhotoGrowScreenView : View<PhotoGrowScreenView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_PhotoGrow", ""}};
  using View::View;

  PhotoGrowTop photoGrowTop = BindView<PhotoGrowTop>("PhotoGrow_Top");
  PhotoGrowMain photoGrowMain = BindView<PhotoGrowMain>("PhotoGrow_Main");
};

struct PhotoGrowConfirmWindow : View<PhotoGrowConfirmWindow> {
  // The prefab holds more than one window: the second string picks Window_PhotoGrow, while
  // WindowPhotoCharacteristic picks its own window from the same prefab.
  static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_PhotoGrow_Window", "Window_PhotoGrow"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiTextCtrl> MassageText = Bind<CguiTextCtrl>("Base/Window/Massage");
  Ref<CguiTextCtrl> MassageCautionText = Bind<CguiTextCtrl>("Base/Window/Massage_Caution");
  Ref<CguiTextCtrl> Num_CoinUse = Bind<CguiTextCtrl>("Base/Window/ItemUse/Num");
  Ref<CguiTextCtrl> Num_CoinOwn = Bind<CguiTextCtrl>("Base/Window/ItemOwn/Num");
  Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("Base/Window/PhotoUseInfo/ScrollView_PhotoIconAll");
  // The text bound next is a child of this node, so hiding the base hides its text too; the left
  // pair is built the same way.
  Ref<Node> RightFukidasiBase = Bind("Base/Window/tex_Fukidashi_Right");
  Ref<CguiTextCtrl> RightFukidasiText = Bind<CguiTextCtrl>("Base/Window/tex_Fukidashi_Right/Txt_Info");
  Ref<Node> LeftFukidasiBase = Bind("Base/Window/tex_Fukidashi_Left");
  Ref<CguiTextCtrl> LeftFukidasiText = Bind<CguiTextCtrl>("Base/Window/tex_Fukidashi_Left/Txt_Info");
};

struct WindowPhotoCharacteristic : View<WindowPhotoCharacteristic> {
  static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_PhotoGrow_Window", "Window_PhotoTokusei"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
  // The before and after halves have the same inner layout, and only PhotoInfo_Before or
  // PhotoInfo_After in the path differs.
  Ref<CguiTextCtrl> Txt_PhotoName_Before = Bind<CguiTextCtrl>("Base/Window/PhotoInfo_Before/TitleBase/Txt_PhotoName");
  Ref<CguiTextCtrl> Txt_Info_Before = Bind<CguiTextCtrl>("Base/Window/PhotoInfo_Before/Txt_Info");
  Ref<CguiTextCtrl> Txt_PhotoName_After = Bind<CguiTextCtrl>("Base/Window/PhotoInfo_After/TitleBase/Txt_PhotoName");
  Ref<CguiTextCtrl> Txt_Info_After = Bind<CguiTextCtrl>("Base/Window/PhotoInfo_After/Txt_Info");
};

struct SelPhotoGrowCtrl::GUI {
  explicit GUI(Node& screen, Node& windows, Node& selectWindow);

  PhotoGrowScreenView screen;
  // This and photoGrowMain are references, so the constructor has to bind them in its initializer
  // list. Members are initialised in declaration order, so screen must stay declared above them if
  // they refer into it. A copied GUI would still refer to the panels of the original.
  PhotoGrowTop& photoGrowTop;
  PhotoGrowMain& photoGrowMain;
  PhotoGrowConfirmWindow photoGrowConfirmWindow;
  WindowPhotoCharacteristic photoCharacteristicWindow;
  PhotoGrowSelectWindowCtrl photoGrowSelectWindow;
  Ref<IconPhotoCtrl> baseIconPhotoCtrl;
  // The lit part of each level rank mark, now and after.
  std::vector<Ref<Node>> RebirthIcon_Before;
  std::vector<Ref<Node>> RebirthIcon_After;
  // The cells of the base list's and the material list's rows that exist now.
  std::vector<IconPhotoSet> topSelectPhotoIcon;
  std::vector<IconPhotoSet> reservePhotoIcon;
  // The windows' roots, which live under the shell's system panel.
  std::vector<Ref<Node>> windows;
};
