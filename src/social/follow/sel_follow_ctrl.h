// SelFollowCtrl: the follow screen. It shows its own copies of the data manager's follow and follower lists, sorted by
// the shared sort window and filtered by the attribute slot that the rows show, runs the follow, unfollow and
// remove-follower actions of the rows, searches a player by friend id, and opens another player's details.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/helper/data_manager_helper.h"
#include "data/sort_filter/sort_target.h"
#include "engine/base/routine_host.h"
#include "engine/scene/node.h"
#include "social/follow/follow_rules.h"
#include "social/follow/follow_view.h"
#include "ui/lists/gui_friend_bar.h"

class SelFollowCtrl : public Component {
 public:
  using TabType = FollowRules::TabType;
  using ActionType = DataManagerHelper::ActionType;
  using HelperList = DataManagerHelper::HelperList;
  using SortType = SortFilterDefine::SortType;

  void Init();
  // On every visit, once the follow lists have arrived.
  void Setup();

  bool OnSelectTab(int index);
  bool OnSelectFilter(int filterIndex);
  void UpdateFollowFollowerList();

  bool IsProcessing() const { return bool(currentEnumerator_); }
  TabType SelectTabType() const { return selectTabType_; }
  int SelectSndFilter() const { return selectSndFilter_; }
  int SelectRcvFilter() const { return selectRcvFilter_; }
  const HelperList& sendFollowHelperList() const { return sendFollowHelperList_; }
  const HelperList& receiveFollowHelperList() const { return receiveFollowHelperList_; }

 private:
  void SetSelectTab(TabType tab);
  void UpdateTab();
  void UpdateAttributeFilter();
  void Decide(TabType tab, const SortTarget& sorted);
  void ShowEmptyText(TabType tab) const;

  void OnStartItemSend(int index, Node& item) { SetStartItem(index, item); }
  void OnStartItemRcv(int index, Node& item) { SetStartItem(index, item); }
  void OnUpdateItemSend(int index, Node& item) { UpdateBarItem(index, item, TabType::SEND_VIEW); }
  void OnUpdateItemRcv(int index, Node& item) { UpdateBarItem(index, item, TabType::RECEIVE_VIEW); }
  void SetStartItem(int index, Node& item);
  void UpdateBarItem(int index, Node& item, TabType tab);
  GuiFriendBar* BarOf(const Node& row) const;
  void BindAction(CguiButtonCtrl& button, std::optional<ActionType> action, const Shared<HelperPackData>& record);

  void OnClickSearch();
  void OnClickCopy();
  void OnClickButtonUser(const GuiFriendBar& bar);
  // Each replaces the routine in progress.
  void OnClickRequestFollowRequest(Shared<HelperPackData> record);
  void OnClickRequestFollowRelease(Shared<HelperPackData> record);
  void OnClickRequestHelperRelease(Shared<HelperPackData> record);

  Routine RequestFollowRequest(Shared<HelperPackData> record) {
    return RequestAction(ActionType::FOLLOW_APPLY, std::move(record));
  }
  Routine RequestFollowRelease(Shared<HelperPackData> record) {
    return RequestAction(ActionType::FOLLOW_RELEASE, std::move(record));
  }
  Routine RequestHelperRelease(Shared<HelperPackData> record) {
    return RequestAction(ActionType::FOLLOWER_RELEASE, std::move(record));
  }
  // The three actions are one routine: ask, send, tell.
  Routine RequestAction(ActionType action, Shared<HelperPackData> record);
  Routine RequestSearchUser(int friendId);
  Routine RequestUser(Shared<HelperPackData> record);

  HelperList& ListOf(TabType tab) {
    return tab == TabType::RECEIVE_VIEW ? receiveFollowHelperList_ : sendFollowHelperList_;
  }
  int& FilterOf(TabType tab) { return tab == TabType::RECEIVE_VIEW ? selectRcvFilter_ : selectSndFilter_; }
  SortType& SortTypeOf(TabType tab) { return tab == TabType::RECEIVE_VIEW ? rcvFollowSortType_ : sndFollowSortType_; }
  ReuseScroll& ScrollOf(TabType tab) const {
    return tab == TabType::RECEIVE_VIEW ? *guiData_->ScrollViewRcv : *guiData_->ScrollViewSend;
  }

  std::optional<FollowView> guiData_;
  std::vector<std::unique_ptr<GuiFriendBar>> friendBarList_;
  TabType selectTabType_ = TabType::INVALID;
  HelperList sendFollowHelperList_;
  HelperList receiveFollowHelperList_;
  int selectSndFilter_ = -1;
  int selectRcvFilter_ = -1;
  SortType sndFollowSortType_ = SortType::LOGIN;
  SortType rcvFollowSortType_ = SortType::LOGIN;
  RoutineHandle currentEnumerator_;
};
