/*
 * Ties the menu, the two list panels and the claim requests together. The menu calls
 * UpdateDispMissionInfo to redraw the chosen group; a tap on a reward or on claim-all starts
 * MissionDataUpdate, which sends the requests, hands the menu its new tabs and then opens the
 * reward windows. Init has to run first, since the widgets that the other methods use are made
 * there.
 */
#include "mission/list/sel_mission_ctrl.h"

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/mission/data_manager_mission.h"
#include "ui/flow/ask.h"
#include "ui/item_windows/get_multi_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

Routine TellRewards(std::string missionName, std::vector<ItemData> rewards, bool allReceived) {
  SoundManager::Play("prd_se_selector_receive");
  // With nothing to list, the item window is skipped: the player hears the sound, and gets the
  // gift-box message only if something could not be received.
  if (rewards.empty()) {
    if (!allReceived) co_await Tell("確認", "由於超出所持數上限\n獎勵已移動至禮物箱");
    co_return;
  }
  std::string text = fmt::format("已獲得任務「{}」\n的獎勵", missionName);
  if (!allReceived) text += "\n※超出所持數上限的獎勵已被移至禮物箱";
  GetMultiItemWindowCtrl& window = CanvasManager::HdlGetItemSetWindowCtrl();
  window.Setup(std::move(rewards), {.titleText = "確認", .messageText = text, .innerTitleText = "獲得的物品"});
  co_await OpenAndWait(window.Window());
}

}  // namespace

SelMissionCtrl::MissionGUI::MissionGUI(MissionView view, SelMissionCtrl& screen)
    : menu(std::move(view.MenuAll), {&screen, &SelMissionCtrl::UpdateDispMissionInfo}),
      normal(std::move(view.InfoBase_Normal), std::move(view.CmnList), {&screen, &SelMissionCtrl::OnClickGetButton}),
      event(std::move(view.InfoBase_Event), std::move(view.EventList), {&screen, &SelMissionCtrl::OnClickGetButton}),
      Txt_Caution(view.Txt_Caution),
      Btn_AllGet(view.Btn_Get) {
  Btn_AllGet->AddOnClickListener({&screen, &SelMissionCtrl::OnClickAllGetButton});
}

void SelMissionCtrl::Init() {
  missionGuiData_.emplace(
      MissionView(*AssetManager::InstantiateAssetData("SceneMission/GUI/Prefab/GUI_Mission", GetNode())), *this);
  guiSpecialWindow_.emplace();
}

void SelMissionCtrl::Setup(const MissionOpenParam* args) {
  const MissionTabs tabs = MissionTabs::Current();
  missionGuiData_->menu.Setup(tabs, tabs.FirstPlace(args));
}

void SelMissionCtrl::UpdateDispMissionInfo() {
  MissionGUI& gui = *missionGuiData_;
  const Shared<UserMissionGroup> group = gui.menu.Shown();
  const bool isEvent = group && IsEventKind(group->type);
  // At most one panel gets the group and the other gets null. With no group both get null, the
  // caution shows and claim-all is disabled.
  gui.normal.Show(isEvent ? nullptr : group);
  gui.event.Show(isEvent ? group : nullptr);
  gui.Txt_Caution->SetActive(!group || group->viewDataList.empty());
  gui.Btn_AllGet->SetActEnable(group && !group->Claimable().empty());
}

void SelMissionCtrl::OnClickGetButton(const Shared<UserMissionOne>& mission) {
  if (RequestMissionReward_) return;
  RequestMissionReward_ = StartRoutine(MissionDataUpdate(mission->IsSpecial ? RequestType::Special : RequestType::One,
                                                         missionGuiData_->menu.Shown(), mission));
}

void SelMissionCtrl::OnClickAllGetButton() {
  if (RequestMissionReward_) return;
  const Shared<UserMissionGroup> group = missionGuiData_->menu.Shown();
  // A group with an event id is claimed by that id, the rest by their type.
  RequestMissionReward_ =
      StartRoutine(MissionDataUpdate(group->eventId != 0 ? RequestType::Event : RequestType::All, group, nullptr));
}

// The parameters are taken by value, so the routine keeps the group and the mission alive across
// its waits, even once the menu holds new tabs.
Routine SelMissionCtrl::MissionDataUpdate(RequestType type, Shared<UserMissionGroup> group,
                                          Shared<UserMissionOne> mission) {
  DataManagerMission& missions = DataManager::DmMission();
  missions.DummyRequestClearMissionResultItem();
  // Special matches none of these three; its only request is the draw further down.
  if (type == RequestType::One) missions.RequestActionMissionRewardOne(*mission);
  if (type == RequestType::All) missions.RequestActionMissionRewardAll(group->type, false);
  if (type == RequestType::Event) missions.RequestActionMissionRewardEvent(group->eventId);
  // On a refusal the routine ends here, leaving the menu as it was and opening no window.
  if (!co_await RequestsAnswered()) co_return;
  // Taken now, since the draw has results of its own.
  const std::vector<ItemData> rewards = ListedRewards(missions.MissionBonusResultItemMap);
  const bool allReceived = missions.CompareResultItemAllReceived();

  std::optional<ItemData> prize;
  // A claim of type All can therefore send two requests, the second for the draw; One and Event
  // never draw.
  if ((type == RequestType::Special || type == RequestType::All) &&
      missions.GetUserClearSpecialMissionNum(group->type) > 0) {
    missions.RequestActionMissionRewardAll(group->type, true);
    if (!co_await RequestsAnswered()) co_return;
    if (const auto& drawn = missions.MissionBonusSpecialResult; !drawn.empty())
      prize.emplace(drawn[0].item_id, drawn[0].item_num);
  }

  // Comes before the windows, so the menu has the new tabs while they are open. The message still
  // takes its name from the group that was claimed.
  missionGuiData_->menu.UpdateMissionData(MissionTabs::Current());
  if (type != RequestType::Special) co_await TellRewards(group->tabName, rewards, allReceived);
  if (prize) co_await guiSpecialWindow_->StartSpecialMissionResult(*prize);
}
