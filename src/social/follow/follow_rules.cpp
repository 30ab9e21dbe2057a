/*
 * Holds the decisions and wording of the follow screens as functions of their arguments alone,
 * with no stored state. A tab selects the list and its captions, typed text becomes an id that is
 * checked before any request, and an action with its status becomes the message shown. ActionsOf
 * derives a row's actions from the two follow directions.
 */
#include "social/follow/follow_rules.h"

#include <charconv>

#include <fmt/format.h>

#include "core/prj_util.h"
#include "engine/ui/rich_text.h"

namespace FollowRules {

using RegisterType = SortFilterDefine::RegisterType;

RegisterType RegisterOf(TabType tab) {
  return tab == TabType::RECEIVE_VIEW ? RegisterType::HELP_FOLLOWER : RegisterType::HELP_FOLLOW;
}

std::string EmptyText(TabType tab) {
  return tab == TabType::RECEIVE_VIEW ? "還沒被任何人追隨喔！" : "還沒追隨任何人喔！";
}

std::string CountName(TabType tab) { return tab == TabType::RECEIVE_VIEW ? "追隨者數" : "追隨數"; }

std::string CountValue(int count, int limit) { return fmt::format("{}/{}", count, limit); }

std::optional<int> ParseFriendId(std::string_view typed) {
  int value = 0;
  const char* end = typed.data() + typed.size();
  const auto [stop, error] = std::from_chars(typed.data(), end, value);
  // The whole text must be one number that fits an int: "123" gives 123, while "12a" stops early,
  // and a leading space or an overflowing value sets an error.
  if (typed.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<std::string> AnswerWithoutRequest(int friendId, int ownFriendId, bool alreadyFollowed) {
  // Tested first, so the player's own id gets this answer even if it also counts as followed.
  if (friendId == ownFriendId) return "無法搜尋自己";
  if (alreadyFollowed) return "追隨中";
  return std::nullopt;
}

namespace {

// The view points at a literal, so it stays valid after the call.
std::string_view SubjectOf(ActionType action) { return action == ActionType::FOLLOWER_RELEASE ? "追隨者" : "追隨"; }

}  // namespace

ActionTexts ConfirmationOf(ActionType action) {
  if (action == ActionType::FOLLOW_APPLY) return {"追隨確認", "確定要追隨該玩家嗎？"};
  const std::string subject(SubjectOf(action));
  return {subject + "解除確認", subject + "確定要解除嗎？"};
}

std::string ResultOf(ActionType action, ExeStatusType status) {
  // For a release, every status but SUCCESS gives the same failure text; only an application tells
  // the two limits apart.
  if (action != ActionType::FOLLOW_APPLY) {
    return status == ExeStatusType::SUCCESS ? std::string(SubjectOf(action)) + "已解除" : "解除失敗";
  }
  switch (status) {
    case ExeStatusType::SUCCESS:
      return "已追隨";
    case ExeStatusType::FAIL_MY_OVER:
      return "追隨失敗\n\n無法追隨";
    case ExeStatusType::FAIL_OTHER_OVER:
      return "追隨失敗\n\n該玩家的追隨者已達上限";
    default:
      return "追隨失敗";
  }
}

std::string FollowApplyResult(ExeStatusType status, const std::string& userName) {
  using PrjUtil::MakeMessage;
  switch (status) {
    case ExeStatusType::SUCCESS:
      // The name is chosen by a player, so its markup is escaped to show as plain characters.
      return MakeMessage("已追隨 ") + ui::EscapeMarkup(userName) + MakeMessage(" ！");
    case ExeStatusType::FAIL_OTHER_OVER:
      return MakeMessage("追隨失敗") + MakeMessage("\n\n該名玩家的追隨者已達上限");
    case ExeStatusType::FAIL_MY_OVER:
      return MakeMessage("追隨失敗") + MakeMessage("\n\n無法追隨更多人了");
    default:
      return MakeMessage("追隨失敗");
  }
}

RowActions ActionsOf(bool isReceiveFollow, bool isSendFollow) {
  if (isReceiveFollow && isSendFollow) return {ActionType::FOLLOW_RELEASE, ActionType::FOLLOWER_RELEASE};
  if (isReceiveFollow) return {ActionType::FOLLOW_APPLY, ActionType::FOLLOWER_RELEASE};
  // The first slot stays empty here, which keeps the release in the second.
  if (isSendFollow) return {std::nullopt, ActionType::FOLLOW_RELEASE};
  return {};
}

}  // namespace FollowRules
