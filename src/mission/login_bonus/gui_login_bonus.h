// The widgets of the week's login bonus sheet, bound once from its template.
#pragma once

#include <array>
#include <string>

#include "core/animation/ex_animator.h"
#include "data/item/item_data.h"
#include "data/mst/mst_mission.h"
#include "data/mst/mst_type.h"
#include "engine/ui/view.h"
#include "mission/login_bonus/sel_login_bonus.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/record_view.h"

class CguiRawImageCtrl;

// What a day frame shows, by the names that its template binds.
struct DayFrameValues {
  std::string count;
  std::string day;
  std::string name;
  bool stamped = false;
  RECORD(count, day, name, stamped);
};

struct SelLoginBonus::GuiFrameOne : View<GuiFrameOne> {
  static constexpr std::string_view kSheet = "SceneLoginBonus/GUI/Prefab/GUI_LoginBonus";
  // The last day's frame has a look of its own.
  static constexpr ViewPlace kPlaces[] = {{kSheet, "Base/Window01/LoginBonus_List/LoginBonus_day01"},
                                          {kSheet, "Base/Window01/LoginBonus_List/LoginBonus_day07"}};
  using View::View;

  void Show(int day, const MstBonusData& reward, Callback<> onTap) const;

  Ref<Node> baseObj = root;
  Ref<ExAnimator> anime = Bind<ExAnimator>("");
  Ref<Node> Stamp = Bind("Base/Stamp");
  Ref<IconItemCtrl> BonusItem = Bind<IconItemCtrl>("Base/BonusItem/Icon_Item");
  Ref<Node> Login_ItemInfo = Bind("Login_ItemInfo");
  RecordView<DayFrameValues> values = BindView<RecordView<DayFrameValues>>("");
  // "第1天" on this week's sheet, "1天" on the next.
  bool withOrdinal = true;
};

// What a cumulative column shows.
struct TotalPanelValues {
  std::string days;
  std::string remaining;
  RECORD(days, remaining);
};

// A cumulative column: on the sheet, on next week's sheet and in the reward-reached pop-up.
struct TotalPanel : View<TotalPanel> {
  static constexpr ViewPlace kPlaces[] = {
      {"SceneLoginBonus/GUI/Prefab/LoginBonus_TotalBonus_Normal", ""},
      {"SceneLoginBonus/GUI/Prefab/LoginBonus_TotalBonus_Special", ""},
      {SelLoginBonus::GuiFrameOne::kSheet, "Base/Window01/Total_Normal/LoginBonus_TotalBonus_Normal"},
      {SelLoginBonus::GuiFrameOne::kSheet, "Base/Window01/Total_Special/LoginBonus_TotalBonus_Special"}};
  using View::View;

  // The goal `goal` with the days from `day` to it.
  void Show(const MstBonusData& goal, int day, Callback<> onTap) const;

  Ref<Node> baseObj = root;
  Ref<IconItemCtrl> ItemIcon = Bind<IconItemCtrl>("BonusItem/Icon_Item");
  RecordView<TotalPanelValues> values = BindView<RecordView<TotalPanelValues>>("");
};

struct SelLoginBonus::GuiTotalGet : TotalPanel {
  using TotalPanel::TotalPanel;
};

// A cumulative column of a sheet: its panel and the animation that turns it.
struct TotalColumnView {
  Ref<CguiAECtrl> AEImage;
  TotalPanel panel;
};

// The stamp and sparkles of this week's sheet, which next week's copy drops.
struct LoginBonusTodayView : View<LoginBonusTodayView> {
  static constexpr ViewPlace kPlaces[] = {{SelLoginBonus::GuiFrameOne::kSheet, "Base/Window01"}};
  using View::View;

  Ref<CguiAECtrl> AEImage_Stamp = Bind<CguiAECtrl>("LoginBonus_List/LoginBonus_AEImage_Stamp");
  Ref<CguiAECtrl> AEImage_NextEff = Bind<CguiAECtrl>("LoginBonus_List/LoginBonus_AEImage_EffKira");
  Ref<CguiAECtrl> AEImage_NextEffBack = Bind<CguiAECtrl>("LoginBonus_List/LoginBonus_AEImage_EffCircle");
};

// A week's sheet: this week's on the screen, and next week's, a copy of it.
struct LoginBonusSheetView : View<LoginBonusSheetView> {
  static constexpr ViewPlace kPlaces[] = {{SelLoginBonus::GuiFrameOne::kSheet, "Base/Window01"}};
  using View::View;

  Ref<ExAnimator> anime = Bind<ExAnimator>("");
  Ref<CguiTextCtrl> Num_DayTxt = Bind<CguiTextCtrl>("DayTotal/Num_DayTxt");
  Ref<Node> Tex_Top = Bind("Tex_Top");
  std::vector<SelLoginBonus::GuiFrameOne> days =
      BindViews<SelLoginBonus::GuiFrameOne>("LoginBonus_List/LoginBonus_day");
  TotalColumnView Total_Normal{Bind<CguiAECtrl>("Total_Normal/AEImage"),
                               BindView<TotalPanel>("Total_Normal/LoginBonus_TotalBonus_Normal")};
  TotalColumnView Total_Special{Bind<CguiAECtrl>("Total_Special/AEImage"),
                                BindView<TotalPanel>("Total_Special/LoginBonus_TotalBonus_Special")};
};

struct SelLoginBonus::GuiView : View<GuiView> {
  static constexpr ViewPlace kPlaces[] = {{GuiFrameOne::kSheet, ""}};
  using View::View;

  Ref<CguiButtonCtrl> Btn_Skip = Bind<CguiButtonCtrl>("Btn_Skip");
  Ref<CguiImageCtrl> CharSerif = Bind<CguiImageCtrl>("CharSerif");
  Ref<CguiTextCtrl> Txt_Serif = Bind<CguiTextCtrl>("CharSerif/Txt_Serif");
  Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("CharSerif/NameBase/Txt_CharaName");
  Ref<CguiAECtrl> AEImage_Txt = Bind<CguiAECtrl>("AEImage_Txt");
  Ref<Node> BackObj = Bind("Base/TexBack");
  Ref<Node> FrontBG = Bind("FrontBG");
  Ref<Node> RenderChara = Bind("RenderChara");
  LoginBonusSheetView Window01 = BindView<LoginBonusSheetView>("Base/Window01");
  LoginBonusTodayView Today = BindView<LoginBonusTodayView>("Base/Window01");
  Ref<CguiAECtrl> TotalGet = Bind<CguiAECtrl>("Total_Get/AEImage");
  Ref<Node> TotalGetNull = Bind("Total_Get/Null_Total");
  Ref<CguiAECtrl> TotalGetStamp = Bind<CguiAECtrl>("Total_Get/Null_Total/LoginBonus_AEImage_Stamp");
  Ref<CguiTextCtrl> TotalGetNowDay = Bind<CguiTextCtrl>("Total_Get/Info/DayInfo/Num_DayTxt");
  Ref<CguiTextCtrl> TotalGetItemName = Bind<CguiTextCtrl>("Total_Get/Info/ItemInfo/Txt_Item");
  Ref<Node> Touch = Bind("Txt_Touch");
};

struct SelLoginBonus::GUI {
  static constexpr std::string_view kTemplate = GuiFrameOne::kSheet;
  static constexpr std::string_view kTotalNormal = "SceneLoginBonus/GUI/Prefab/LoginBonus_TotalBonus_Normal";
  static constexpr std::string_view kTotalSpecial = "SceneLoginBonus/GUI/Prefab/LoginBonus_TotalBonus_Special";

  // Makes next week's sheet beside this week's.
  explicit GUI(Node& root);

  Ref<Node> baseObj;
  Ref<CguiButtonCtrl> Btn_Skip;
  Ref<CguiTextCtrl> Txt_Serif;
  Ref<ExAnimator> Window01;
  Ref<ExAnimator> Window02;
  Ref<CguiTextCtrl> Daily_NowDay;
  Ref<CguiAECtrl> AEImage_Txt;
  Ref<CguiAECtrl> AEImage_Stamp;
  Ref<CguiAECtrl> AEImage_NextEff;
  Ref<CguiAECtrl> AEImage_NextEffBack;
  Ref<CguiImageCtrl> CharSerif;
  Ref<Node> BackObj;
  Ref<Node> TopObj;
  Ref<Node> FrontBG;
  Ref<Node> RenderChara;
  Ref<CguiTextCtrl> Txt_CharaName;
  std::vector<GuiFrameOne> BonusObj01;
  std::vector<GuiFrameOne> BonusObj02;
  Ref<CguiAECtrl> AEImage_Total;
  TotalPanel Normal;
  Ref<CguiAECtrl> AEImage_Special;
  TotalPanel Special;
  Ref<CguiAECtrl> TotalGet;
  Ref<Node> TotalGetNull;
  Ref<CguiAECtrl> TotalGetStamp;
  Ref<CguiTextCtrl> TotalGetNowDay;
  Ref<CguiTextCtrl> TotalGetItemName;
  Ref<Node> Touch;
  Ref<ExAnimator> currentFrameAnim;
  // Next week's sheet.
  LoginBonusSheetView nextWeek;

 private:
  explicit GUI(const GuiView& view);
  GUI(const GuiView& view, LoginBonusSheetView next);
};

// The name of an item, or nothing for one that the tables lack.
std::string ItemName(int itemId);
ItemData ItemOf(const MstBonusData& reward);
// A day of a sheet: its reward's icon, whose tap goes to `onTap`, the count, the day's label and the reward's name.
void ShowDayReward(const MstBonusData& reward, const std::string& dayLabel, IconItemCtrl& icon, CguiTextCtrl& count,
                   CguiTextCtrl& label, CguiTextCtrl& name, Callback<> onTap);
