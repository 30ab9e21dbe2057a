// The nodes of the PvP lobby's templates: the top screen, the season screen, an opponent plate and the opponent window.
#pragma once

#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/party/chara_deck.h"
#include "ui/quest/enemy_attribute_info.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace pvp {

// PvpTopView takes its place from this constant and SelPvpCtrl::Init instantiates the template by
// it, so a moved prefab is changed here alone.
inline constexpr const char* kTopTemplate = "ScenePvp/GUI/Prefab/GUI_Pvp_Top";
inline constexpr const char* kSelectTemplate = "ScenePvp/GUI/Prefab/GUI_Pvp_Select";
inline constexpr const char* kDeckWindowTemplate = "ScenePvp/GUI/Prefab/Pvp_Deck_Window";
inline constexpr const char* kRewardWindowTemplate = "ScenePvp/GUI/Prefab/Pvp_Reward_Window";
inline constexpr const char* kDefenseWindowTemplate = "ScenePvp/GUI/Prefab/Pvp_DayItem_Window";
inline constexpr const char* kNewSeasonWindowTemplate = "ScenePvp/GUI/Prefab/Pvp_NewSeason_Window";

// The window of a lobby window's template, which the lobby makes on the system canvas as it is built.
struct PvpWindowRootView : View<PvpWindowRootView> {
  // Three templates share this view because it asks for nothing but their Window child. Init wraps
  // the three roots in it in turn, by index.
  static constexpr ViewPlace kPlaces[] = {
      {kDeckWindowTemplate, ""}, {kRewardWindowTemplate, ""}, {kDefenseWindowTemplate, ""}};
  using View::View;

  Ref<Node> window = Bind("Window");
};

// The window of a new season.
struct PvpNewSeasonView : View<PvpNewSeasonView> {
  static constexpr ViewPlace kPlaces[] = {{kNewSeasonWindowTemplate, ""}};
  using View::View;

  // Unlike PvpDeckWindowView, whose place starts at Window, this view starts at the template's
  // root, so the paths here carry the Window prefix themselves.
  Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("Window");
  Ref<CguiTextCtrl> Num_Class = Bind<CguiTextCtrl>("Window/Base/Window/Info_01/Num_Class");
  Ref<CguiTextCtrl> Num_Pt = Bind<CguiTextCtrl>("Window/Base/Window/Info_02/Num_Pt");
};

// The lobby's first screen, with one button for the normal season and one for the special.
// SetupTopGui switches it on and fills it through ShowTopPreview and ShowTop; SetupMainGui plays
// it out and hides it when a season opens.
struct PvpTopView : View<PvpTopView> {
  static constexpr ViewPlace kPlaces[] = {{kTopTemplate, ""}};
  using View::View;

  // The empty path binds the template's root. Its active flag tells SetupMainGui whether there is
  // a top screen to play out first.
  Ref<Node> self = Bind("");
  Ref<Node> baseObj = Bind("Base");
  Ref<ExAnimator> baseAnime = Bind<ExAnimator>("Base");
  Ref<CguiButtonCtrl> Btn_Nomal = Bind<CguiButtonCtrl>("Base/Btn_Nomal");
  Ref<CguiTextCtrl> Txt_Stage = Bind<CguiTextCtrl>("Base/Btn_Nomal/BaseImage/Txt_Stage");
  Ref<CguiTextCtrl> Txt_Term = Bind<CguiTextCtrl>("Base/Btn_Nomal/BaseImage/Txt_Term");
  Ref<Node> CampaignObj = Bind("Base/Btn_Nomal/BaseImage/CampaignObj");
  Ref<CguiTextCtrl> Txt_Campaign = Bind<CguiTextCtrl>("Base/Btn_Nomal/BaseImage/CampaignObj/Txt_Campaign");
  // Marks a normal season that is named on the button but not open; with no season record at all
  // it stays hidden.
  Ref<Node> Btn_Nomal_Disable_Info = Bind("Base/Btn_Nomal/Btn_Nomal_Disable_Info");
  Ref<CguiButtonCtrl> Btn_Event = Bind<CguiButtonCtrl>("Base/Btn_Event");
  Ref<CguiRawImageCtrl> Texture_EventOpen = Bind<CguiRawImageCtrl>("Base/Btn_Event/BaseImage/Texture_EventOpen");
  Ref<CguiTextCtrl> Txt_Stage_Event = Bind<CguiTextCtrl>("Base/Btn_Event/BaseImage/Txt_Stage_Event");
  Ref<CguiTextCtrl> Txt_Term_Event = Bind<CguiTextCtrl>("Base/Btn_Event/BaseImage/Txt_Term_Event");
  // The index is the colour: ShowTopPreview hides the pod at the drawn number and gives the same
  // number to the model's eye effect, so the order of the nodes in the template matters.
  std::vector<Ref<Node>> QuillpodImageList = BindList("Base/Group_Quillpod/Quillpod");
  // Parent of the preview model, which is made when the top screen is shown and destroyed when a
  // season screen or another scene takes over.
  Ref<Node> renderTextureBase = Bind("Base/Group_Quillpod/RenderChara");
};

// The difficulty marks of a plate or of the window.
struct PvpDifficultyView : View<PvpDifficultyView> {
  using View::View;

  // The paths are relative to the node given to BindView. On an opponent plate this one resolves
  // to BaseImage/Difficulty/HardGo, in the opponent window to Base/Window/Difficulty/HardGo.
  Ref<Node> HardGo = Bind("HardGo");
  Ref<CguiTextCtrl> Txt_Hard = Bind<CguiTextCtrl>("HardGo/Txt_Hard");
  Ref<Node> NormalGo = Bind("NormalGo");
  Ref<CguiTextCtrl> Txt_Normal = Bind<CguiTextCtrl>("NormalGo/Txt_Normal");
  Ref<Node> EasyGo = Bind("EasyGo");
  Ref<CguiTextCtrl> Txt_Easy = Bind<CguiTextCtrl>("EasyGo/Txt_Easy");
  Ref<Node> ChampGo = Bind("ChampGo");
  Ref<Node> RankerGo = Bind("RankerGo");
  Ref<CguiTextCtrl> Num_TopRank = Bind<CguiTextCtrl>("RankerGo/Num_TopRank");
};

// One opponent plate of a list.
struct PvpEnemyView : View<PvpEnemyView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePvp/GUI/Prefab/Pvp_ListBar_Friend", ""}};
  using View::View;

  // The button sits on the plate's root node. SelPvpCtrl::Init finds the opponent of a tap by
  // looking up the tapped button's node in the list, which works for a button on the root.
  Ref<CguiButtonCtrl> Pvp_ListBar_Friend = Bind<CguiButtonCtrl>("");
  Ref<CguiTextCtrl> Txt_FriendName = Bind<CguiTextCtrl>("BaseImage/Txt_FriendName");
  Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("BaseImage/Num_Rank");
  Ref<CguiTextCtrl> Mark_TotalAttack = Bind<CguiTextCtrl>("BaseImage/Mark_TotalAttack");
  Ref<CguiTextCtrl> Mark_TotalPlasm = Bind<CguiTextCtrl>("BaseImage/Mark_TotalPlasm");
  PvpDifficultyView Difficulty = BindView<PvpDifficultyView>("BaseImage/Difficulty");
  Ref<Node> BaseChamp = Bind("BaseImage/BaseChamp");
  Ref<CguiTextCtrl> Num_Pvppt = Bind<CguiTextCtrl>("BaseImage/Num_Pvppt");
  std::vector<Ref<IconCharaCtrl>> iconCharaList = BindList<IconCharaCtrl>("BaseImage/Icon_Chara");
  Ref<Node> NpcObj = Bind("BaseImage/NpcObj");
};

// The normal season's player side. ShowNormal fills it when the season opens or the opponents are
// renewed, while the stock of challenges and the campaign countdown are rewritten by
// SelPvpCtrl::Update.
struct PvpNormalView : View<PvpNormalView> {
  using View::View;

  Ref<CguiTextCtrl> Num_Txt_BattleRank = Bind<CguiTextCtrl>("Num_Txt_BattleRank");
  Ref<CguiTextCtrl> Num_Txt_BattlePoint = Bind<CguiTextCtrl>("Num_Txt_BattlePoint");
  // Holds the points-to-go text below it, so hiding this node when there is no next rank hides the
  // number as well.
  Ref<Node> NextPoint = Bind("NextPoint");
  Ref<CguiTextCtrl> Num_Txt_NextBattlePoint = Bind<CguiTextCtrl>("NextPoint/Num_Txt_NextBattlePoint");
  Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("Num_Rank");
  Ref<CguiTextCtrl> Txt_UserName = Bind<CguiTextCtrl>("Txt_UserName");
  Ref<CguiTextCtrl> Num_Txt_ItemNum = Bind<CguiTextCtrl>("Num_Txt_ItemNum");
  Ref<CguiTextCtrl> Txt_PartyName = Bind<CguiTextCtrl>("Party/Txt_PartyName");
  Ref<CguiTextCtrl> Num_TotalAttack = Bind<CguiTextCtrl>("Party/Num_TotalAttack");
  // ShowNormal walks these icons, not the party: with five icons and a party of three, the last
  // two are shown with no chara.
  std::vector<Ref<IconCharaCtrl>> iconCharaList = BindList<IconCharaCtrl>("Party/Icon_Chara");
  Ref<CguiButtonCtrl> Btn_CharaDeck = Bind<CguiButtonCtrl>("Party/Btn_CharaDeck");
  // Overwritten on each Update while the normal form is shown, so a text set elsewhere wouldn't
  // last.
  Ref<CguiTextCtrl> Txt_Stamina = Bind<CguiTextCtrl>("Stamina/Txt_Stamina");
  Ref<CguiTextCtrl> Num_Txt_StaminaRecovery = Bind<CguiTextCtrl>("Stamina/Num_Txt_StaminaRecovery");
  Ref<CguiButtonCtrl> Btn_Plus = Bind<CguiButtonCtrl>("Stamina/Btn_Plus");
  Ref<CguiTextCtrl> Num_Txt_Traits_Normal = Bind<CguiTextCtrl>("Num_Txt_Traits_Normal");
  Ref<Node> Tex_Mark_Night_Normal = Bind("Tex_Mark_Night_Normal");
  // Its active flag is state as well as display: Update counts down only while it is on, and
  // switches it off once the campaign's end has passed.
  Ref<Node> CampaignObj = Bind("CampaignObj");
  Ref<CguiTextCtrl> Txt_Campaign = Bind<CguiTextCtrl>("CampaignObj/Txt_Campaign");
  Ref<CguiTextCtrl> Txt_CampaignTime = Bind<CguiTextCtrl>("CampaignObj/Txt_CampaignTime");
  Ref<CguiButtonCtrl> Btn_ModeChange = Bind<CguiButtonCtrl>("Btn_ModeChange");
  // One of the pair is active at a time; DispNormal3x sets both from the stored Pvp3x option.
  Ref<Node> Mode_Normal = Bind("Btn_ModeChange/BaseImage/Mode_Normal");
  Ref<Node> Mode_x3 = Bind("Btn_ModeChange/BaseImage/Mode_x3");
  Ref<CguiButtonCtrl> Btn_Shop = Bind<CguiButtonCtrl>("Btn_Shop");
  Ref<CguiButtonCtrl> Btn_MoreInfo_Normal = Bind<CguiButtonCtrl>("Btn_MoreInfo_Normal");
};

// The special season's player side.
struct PvpSpecialView : View<PvpSpecialView> {
  using View::View;

  Ref<Node> renderTextureBase = Bind("RenderChara_Left");
  Ref<CguiButtonCtrl> Btn_Tips = Bind<CguiButtonCtrl>("Btn_Tips");
  Ref<CguiTextCtrl> Num_Txt_BattleRank = Bind<CguiTextCtrl>("ClassBase/Num");
  Ref<CguiTextCtrl> Num_Txt_NextBattlePoint = Bind<CguiTextCtrl>("ClassBase/Num_Txt");
  Ref<Node> Obj_NextClass = Bind("ClassBase/Base");
  Ref<CguiButtonCtrl> Btn_Plus = Bind<CguiButtonCtrl>("Stamina/Btn_Plus");
  Ref<CguiTextCtrl> Txt_Stamina = Bind<CguiTextCtrl>("Stamina/Txt_Stamina");
  Ref<CguiTextCtrl> Num_Txt_StaminaRecovery = Bind<CguiTextCtrl>("Stamina/Num_Txt_StaminaRecovery");
  Ref<CguiButtonCtrl> Btn_ModeChange = Bind<CguiButtonCtrl>("Btn_ModeChange");
  Ref<Node> Mode_Normal = Bind("Btn_ModeChange/BaseImage/Mode_Normal");
  Ref<Node> Mode_x3 = Bind("Btn_ModeChange/BaseImage/Mode_x3");
  Ref<CguiRawImageCtrl> Img_Item = Bind<CguiRawImageCtrl>("ItemInfo/Icon_Tex_New");
  Ref<CguiTextCtrl> Num_Txt_ItemNum = Bind<CguiTextCtrl>("ItemInfo/Num_Txt");
  Ref<CguiButtonCtrl> Btn_Mission = Bind<CguiButtonCtrl>("Btn_Mission");
  Ref<Node> Mission_New = Bind("Btn_Mission/BaseImage/Mark_New");
  Ref<Node> Mission_Badge = Bind("Btn_Mission/BaseImage/Badge");
  Ref<CguiTextCtrl> Txt_Mission_Num = Bind<CguiTextCtrl>("Btn_Mission/BaseImage/Badge/Cmn_Badge/Num");
  Ref<CguiButtonCtrl> Btn_Gacha = Bind<CguiButtonCtrl>("Btn_Gacha");
  // The node is Btn_ShopEvent, where the normal form has Btn_Shop. It opens the first shop of the
  // season's event, not the shop of the PVP category.
  Ref<CguiButtonCtrl> Btn_Shop = Bind<CguiButtonCtrl>("Btn_ShopEvent");
  Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("UserDeck/Num_Rank");
  // Bound to a node named Txt_FriendName, as on an opponent plate, although the field is named as
  // in the normal form.
  Ref<CguiTextCtrl> Txt_UserName = Bind<CguiTextCtrl>("UserDeck/Txt_FriendName");
  Ref<CguiTextCtrl> Txt_PartyName = Bind<CguiTextCtrl>("UserDeck/Txt_PartyName");
  std::vector<Ref<IconCharaCtrl>> iconCharaList = BindList<IconCharaCtrl>("UserDeck/Icon_Chara");
  Ref<CguiButtonCtrl> Btn_CharaDeck = Bind<CguiButtonCtrl>("UserDeck/Btn_CharaDeck");
  Ref<InfoPhotoItemEffectCtrl> Info_PhotoItemEffect = Bind<InfoPhotoItemEffectCtrl>("UserDeck/Info_PhotoItemEffect");
  Ref<CguiTextCtrl> Num_TotalAttack = Bind<CguiTextCtrl>("UserDeck/Num_TotalAttack");
  Ref<CguiTextCtrl> Num_TotalPlasm = Bind<CguiTextCtrl>("UserDeck/Num_TotalPlasm");
  Ref<CguiTextCtrl> Num_Txt_Traits_Special = Bind<CguiTextCtrl>("Num_Txt_Traits_Special");
  Ref<Node> Tex_Mark_Night_Special = Bind("Tex_Mark_Night_Special");
  Ref<CguiButtonCtrl> Btn_MoreInfo_Special = Bind<CguiButtonCtrl>("Btn_MoreInfo_Special");
};

// The special season's opponents, by difficulty on three tabs.
struct PvpSpecialEnemyView : View<PvpSpecialEnemyView> {
  using View::View;

  Ref<CguiTabGroupCtrl> tabGroup = Bind<CguiTabGroupCtrl>("TabGroup");
  Ref<CguiButtonCtrl> Btn_Update = Bind<CguiButtonCtrl>("Btn_Update");
  // Field and node are spelled differently; the string is what finds the node, so it must follow
  // the template.
  Ref<CguiButtonCtrl> Btn_Scenerio = Bind<CguiButtonCtrl>("Btn_Scenario");
  // HARD, NORMAL, EASY.
  std::vector<Ref<Node>> scrollViews{Bind("ScrollView_Hard"), Bind("ScrollView_Normal"), Bind("ScrollView_Easy")};
};

// The season screen, with the normal and the special form together in one template. ShowForm
// switches on two of the four parts, the player side and the opponents of one form, and switches
// the other two off.
struct PvpSelectView : View<PvpSelectView> {
  static constexpr ViewPlace kPlaces[] = {{kSelectTemplate, ""}};
  using View::View;

  // Its active flag is the lobby's record of which screen is up: IsMainShown reads it, and through
  // that the return button chooses between the top screen and home.
  Ref<Node> self = Bind("");
  Ref<Node> baseObj = Bind("Base");
  // Plays the clips of the whole screen; START_SUB takes the place of START when the lobby is
  // entered straight into a season.
  Ref<ExAnimator> baseAnime = Bind<ExAnimator>("Base");
  // The special form's layer, which has its clips beside the panel's.
  Ref<ExAnimator> EventAnime = Bind<ExAnimator>("Base/InfoSpecial");
  // The same node is bound twice: here to be switched on and off, below as the view of what it
  // contains.
  Ref<Node> InfoNormal = Bind("Base/InfoNormal");
  PvpNormalView normal = BindView<PvpNormalView>("Base/InfoNormal");
  Ref<Node> EnemyNormal = Bind("Base/EnemyNormal");
  Ref<CguiButtonCtrl> Btn_Update = Bind<CguiButtonCtrl>("Base/EnemyNormal/Btn_Update");
  Ref<Node> ScrollView = Bind("Base/EnemyNormal/ScrollView");
  // PlaySeasonClip also reads this node's active flag to decide whether EventAnime gets a clip, so
  // ShowForm must have run before an entry clip is played.
  Ref<Node> InfoSpecial = Bind("Base/InfoSpecial");
  PvpSpecialView special = BindView<PvpSpecialView>("Base/InfoSpecial");
  Ref<Node> EnemySpecial = Bind("Base/EnemySpecial");
  PvpSpecialEnemyView specialEnemies = BindView<PvpSpecialEnemyView>("Base/EnemySpecial");
};

// The opponent window. Its place begins at the template's Window node, so the empty path is that
// node itself, and Base/Window/Num_Player means Window/Base/Window/Num_Player in the prefab.
struct PvpDeckWindowView : View<PvpDeckWindowView> {
  static constexpr ViewPlace kPlaces[] = {{kDeckWindowTemplate, "Window"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiTextCtrl> Num_Player = Bind<CguiTextCtrl>("Base/Window/Num_Player");
  PvpDifficultyView Difficulty = BindView<PvpDifficultyView>("Base/Window/Difficulty");
  Ref<Node> BaseChamp = Bind("Base/Window/BaseChamp");
  Ref<Node> NpcObj = Bind("Base/Window/NpcObj");
  // The opponent's party, each slot the party editor's with its photos' kinds below it.
  std::vector<CharaDeckGUI::IconCharaView> members =
      BindViews<CharaDeckGUI::IconCharaView>("Base/Window/Party/Icon_Chara");
  Ref<CguiTextCtrl> Num_Hp = Bind<CguiTextCtrl>("Base/Window/Sums/Num_Hp");
  Ref<CguiTextCtrl> Num_Atk = Bind<CguiTextCtrl>("Base/Window/Sums/Num_Atk");
  Ref<CguiTextCtrl> Num_Def = Bind<CguiTextCtrl>("Base/Window/Sums/Num_Def");
  Ref<CguiTextCtrl> Num_TotalAttack = Bind<CguiTextCtrl>("Base/Window/Sums/Num_TotalAttack");
  Ref<Node> Num_EventObj = Bind("Base/Window/Sums/Num_EventObj");
  Ref<CguiTextCtrl> Num_TotalAttack_Event = Bind<CguiTextCtrl>("Base/Window/Sums/Num_EventObj/Num_TotalAttack_Event");
  Ref<CguiTextCtrl> Num_TotalPlasm_Event = Bind<CguiTextCtrl>("Base/Window/Sums/Num_EventObj/Num_TotalPlasm_Event");
  Ref<CguiTextCtrl> Num_Pvppt = Bind<CguiTextCtrl>("Base/Window/Num_Pvppt");
  // The battle screens' attribute circles: RED, GREEN, BLUE, PINK, LIME, AQUA.
  std::vector<EnemyAttributeInfo> enemyInfoList{BindView<EnemyAttributeInfo>("Base/Window/AtrInfo01/Icon_Atr_R"),
                                                BindView<EnemyAttributeInfo>("Base/Window/AtrInfo01/Icon_Atr_G"),
                                                BindView<EnemyAttributeInfo>("Base/Window/AtrInfo01/Icon_Atr_B"),
                                                BindView<EnemyAttributeInfo>("Base/Window/AtrInfo02/Icon_Atr_R"),
                                                BindView<EnemyAttributeInfo>("Base/Window/AtrInfo02/Icon_Atr_G"),
                                                BindView<EnemyAttributeInfo>("Base/Window/AtrInfo02/Icon_Atr_B")};
  Ref<Node> UnfavorableObj = Bind("Base/Window/UnfavorableObj");
  Ref<CguiTextCtrl> Txt_Unfavorable = Bind<CguiTextCtrl>("Base/Window/UnfavorableObj/Txt_Unfavorable");
};

}  // namespace pvp
