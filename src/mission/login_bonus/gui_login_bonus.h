// The widgets of the week's login bonus sheet, bound once from its template.
#pragma once

#include <array>
#include <string>

#include "data/item/item_data.h"
#include "data/mst/mst_mission.h"
#include "data/mst/mst_type.h"
#include "mission/login_bonus/sel_login_bonus.h"

class CguiAECtrl;
class CguiButtonCtrl;
class CguiImageCtrl;
class CguiRawImageCtrl;
class CguiTextCtrl;
class ExAnimator;
class IconItemCtrl;

struct SelLoginBonus::GuiFrameOne {
  // `withOrdinal`: "第1天" on this week's sheet, "1天" on the next.
  GuiFrameOne(Node& frame, bool withOrdinal);
  void Show(int day, const MstBonusData& reward, Callback<> onTap) const;

  Ref<Node> baseObj;
  Ref<ExAnimator> anime;
  Ref<Node> Tex_ItemPlate;
  Ref<Node> Tex_Day;
  Ref<CguiTextCtrl> Num_Txt;
  Ref<CguiTextCtrl> Txt_Day;
  Ref<Node> Stamp;
  Ref<IconItemCtrl> BonusItem;
  Ref<CguiTextCtrl> Txt_Item;
  bool withOrdinal = true;
};

// A cumulative column: on the sheet, on next week's sheet and in the reward-reached pop-up.
struct TotalPanel {
  explicit TotalPanel(Node& panel);
  // The goal `goal` with the days from `day` to it.
  void Show(const MstBonusData& goal, int day, Callback<> onTap) const;

  Ref<Node> baseObj;
  Ref<IconItemCtrl> ItemIcon;
  Ref<CguiTextCtrl> Num_NowDayTxt;
  Ref<CguiTextCtrl> Num_InfoTxt;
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
