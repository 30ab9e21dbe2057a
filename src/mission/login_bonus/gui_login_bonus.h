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
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/record_view.h"

class CguiAECtrl;
class CguiButtonCtrl;
class CguiImageCtrl;
class CguiRawImageCtrl;
class CguiTextCtrl;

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

struct SelLoginBonus::GUI {
  static constexpr std::string_view kTemplate = "SceneLoginBonus/GUI/Prefab/GUI_LoginBonus";
  static constexpr std::string_view kTotalNormal = "SceneLoginBonus/GUI/Prefab/LoginBonus_TotalBonus_Normal";
  static constexpr std::string_view kTotalSpecial = "SceneLoginBonus/GUI/Prefab/LoginBonus_TotalBonus_Special";

  explicit GUI(Node& root);
  // Next week's sheet, a copy of this week's without its stamp and sparkles.
  Node& Window02Root() const;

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
};

// The name of an item, or nothing for one that the tables lack.
std::string ItemName(int itemId);
ItemData ItemOf(const MstBonusData& reward);
// A day of a sheet: its reward's icon, whose tap goes to `onTap`, the count, the day's label and the reward's name.
void ShowDayReward(const MstBonusData& reward, const std::string& dayLabel, IconItemCtrl& icon, CguiTextCtrl& count,
                   CguiTextCtrl& label, CguiTextCtrl& name, Callback<> onTap);
