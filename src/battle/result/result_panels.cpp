/*
 * Builds the result's panels once, puts each on its canvas and fills the screen's shared holders;
 * the constructor must run before anything reads screen_.gui or screen_.win. At each entry
 * OnEnableScene undoes what the last result left behind and writes the quest's texts while the
 * panels are hidden, OnEnableSceneWait shows them, and OnDisableScene hides them again. The
 * destructor destroys the panels and the bonus icon.
 */
#include "battle/result/result_panels.h"

#include <fmt/format.h>

#include "battle/result/result_rules.h"
#include "core/analytics/attribution.h"
#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/user/data_manager_user_info.h"
#include "engine/templates/resources.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace battle::result {
namespace {

using AmimeType = CguiAECtrl::AmimeType;
using CanvasType = SceneManager::CanvasType;

void PauseAtStart(const Ref<CguiAECtrl>& ae) { ae->PauseAnimation(AmimeType::START); }

// Once, as the base panel is built: the stamps play once when shown, the drop slots wait hidden, and the coins' caption
// names the coin.
void PrepareBase(GUI& gui) {
  // A copy, so that the completion stamp can share the loop without joining gui.StampAE, whose
  // size sets the length of StampAEnd.
  std::vector<Ref<AEImage>> stamps = gui.StampAE;
  stamps.push_back(gui.StampCompAE);
  for (const Ref<AEImage>& stamp : stamps) {
    stamp->autoPlay = true;
    stamp->playLoop = false;
    // In at 0 and out at the full duration, so the whole animation plays.
    stamp->SetPlayInTime(0);
    stamp->SetPlayOutTime(stamp->duration());
    stamp->SetPlayTime(0);
    stamp->GetNode().SetActive(false);
  }
  for (const DropSlotView& slot : gui.drops) slot.DropItem->SetActive(false);
  const auto coin = DataManager::DmItem().GetItemStaticBase(ItemDef::ITEM_ID_T_COIN);
  // Without the coin's static data the caption is the prefix alone.
  gui.goldCaption->SetText("獲得" + (coin ? coin->GetName() : std::string()));
}

}  // namespace

ResultPanels::ResultPanels(ResultScreen& screen) : screen_(screen) {
  Node& base = Resources::Instantiate("SceneBattleResult/GUI/Prefab/GUI_BattleResult");
  // Touches go off for the whole panel first; the calls at the end turn them on again for single
  // nodes, so this order must stay.
  TakeHits(base, false);
  Node& back = Resources::Instantiate("SceneBattleResult/GUI/Prefab/GUI_BattleResult_Back");
  SceneManager::AddPanelByBaseCanvas(CanvasType::FRONT, base, true);
  SceneManager::AddPanelByBaseCanvas(CanvasType::BACK, back, true);
  Node& windows = Resources::Instantiate("SceneBattleResult/GUI/Prefab/GUI_BattleResult_Window");
  SceneManager::AddPanelByBaseCanvas(CanvasType::SYSTEM, windows, true);
  windows.SetAsFirstSibling();
  screen_.basePanel = base;
  screen_.backPanel = back;
  screen_.windowPanel = windows;
  // The holders bind their nodes here, so both templates must be instantiated by now.
  screen_.gui.emplace(base);
  screen_.win.emplace(windows);
  GUI& gui = *screen_.gui;
  PrepareBase(gui);
  screen_.missionIcon = IconItemCtrl::Create(*gui.MissionIconPlace);
  // Of the base panel's graphics only the offers' buttons and the drop list's scroll bar take their own touches.
  TakeHits(gui.RematchBtn->GetNode(), true);
  TakeHits(gui.SkipBtn->GetNode(), true);
  TakeHits(*gui.ScrollBar, true);
}

ResultPanels::~ResultPanels() {
  // The icon goes before the panel that it sits in.
  if (screen_.missionIcon) screen_.missionIcon->GetNode().Destroy();
  for (const Ref<Node>& panel : {screen_.windowPanel, screen_.basePanel, screen_.backPanel}) {
    if (panel) panel->Destroy();
  }
}

void ResultPanels::OnEnableScene() {
  if (!screen_.Shows()) return;
  PrjUtil::SendAppsFlyerLtvIdByRankup(screen_.Args().userLevel, DataManager::DmUserInfo().level);
  CanvasManager::HdlCmnMenu().SetupMenu(false, "");
  ResetWidgets();
  SetupInfo();
}

// The panels outlive a single result, so stamps, boards and level-up animations that the last one
// may have played are put back here.
void ResultPanels::ResetWidgets() const {
  GUI& gui = *screen_.gui;
  screen_.basePanel->SetActive(false);
  screen_.backPanel->SetActive(false);
  for (const Ref<ExAnimator>& board : {gui.BoardNorm, gui.BoardPvp, gui.BoardPvpTraining, gui.BoardTraining}) {
    board->GetNode().SetActive(false);
  }
  for (const Ref<AEImage>& stamp : gui.StampAE) {
    stamp->SetPlayTime(0);
    stamp->GetNode().SetActive(false);
  }
  gui.StampCompAE->SetPlayTime(0);
  gui.StampCompAE->GetNode().SetActive(false);
  // One flag for each stamp, all false; the completion stamp has none in this list.
  screen_.s.StampAEnd.assign(gui.StampAE.size(), false);
  CguiAECtrl& missionItem = gui.MissionItemAE->GetNode().Require<CguiAECtrl>();
  missionItem.PlayAnimation(AmimeType::START);
  gui.MissionItemAE->autoPlay = false;
  screen_.s.MissionItemAEnd = false;
  const auto avatar = DataManager::DmUserInfo().avatarType;
  gui.UserIcon->Replace(avatar == DataManagerUserInfo::AvatarType::TYPE_A ? 1 : 2);
  PauseAtStart(gui.RankAE);
  for (GUIChara* rows : gui.AllRows()) {
    for (const CharaRowView& row : rows->rows) {
      PauseAtStart(row.CharaAE);
      PauseAtStart(row.KizunaAE);
    }
  }
}

void ResultPanels::SetupInfo() const {
  const SceneBattleResultArgs& record = screen_.Args();
  GUI& gui = *screen_.gui;
  const auto& missions = record.quest.battleMissionPack;
  // Without a mission pack the icon keeps its earlier setup, which stays unseen because
  // MissionItem is hidden below.
  if (missions) screen_.missionIcon->Setup(missions->staticData.completeBonus, {.useInfo = true});
  // A quest without missions, as a tutorial's, has no stamps to earn nor their reward: the row says so.
  const bool hasMissions = HasMissions(missions.Get());
  for (const Ref<Node>& plate : gui.MissionPlates) plate->SetActive(hasMissions);
  gui.MissionItem->SetActive(hasMissions);
  gui.NoMission->SetActive(!hasMissions);
  const auto& pack = record.quest.staticOneData;
  // A missing pack writes empty texts, or the last quest's names would remain.
  gui.Quest->SetText(pack && pack->questOne ? pack->questOne->questName : std::string());
  gui.QuestNum->SetText(pack && pack->questGroup ? pack->questGroup->storyName : std::string());
  gui.Turn->SetText(fmt::format("通關回合數 <size=28>{}</size>", record.clearTurn));
}

bool ResultPanels::OnEnableSceneWait() {
  // The first call finds the base inactive, shows both panels and returns false; the next finds it
  // active and returns true. Without a record the answer is true at once and nothing is shown.
  if (!screen_.Shows() || screen_.basePanel->IsActive()) return true;
  screen_.basePanel->SetActive(true);
  screen_.backPanel->SetActive(true);
  return false;
}

void ResultPanels::OnDisableScene() {
  screen_.basePanel->SetActive(false);
  screen_.backPanel->SetActive(false);
}

}  // namespace battle::result
