#include "treehouse/scene/tree_house_stay.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/platform/preferences.h"
#include "treehouse/windows/social/received_stamps_window.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace treehouse {

namespace {

// The first visit's pages; the last also tells those whose charge machine does not run.
constexpr int kTutorialPages = 6;
constexpr std::string_view kTutorialPath = "Texture2D/Tutorial_Window/TreeHouse/tutorial_treehouse_{:02}";

}  // namespace

void TreeHouseStay::OnEnableScene() {
  // The only request of the entry: the layout, the characters, the stamp log, the saved layouts and the public record.
  DataManager::DmTreeHouse().RequestGetTreeHouseBase(true);
  Prepare(AwaitBase());
}

// The room's parts build from the answer once the stay is ready, since the entry asks them after it. A refused
// request leaves the entry to the reload that follows it.
Routine TreeHouseStay::AwaitBase() { co_await RequestsAnswered(); }

bool TreeHouseStay::MarkStay() {
  // A marker still holding the player's id was left by a stay that did not end through the leave.
  platform::Preferences& prefs = platform::Preferences::Current();
  const int friendId = DataManager::DmUserInfo().friendId;
  const bool unclean = prefs.GetInt(treeHouseKey) == friendId;
  prefs.SetInt(treeHouseKey, friendId);
  prefs.TrySave();
  return unclean;
}

void TreeHouseStay::OnStartControl() {
  const bool seen = DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.TreeHouseFirst;
  // A home check that tells negative seconds for the charge machine means it does not run: the last page again.
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  const bool machineRuns = !check || check->treeHouseChargeTime >= 0;
  StartRoutine(seen && machineRuns ? GetStamp() : PlayTutorial());
}

Routine TreeHouseStay::PlayTutorial() {
  co_await NextFrame();
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  std::vector<std::string> pages;
  const int first = flags.TutorialFinishFlag.TreeHouseFirst ? kTutorialPages : 1;
  for (int page = first; page <= kTutorialPages; ++page)
    pages.push_back(fmt::format(fmt::runtime(kTutorialPath), page));
  CmnFeedPageWindowCtrl& window = CanvasManager::HdlCmnFeedPageWindowCtrl();
  window.Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "", std::move(pages));
  co_await Until([&window] { return window.Window().IsIdle(); });
  flags.TutorialFinishFlag.TreeHouseFirst = true;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  co_await RequestsAnswered();
  state_.batteryInfo =
      DataManager::DmItem().GetUserItemData(DataManager::DmTreeHouse().GetChargeBatteryData().getItemId);
  StartRoutine(GetStamp());
}

// The stamps and batteries received while away.
Routine TreeHouseStay::GetStamp() { co_await stamps_.GetStamp(true); }

void TreeHouseStay::OnDisableScene() { Conclude(AwaitSent()); }

Routine TreeHouseStay::AwaitSent() {
  // A refused save has been told by the request gate; the stay has ended all the same.
  co_await RequestsAnswered();
}

bool TreeHouseStay::OnDisableSceneWait() {
  platform::Preferences::Current().DeleteKey(treeHouseKey);
  return true;
}

}  // namespace treehouse
