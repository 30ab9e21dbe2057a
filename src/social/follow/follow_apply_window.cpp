#include "social/follow/follow_apply_window.h"

#include "data/data_manager.h"
#include "engine/templates/resources.h"
#include "render/stage/named_nodes.h"
#include "social/follow/follow_rules.h"
#include "ui/flow/ask.h"
#include "ui/lists/gui_friend_bar.h"
#include "ui/shell/canvas_manager.h"

namespace {

// The name of the window's row once made, by which the next visit finds it again.
constexpr std::string_view kRowName = "FriendListBar";

// The window's one row, made the first time.
Node& RowIn(const CguiOpenWindowCtrl& window) {
  Node& area = *window.m_UserInfoContent;
  if (const Ref<Node> made = NamedNodes(area).Named(kRowName)) return *made;
  Node& row = Resources::Instantiate(GuiFriendBar::GUI::kPlaces[0].templatePath, area);
  row.SetName(std::string(kRowName));
  return row;
}

}  // namespace

Routine FollowApplyWindow::FollowApply(Shared<HelperPackData> helper, int attr, bool dispFavorite) {
  using Window = CguiOpenWindowCtrl;
  const Ref<Window> window = CanvasManager::HdlOpenWindowFollow();
  window->Setup("確認追隨申請", "要追隨嗎？", Window::PresetType::NO_YES, true);
  GuiFriendBar row(RowIn(*window));
  row.Setup(helper, attr, SortFilterDefine::SortType::LOGIN, true, dispFavorite);
  if (co_await OpenAndWait(window) != kYes) co_return;

  DataManagerHelper& helpers = DataManager::DmHelper();
  helpers.RequestActionMineHelper({helper}, DataManagerHelper::ActionType::FOLLOW_APPLY);
  // Unanswered, the gate has told why, and no outcome is claimed.
  if (!co_await RequestsAnswered()) co_return;
  co_await Tell("結果", FollowRules::FollowApplyResult(helpers.GetLastExeStatusType(), helper->userName));
}
