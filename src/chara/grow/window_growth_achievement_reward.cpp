/*
 * Fills a reusable scroll list from the mission manager's records and runs the receive of one
 * reward as a coroutine. Refresh sets the row count and the texts, and the scroll's update
 * callback then looks up each row's mission by index, pairing the dynamic record with its static
 * one. A press on a row starts GrowthAchievementRewardEffect, which sends the request, waits for
 * the answer, opens the received item's window and refreshes both list and host.
 * GettingAchievement and the routine handle together block a second press during all of this.
 */
#include "chara/grow/window_growth_achievement_reward.h"

#include <fmt/format.h>

#include "chara/grow/grow_flow.h"
#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/item/item_data.h"
#include "data/item/item_def.h"
#include "data/item/item_static_base.h"
#include "engine/base/scope_guard.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/missions/mission_bar_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

namespace {

using chara_grow::MissionOne;
using StaticMission = DataManagerCharaMission::StaticMission;
using Wording = GetItemWordingCallbackParam;

DataManagerCharaMission& Missions() { return DataManager::DmChMission(); }

// Null entries are skipped, and an id with no static record gives null, which the row update has
// to handle.
Shared<StaticMission> StaticOf(int charaId, int missionId) {
  for (const Shared<StaticMission>& mission : Missions().GetStaticCharaMissionData(charaId)->MissionList) {
    if (mission && mission->MissionId == missionId) return mission;
  }
  return nullptr;
}

}  // namespace

WindowGrowthAchievementReward::WindowGrowthAchievementReward(chara_grow::SelCharaGrowHost& host) : host_(host) {
  Node& windows = chara_grow::MakeTabWindowsBelowMask(kWindow);
  gui_.emplace(Gui::PlaceIn(windows));
  ReuseScroll& list = *gui_->ScrollView;
  list.InitForce();
  // Both callbacks are added before Setup, so rows it starts can already reach them.
  list.onStartItem.Add({this, &WindowGrowthAchievementReward::OnAchievementRewardStart});
  list.onUpdateItem.Add({this, &WindowGrowthAchievementReward::OnAchievementRewardUpdate});
  list.Setup(kListRowsAtStart, 0);
}

int WindowGrowthAchievementReward::GetCanReceiveGrowthAchievementRewardCount(int charaId) {
  return chara_grow::ReceivableCount(*Missions().GetDynamicCharaMissionData(charaId));
}

void WindowGrowthAchievementReward::Open() {
  // The list is filled before the window opens, for whichever friend the host shows at that
  // moment.
  Refresh(host_.CurrentCharaId());
  gui_->owCtrl->Setup(std::nullopt, std::nullopt, PresetType::LR_CURSOR, true, Unowned([](int) { return true; }));
  gui_->owCtrl->Open();
}

void WindowGrowthAchievementReward::Refresh(int chId) {
  // Held: a friend without missions gets a record made for the call, which the manager does not keep.
  const auto missions = Missions().GetDynamicCharaMissionData(chId);
  const int listed = Count(chara_grow::RewardRows(*missions));
  const int receivable = chara_grow::ReceivableCount(*missions);
  // One row more than is listed: with 3 achievements the scroll has 4 rows, and the update turns
  // the one at index 3 off.
  gui_->ScrollView->Resize(listed + 1, 0);
  gui_->Num_List->SetText(chara_grow::RewardCountText(receivable, listed));
  gui_->CautionText->GetNode().SetActive(listed == 0);
}

void WindowGrowthAchievementReward::OnAchievementRewardStart(int /*index*/, Node& row) {
  row.Require<MissionBarCtrl>().Init();
}

void WindowGrowthAchievementReward::OnAchievementRewardUpdate(int index, Node& row) {
  if (index < 0) return;
  const int charaId = host_.CurrentCharaId();
  // The rows are built anew for each update, so an index is matched against the current records
  // and not those of the last Refresh.
  const std::vector<Shared<MissionOne>> rows = chara_grow::RewardRows(*Missions().GetDynamicCharaMissionData(charaId));
  row.SetActive(index < Count(rows));
  // Leaving here for rows past the end also keeps the at() below within range.
  if (!row.IsActive()) return;
  const Shared<MissionOne> dmo = rows.at(index);
  const Shared<StaticMission> sbd = StaticOf(charaId, dmo->MissionId);
  // Without the static record there is no text, denominator or reward to show, so the row is
  // hidden.
  if (!sbd) {
    row.SetActive(false);
    return;
  }
  row.Require<MissionBarCtrl>().SetupCharaMission(
      {.missionContents = sbd->MissionContents,
       .isClear = dmo->CanReceive(),
       .numerator = dmo->Numerator,
       .denominator = sbd->Denominator,
       .received = dmo->Received,
       .isSpecial = false,
       .itemData = ItemData(sbd->RewardItemId, sbd->RewardItemNum),
       .onClick = {this, [this, dmo, sbd] {
                     // Two conditions, as they end at different times: the routine finishes after
                     // its refresh, while the flag stays set until the item window is closed. The
                     // lambda holds both records, so they outlive a rebuild of the rows.
                     if (GettingAchievement || growthAchievementRewardEffect) return;
                     host_.StartEffect(growthAchievementRewardEffect, GrowthAchievementRewardEffect(dmo, sbd));
                   }}});
}

// The records are taken by value, so the coroutine frame keeps them alive across the wait.
Routine WindowGrowthAchievementReward::GrowthAchievementRewardEffect(Shared<MissionOne> dmo,
                                                                     Shared<StaticMission> sbd) {
  GettingAchievement = true;
  // Until the received item's window is closed; at once when nothing is shown.
  bool handedOver = false;
  // Clears the flag on every way out that did not open the item window: a refused request, an
  // exception or the routine being destroyed midway. Otherwise the get buttons would stay blocked.
  const ScopeGuard getting([this, &handedOver] {
    if (!handedOver) GettingAchievement = false;
  });
  // Read before the wait, so the refresh at the end is for the friend whose reward was requested.
  const int charaId = host_.CurrentCharaId();
  Missions().RequestActionMissionRewardOne(*dmo);
  const chara_grow::GrowRequestHold hold(host_);
  if (co_await RequestsAnswered()) {
    GetItemWindowCtrl& received = CanvasManager::HdlGetItemWindowCtrl();
    received.Setup({ItemData(sbd->RewardItemId, sbd->RewardItemNum)},
                   {.strCharaCb = Unowned([](const Wording& item) {
                      return PrjUtil::MakeMessage(item.itemStaticBase->GetName() + "\n已加入探險隊\n請確認禮物箱");
                    }),
                    .strPhotoCb = Unowned([](const Wording& item) {
                      return PrjUtil::MakeMessage(
                          fmt::format("已獲得 {0}\n個{1}", AmountText(item.itemNum), item.itemStaticBase->GetName()));
                    }),
                    .strItemCb = Unowned([](const Wording& item) {
                      return PrjUtil::MakeMessage(
                          fmt::format("已獲得{0}\n× {1} ", item.itemStaticBase->GetName(), AmountText(item.itemNum)));
                    }),
                    .windowFinishedCallback = {this, [this](int) {
                                                 // From here on the window owns the flag, and closing
                                                 // it lets the next receive start.
                                                 GettingAchievement = false;
                                                 return true;
                                               }}});
    received.Open();
    // Set only after Open has returned, so a throw before this point still lets the guard clear
    // the flag.
    handedOver = true;
  }
  // A refused receive leaves the achievement listed as not received.
  Refresh(charaId);
  host_.CharaGrowSetup(charaId, false);
}
