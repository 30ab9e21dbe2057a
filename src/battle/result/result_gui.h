// The result screen's widget holders: the base panel (GUI), the party rows of one board (GUIChara) and the point block
// of a PvP board (GUI::PvpExp); and the views of the window panel's rank-up and bond windows. Each binds its nodes
// once, when the scene builds its panels, and names every node that its template lacks.
#pragma once

#include <array>
#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/view.h"
#include "ui/ae/ae_image.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace battle::result {

// One drop slot of the second page ("ItemIconAll/ItemIconNN").
struct DropSlotView : View<DropSlotView> {
  using View::View;
  // The empty path binds the slot's own node, so hiding DropItem hides the whole slot.
  Ref<Node> DropItem = Bind("");
  Ref<Node> Icon_Item = Bind("Icon_Item");
  Ref<CguiTextCtrl> DropItemBonus = Bind<CguiTextCtrl>("Icon_Item/Num_EventBonus");
  Ref<CguiReplaceSpriteCtrl> DropItemBox = Bind<CguiReplaceSpriteCtrl>("Icon_TresureBox");
  Ref<AEImage> DropItemAE = Bind<AEImage>("AEImage_ItemOpen");
};

// One party row of a board ("CharaExp/Icon_CharaSetNN"). Its character icon is made at the scene's creation.
struct CharaRowView : View<CharaRowView> {
  using View::View;
  Ref<Node> Chara = Bind("");
  // A layout may do without the helper's mark.
  Ref<Node> Helper = BindOptional("Mark_Friend");
  // Parent of the experience texts, the gauge and LevelMax, so they can be switched as one.
  Ref<Node> ExpGroup = Bind("ExpGage");
  Ref<CguiTextCtrl> CharaExp = Bind<CguiTextCtrl>("ExpGage/Num_GetExp");
  // The same node as CharaExp, bound a second time for its colour component; a template must carry
  // both.
  Ref<CguiColorCtrl> CharaExpColors = Bind<CguiColorCtrl>("ExpGage/Num_GetExp");
  Ref<CguiTextCtrl> CharaLv = Bind<CguiTextCtrl>("ExpGage/Num_Lv");
  Ref<ui::Image> CharaExpGage = Bind<ui::Image>("ExpGage/ExpGage_Gage");
  // The bond half mirrors ExpGroup: child names such as Num_GetExp and Num_Lv repeat, and only
  // this parent tells them apart in the paths.
  Ref<Node> HeartGroup = Bind("ExpGage_Heart");
  Ref<CguiTextCtrl> CharaHrt = Bind<CguiTextCtrl>("ExpGage_Heart/Num_GetExp");
  Ref<CguiColorCtrl> CharaHrtColors = Bind<CguiColorCtrl>("ExpGage_Heart/Num_GetExp");
  Ref<CguiTextCtrl> CharaKz = Bind<CguiTextCtrl>("ExpGage_Heart/Num_Lv");
  Ref<ui::Image> CharaHrtGage = Bind<ui::Image>("ExpGage_Heart/HeartGage_Gage");
  // ResultPanels::ResetWidgets pauses this and KizunaAE at their start for each result. Both lie
  // outside the two groups, so hiding a group does not hide them.
  Ref<CguiAECtrl> CharaAE = Bind<CguiAECtrl>("AEImage_LevelUp");
  Ref<CguiAECtrl> KizunaAE = Bind<CguiAECtrl>("AEImage_CharaHeartlUp");
  // CreateIcons puts the character icon under this node.
  Ref<Node> IconPlace = Bind("Icon_Chara");
  Ref<AEImage> LevelMax = Bind<AEImage>("ExpGage/AEImage_Max");
  Ref<AEImage> KizunaMax = Bind<AEImage>("ExpGage_Heart/AEImage_Max");
};

// The party rows of one board ("Page01/CharaExp"), with a character icon made for each row.
struct GUIChara : View<GUIChara> {
  using View::View;
  // BindList and BindViews take the start of a name where Bind takes a full path, as
  // Icon_CharaSetNN shows.
  std::vector<Ref<Node>> Blank = BindList("Img_Blank");
  std::vector<CharaRowView> rows = BindViews<CharaRowView>("Icon_CharaSet");
  // Filled by CreateIcons in the order of rows, so an index means the same row in both; empty
  // before that and after DestroyIcons.
  std::vector<Ref<IconCharaCtrl>> CharaIcon;

  void CreateIcons();
  void DestroyIcons();
};

// The base panel's four boards in one template: normal, PvP, PvP event and training. Each has its
// own animator and party rows, and ResultPanels::ResetWidgets hides all four before a result. The
// holder is made once, in the constructor of ResultPanels, and kept; AllRows gives out pointers
// into it, which are good only while it stays in place.
struct GUI : View<GUI> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattleResult/GUI/Prefab/GUI_BattleResult", ""}};

  // The point block of a PvP board ("Page01/PvPExp").
  struct PvpExp : View<PvpExp> {
    using View::View;
    // Paths start at the block's own root, so that one view serves both PvP boards.
    Ref<CguiTextCtrl> pvpRank = Bind<CguiTextCtrl>("Img_PvPBadge/Txt_PvPRank");
    Ref<CguiTextCtrl> pvpPoint = Bind<CguiTextCtrl>("Num_Point");
    Ref<CguiTextCtrl> pvpPointNext = Bind<CguiTextCtrl>("Num_Point_Next");
    Ref<CguiTextCtrl> pvpPointBase = Bind<CguiTextCtrl>("PointInfo01/Num_Point");
    Ref<CguiTextCtrl> pvpPointBonus = Bind<CguiTextCtrl>("PointInfo02/Num_Point");
    Ref<CguiTextCtrl> pvpPointTurn = Bind<CguiTextCtrl>("PointInfo03/Num_Point");
    Ref<CguiTextCtrl> pvpPointVs = Bind<CguiTextCtrl>("PointInfo04/Num_Point");
  };

  using View::View;

  Ref<Node> Touch = Bind("TouchCollision");
  Ref<ExAnimator> BoardNorm = Bind<ExAnimator>("BoardAll");
  Ref<CguiTextCtrl> Quest = Bind<CguiTextCtrl>("BoardAll/Page01/QuestInfo/Txt_QuestName");
  Ref<CguiTextCtrl> QuestNum = Bind<CguiTextCtrl>("BoardAll/Page01/QuestInfo/Num_Quest");
  Ref<CguiTextCtrl> Turn = Bind<CguiTextCtrl>("BoardAll/Page01/TurnInfo/Txt_Turn");
  Ref<CguiReplaceSpriteCtrl> UserIcon = Bind<CguiReplaceSpriteCtrl>("BoardAll/Page01/UserExp/UserIcon");
  Ref<CguiTextCtrl> Rank = Bind<CguiTextCtrl>("BoardAll/Page01/UserExp/Num_Rank");
  Ref<CguiAECtrl> RankAE = Bind<CguiAECtrl>("BoardAll/Page01/UserExp/AEImage_RankUp");
  Ref<Node> Exp = Bind("BoardAll/Page01/UserExp/ExpGage_Base");
  Ref<CguiTextCtrl> GetExp = Bind<CguiTextCtrl>("BoardAll/Page01/UserExp/ExpGage_Base/Num_GetExp");
  Ref<ui::Image> ExpGage = Bind<ui::Image>("BoardAll/Page01/UserExp/ExpGage_Base/ExpGage_Gage");
  // The completion stamp is kept apart from StampAE: PrepareBase sets them up alike, but StampAEnd
  // has flags only for the others.
  Ref<AEImage> StampCompAE = Bind<AEImage>("BoardAll/Page01/MissionInfo/AEImage_Stamp_Comp");
  // The trailing 0 in the name keeps AEImage_Stamp_Comp out of this list.
  std::vector<Ref<AEImage>> StampAE = BindList<AEImage>("BoardAll/Page01/MissionInfo/AEImage_Stamp0");
  // Parent of the bonus icon's place and its animation, so SetupInfo hides the whole reward with
  // this one node.
  Ref<Node> MissionItem = Bind("BoardAll/Page01/MissionInfo/ItemInfo");
  // The stamps' plates, and what a quest without missions shows instead of them.
  std::vector<Ref<Node>> MissionPlates = BindList("BoardAll/Page01/MissionInfo/Plate");
  Ref<Node> NoMission = Bind("BoardAll/Page01/MissionInfo/Txt_NoMission");
  // ResultPanels makes the missionIcon here once and sets it up anew for each quest with a mission
  // pack.
  Ref<Node> MissionIconPlace = Bind("BoardAll/Page01/MissionInfo/ItemInfo/Icon_Item");
  // The same node must also carry a CguiAECtrl, which ResetWidgets requires.
  Ref<AEImage> MissionItemAE = Bind<AEImage>("BoardAll/Page01/MissionInfo/ItemInfo/AEImage");
  // What a result without drops says in the list's place, under the list's title.
  Ref<Node> NoDrop = Bind("BoardAll/Page02/ItemInfo/Txt_NoDrop");
  // PrepareBase hides them all, so a slot must be switched on to show a drop.
  std::vector<DropSlotView> drops =
      BindViews<DropSlotView>("BoardAll/Page02/ItemInfo/ScrollView/Viewport/Content/ItemIconAll/ItemIcon");
  Ref<CguiTextCtrl> ownCoin = Bind<CguiTextCtrl>("BoardAll/Page02/GoldInfo/ItemOwn/Num");
  Ref<CguiTextCtrl> getCoin = Bind<CguiTextCtrl>("BoardAll/Page02/GoldInfo/Num_Gold");
  Ref<CguiTextCtrl> goldCaption = Bind<CguiTextCtrl>("BoardAll/Page02/GoldInfo/Txt_Gold");

  Ref<ExAnimator> BoardPvp = Bind<ExAnimator>("BoardAll_PvP");
  PvpExp pvpExp = BindView<PvpExp>("BoardAll_PvP/Page01/PvPExp");
  Ref<Node> pvpPoint3x = Bind("BoardAll_PvP/Page01/PvPExp/PvPMode_x3");
  Ref<CguiTextCtrl> pvpCoin = Bind<CguiTextCtrl>("BoardAll_PvP/Page01/PvPCoin/Num_PvPCoin");
  // A child of the coin number, so it goes with pvpCoin when that is hidden.
  Ref<CguiRawImageCtrl> pvpCoinIcon = Bind<CguiRawImageCtrl>("BoardAll_PvP/Page01/PvPCoin/Num_PvPCoin/Icon_PvPCoin");
  Ref<Node> pvpCoin3x = Bind("BoardAll_PvP/Page01/PvPCoin/PvPMode_x3");
  Ref<Node> pvpCoinChamp = Bind("BoardAll_PvP/Page01/PvPCoin/PvPMode_Champ");
  // The second PvP board repeats the first one's layout under another root; only the champion mark
  // has no counterpart here.
  Ref<ExAnimator> BoardPvpTraining = Bind<ExAnimator>("BoardAll_PvP_Event");
  PvpExp pvpExpTraining = BindView<PvpExp>("BoardAll_PvP_Event/Page01/PvPExp");
  Ref<Node> pvpPoint3xTraining = Bind("BoardAll_PvP_Event/Page01/PvPExp/PvPMode_x3");
  Ref<CguiTextCtrl> pvpCoinTraining = Bind<CguiTextCtrl>("BoardAll_PvP_Event/Page01/PvPCoin/Num_PvPCoin");
  Ref<CguiRawImageCtrl> pvpCoinIconTraining =
      Bind<CguiRawImageCtrl>("BoardAll_PvP_Event/Page01/PvPCoin/Num_PvPCoin/Icon_PvPCoin");
  Ref<Node> pvpCoin3xTraining = Bind("BoardAll_PvP_Event/Page01/PvPCoin/PvPMode_x3");

  Ref<ExAnimator> BoardTraining = Bind<ExAnimator>("BoardAll_Training");
  Ref<Node> TrainingScore = Bind("BoardAll_Training/Page01/Score/ScoreAll");
  std::vector<Ref<CguiTextCtrl>> TrainingScoreNums =
      BindList<CguiTextCtrl>("BoardAll_Training/Page01/Score/ScoreAll/Num_Score");
  Ref<CguiAECtrl> TrainingNewRecord = Bind<CguiAECtrl>("BoardAll_Training/Page01/Score/AEImage_NewRecord");
  std::vector<Ref<Node>> RewardItem = BindList("BoardAll_Training/Page01/GetItem/Item_All/Tex_Item");

  Ref<ExAnimator> Rematch = Bind<ExAnimator>("Btn");
  // One of the few nodes whose touches ResultPanels turns back on after switching them off for the
  // whole panel; SkipBtn and ScrollBar are the others.
  Ref<CguiButtonCtrl> RematchBtn = Bind<CguiButtonCtrl>("Btn/Btn_Again");
  // The icon and the stamina label lie under the same parent, one for each kind of price, with
  // RematchPrice beside them.
  Ref<CguiRawImageCtrl> RematchItemIcon = Bind<CguiRawImageCtrl>("Btn/Btn_Again/BaseImage/Inbase/Icon_Item");
  Ref<Node> RematchStamina = Bind("Btn/Btn_Again/BaseImage/Inbase/Txt_Stamina");
  Ref<CguiTextCtrl> RematchPrice = Bind<CguiTextCtrl>("Btn/Btn_Again/BaseImage/Inbase/Num_Use");
  Ref<ExAnimator> SkipGroup = Bind<ExAnimator>("SkipGroup");
  Ref<CguiButtonCtrl> SkipBtn = Bind<CguiButtonCtrl>("SkipGroup/Btn_QuestSkip");
  Ref<Node> ScrollContent = Bind("BoardAll/Page02/ItemInfo/ScrollView/Viewport/Content");
  Ref<Node> ScrollBar = Bind("BoardAll/Page02/ItemInfo/ScrollView/Scrollbar");

  // Each board has rows of its own, so each holder needs its own CreateIcons call; AllRows lists
  // the four in this order.
  GUIChara charaNorm = BindView<GUIChara>("BoardAll/Page01/CharaExp");
  GUIChara charaPvp = BindView<GUIChara>("BoardAll_PvP/Page01/CharaExp");
  GUIChara charaPvpTraining = BindView<GUIChara>("BoardAll_PvP_Event/Page01/CharaExp");
  GUIChara charaTraining = BindView<GUIChara>("BoardAll_Training/Page01/CharaExp");

  // The party rows of the four boards.
  std::array<GUIChara*, 4> AllRows() { return {&charaNorm, &charaPvp, &charaPvpTraining, &charaTraining}; }
};

// The window panel: the player's rank-up window and the bond level-up presentation.
struct WindowGUI : View<WindowGUI> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattleResult/GUI/Prefab/GUI_BattleResult_Window", ""}};
  using View::View;

  Ref<CguiOpenWindowCtrl> rankupWindow = Bind<CguiOpenWindowCtrl>("Window_PlayerRankUp");
  Ref<CguiTextCtrl> rankWinBefore = Bind<CguiTextCtrl>("Window_PlayerRankUp/Base/Window/UserInfo/Txt_Rank_Before");
  Ref<CguiTextCtrl> rankWinAfter = Bind<CguiTextCtrl>("Window_PlayerRankUp/Base/Window/UserInfo/Txt_Rank_After");
  Ref<Node> stamina01 = Bind("Window_PlayerRankUp/Base/Window/Massage_stamina01");
  // Bound as text so that its words can be set, while stamina01 is only a node to show or hide.
  Ref<CguiTextCtrl> stamina02 = Bind<CguiTextCtrl>("Window_PlayerRankUp/Base/Window/Massage_stamina02");
  // Parent of the four animations and of the preview, so the whole presentation can be switched
  // here.
  Ref<Node> kizunaWindow = Bind("Auth_HeartLvUp");
  Ref<CguiAECtrl> kizunaWinWhite = Bind<CguiAECtrl>("Auth_HeartLvUp/AEImage_White");
  Ref<CguiAECtrl> kizunaWinBack = Bind<CguiAECtrl>("Auth_HeartLvUp/AEImage_Back");
  Ref<CguiAECtrl> kizunaWinFront = Bind<CguiAECtrl>("Auth_HeartLvUp/AEImage_Front");
  Ref<CguiAECtrl> kizunaWinInfo = Bind<CguiAECtrl>("Auth_HeartLvUp/AEImage_Info");
  // This text and the three below lie in the Content of kizunaWinInfo and show only while that
  // node does.
  Ref<CguiTextCtrl> infoBefore = Bind<CguiTextCtrl>("Auth_HeartLvUp/AEImage_Info/Content/Lv_Info01/Txt");
  Ref<CguiTextCtrl> infoAfter = Bind<CguiTextCtrl>("Auth_HeartLvUp/AEImage_Info/Content/Lv_Info02/Txt");
  Ref<CguiTextCtrl> infoLine = Bind<CguiTextCtrl>("Auth_HeartLvUp/AEImage_Info/Content/Serif_Info03/Txt");
  Ref<CguiTextCtrl> infoNotes = Bind<CguiTextCtrl>("Auth_HeartLvUp/AEImage_Info/Content/Item_Info04/Txt");
  Ref<Node> previewPlace = Bind("Auth_HeartLvUp/RenderTexture");
};

}  // namespace battle::result
