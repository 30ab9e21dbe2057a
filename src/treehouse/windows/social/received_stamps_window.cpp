/*
 * Gathers what the player received, shows it in one window and, if asked, moves on to the battery
 * quests. `GetStamp` builds `logList_` with the battery row first and the stamp log after it, then
 * has the grid draw it through `UpdateGetStamp`. The battery count in the shared state is the
 * baseline for the gain and supplies the icon of the battery row. The list therefore has to be
 * complete, and the baseline renewed, before the rows are shown.
 */
#include "treehouse/windows/social/received_stamps_window.h"

#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/waits.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "treehouse/windows/social/social_texts.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

namespace {

using Log = TreeHouseReceiveStampLog::Log;
using BtnType = CguiOpenWindowCtrl::BTN_TYPE;

// The window's second button leads to the quests that give batteries.
constexpr int kJumpButton = 1;

}  // namespace

// The grid needs its fill callback before any row is shown; it starts with none.
ReceivedStampsWindow::ReceivedStampsWindow(TreeHouseState& state, TreeHouseScreens& screens)
    : state_(state), screens_(screens), gui_(screens.Windows().Window_GetStamp->GetNode()) {
  rows_.Attach(*gui_.scroll, {this, &ReceivedStampsWindow::UpdateGetStamp});
  rows_.Show(0);
}

// Without a home check result there is no flag to clear.
void ReceivedStampsWindow::ClearBadge() {
  if (const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult())
    check->treeHouseBadgeFlag = false;
}

Routine ReceivedStampsWindow::GetStamp(bool stamp) {
  // The stamp log comes with the entry's request; a refused one leaves nothing to tell.
  if (stamp && !co_await RequestsAnswered()) co_return;
  logList_.clear();
  const int batteryId = DataManager::DmTreeHouse().GetChargeBatteryData().getItemId;
  const ItemData battery = DataManager::DmItem().GetUserItemData(batteryId);
  // With 3 batteries remembered and 5 owned now, the row tells a gain of 2 and a total of 5. With
  // no remembered count, or one that has not grown, there is no battery row.
  const bool gained = state_.batteryInfo && battery.num > state_.batteryInfo->num;
  if (gained) {
    // A battery row: the gain in the rank's place, the count now owned in the points'.
    logList_.push_back({.stampId = 0, .userRank = battery.num - state_.batteryInfo->num, .getStampPoint = battery.num});
    // Moves the baseline up, so the next call does not tell the same gain again.
    state_.batteryInfo = battery;
  }
  const Shared<TreeHouseReceiveStampLog> log = DataManager::DmTreeHouse().ReceiveStampLog;
  // A battery-only call lists no stamps, even if the manager still holds a log.
  const int listed = stamp && log ? static_cast<int>(log->logList.size()) : 0;
  const ReceivedHeadline texts = ReceivedHeadlineOf(log ? log->receiveStampNum : 0, listed, gained);
  // With nothing to tell no window opens, but the entry still counts as looked at and clears the
  // badge.
  if (texts.headline.empty()) {
    if (stamp) ClearBadge();
    co_return;
  }
  if (listed > 0) Append(logList_, log->logList);

  screens_.ShowWindowPanel();
  // Still holds the answer from the last time the window was shown.
  jump_ = false;
  // The second button exists only with a gain, so index 1 can only mean the battery quests.
  CguiOpenWindowCtrl::ButtonList buttons{{BtnType::POSITIVE, ""}};
  if (gained) buttons.push_back({BtnType::POSITIVE, ""});
  // The template's labels stay: with a battery row, the second button asks for the battery quests.
  gui_.win->Setup(std::nullopt, std::nullopt, buttons, true, {this, [this](int index) {
                                                                jump_ = index == kJumpButton;
                                                                return true;
                                                              }});
  gui_.win->Open();
  gui_.msg->SetText("已獲得" + texts.headline);
  gui_.msg2->SetText(texts.note);
  rows_.Show(static_cast<int>(logList_.size()), 0);
  co_await Until([this] { return gui_.win->FinishedOpen(); });
  co_await Until([this] { return gui_.win->FinishedClose(); });
  // The badge goes once the window has closed; a battery-only call leaves it alone.
  if (stamp) ClearBadge();
  if (!jump_) co_return;
  auto args = MakeShared<SceneQuestArgs>();
  args->initialMap = true;
  args->category = QuestStaticChapter::Category::ETCETERA;
  // Names this scene as the one the quest menu goes back to.
  args->menuBackSceneName = SceneName::SceneTreeHouse;
  SceneManager::Instance()->SetNextScene(SceneName::SceneQuest, std::move(args));
}

// Each node is switched both on and off here, because a row may have shown the other kind before.
// An index outside the list is drawn as a stamp row with icon 1, no texts and 0 points.
void ReceivedStampsWindow::UpdateGetStamp(Row& row, int index) {
  const Log* log = index >= 0 && index < static_cast<int>(logList_.size()) ? &logList_.at(index) : nullptr;
  // `GetStamp` gives the battery row stamp id 0, which sets it apart from the log's stamps.
  const bool batteryRow = log && log->stampId < 1;
  for (Node* node : {&*row.TitleBase, &*row.Icon_Stamp, &row.Txt_PresentUser->GetNode(), &row.Txt_Date->GetNode()})
    node->SetActive(!batteryRow);
  for (Node* node : {&*row.TitleBase_02, &row.Icon_Item->GetNode(), &*row.Txt_ItemGet, &row.Num_Own->GetNode()})
    node->SetActive(batteryRow);
  row.StampPt->SetActive(!batteryRow);
  if (batteryRow) {
    // In a battery row `userRank` is the gain and `getStampPoint` the count owned.
    if (state_.batteryInfo) row.Icon_Item->Setup(state_.batteryInfo->staticData, log->userRank);
    row.Num_Own->SetText(OwnedBatteriesText(log->getStampPoint));
    return;
  }
  row.Texture_Item->SetRawImage(stampIcon(log ? log->stampId : 1));
  row.Txt_PresentUser->SetText(log ? ReceivedFromText(log->userName) : "");
  row.Txt_Date->SetText(log ? ReceivedTimeText(log->receiveTime) : "");
  // 0 stands for no mark: the node is hidden and its sprite left as it was.
  const int mark = log ? FollowMarkSprite(log->isReceiveFollow, log->isSendFollow) : 0;
  row.Mark_Friend->GetNode().SetActive(mark > 0);
  if (mark > 0) row.Mark_Friend->Replace(mark);
  row.Pt->SetText(log ? std::to_string(log->getStampPoint) : "0");
}

}  // namespace treehouse
