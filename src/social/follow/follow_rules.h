// The follow screen's rules: the tabs, the texts of its counts and results, what a search needs, and which action each
// of a row's buttons runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/helper/data_manager_helper.h"
#include "data/sort_filter/sort_filter_define.h"
#include "engine/base/enums.h"

namespace FollowRules {

using ActionType = DataManagerHelper::ActionType;
using ExeStatusType = DataManagerHelper::ExeStatusType;

// The tab group's index is the tab less one.
NAMED_ENUM(TabType, INVALID, SEND_VIEW, RECEIVE_VIEW, SEARCH);

inline bool IsListTab(TabType tab) { return tab == TabType::SEND_VIEW || tab == TabType::RECEIVE_VIEW; }
SortFilterDefine::RegisterType RegisterOf(TabType tab);
// Shown while the tab's list is empty.
std::string EmptyText(TabType tab);
// "Param01" and "Param02" of the count text.
std::string CountName(TabType tab);
std::string CountValue(int count, int limit);

// Each list item holds two rows.
inline int ItemCount(int entries) { return (entries + 1) / 2; }

// The friend id typed: a whole number of 32 bits, or none.
std::optional<int> ParseFriendId(std::string_view typed);

// What a search answers without asking the server: the own id and an id already followed. None asks.
std::optional<std::string> AnswerWithoutRequest(int friendId, int ownFriendId, bool alreadyFollowed);

// The confirmation and the outcome of one of a row's actions.
struct ActionTexts {
  std::string title;
  std::string message;
};
ActionTexts ConfirmationOf(ActionType action);
std::string ResultOf(ActionType action, ExeStatusType status);
// The result of the follow routine of the data manager, which names the player.
std::string FollowApplyResult(ExeStatusType status, const std::string& userName);

// The actions of a row's left and right buttons by its record's flags; none leaves that button unbound.
struct RowActions {
  std::optional<ActionType> left;
  std::optional<ActionType> right;
  bool operator==(const RowActions&) const = default;
};
RowActions ActionsOf(bool isReceiveFollow, bool isSendFollow);

}  // namespace FollowRules
