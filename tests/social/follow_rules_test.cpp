// The follow screen's rules: the friend id typed, what a search answers by itself, and the texts of the actions.
#include "social/follow/follow_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace FollowRules;
using enum DataManagerHelper::ActionType;
using Status = DataManagerHelper::ExeStatusType;

// The bounds are those of a signed int: 2147483647 passes and one more gives nullopt. 4294967297
// is 2^32 + 1, which would wrap to 1 if it were cut to 32 bits, so another player's id would be
// searched. Spaces, trailing letters and full-width digits are refused, while a minus sign is
// accepted.
TEST(FollowRules, AFriendIdIsAWholeNumberOf32Bits) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"20000001", 20000001},       {"2147483647", 2147483647}, {"2147483648", std::nullopt},
      {"4294967297", std::nullopt}, {"", std::nullopt},         {"12a", std::nullopt},
      {" 12", std::nullopt},        {"１２", std::nullopt},     {"-3", -3}};
  for (const auto& [typed, id] : cases) EXPECT_EQ(ParseFriendId(typed), id) << typed;
}

// The arguments are the id sought, the player's own id and whether the sought id is followed. The
// own id is checked first, so it wins even when the flag is set; nullopt means the server has to
// be asked.
TEST(FollowRules, TheOwnIdAndAFollowedIdAnswerWithoutARequest) {
  EXPECT_EQ(AnswerWithoutRequest(5, 5, false), "無法搜尋自己");
  EXPECT_EQ(AnswerWithoutRequest(5, 5, true), "無法搜尋自己");
  EXPECT_EQ(AnswerWithoutRequest(6, 5, true), "追隨中");
  EXPECT_EQ(AnswerWithoutRequest(6, 5, false), std::nullopt);
}

TEST(FollowRules, EachActionHasItsQuestionAndOutcomes) {
  struct Case {
    DataManagerHelper::ActionType action;
    Status status;
    std::string title;
    std::string result;
  };
  const std::vector<Case> cases = {
      {FOLLOW_APPLY, Status::SUCCESS, "追隨確認", "已追隨"},
      {FOLLOW_APPLY, Status::FAIL_MY_OVER, "追隨確認", "追隨失敗\n\n無法追隨"},
      {FOLLOW_APPLY, Status::FAIL_OTHER_OVER, "追隨確認", "追隨失敗\n\n該玩家的追隨者已達上限"},
      {FOLLOW_APPLY, Status::INVALID, "追隨確認", "追隨失敗"},
      {FOLLOW_RELEASE, Status::SUCCESS, "追隨解除確認", "追隨已解除"},
      {FOLLOW_RELEASE, Status::FAIL_UNK, "追隨解除確認", "解除失敗"},
      {FOLLOWER_RELEASE, Status::SUCCESS, "追隨者解除確認", "追隨者已解除"},
      {FOLLOWER_RELEASE, Status::INVALID, "追隨者解除確認", "解除失敗"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfirmationOf(c.action).title, c.title) << ToInt(c.action);
    EXPECT_EQ(ResultOf(c.action, c.status), c.result) << ToInt(c.action) << " " << ToInt(c.status);
  }
  EXPECT_EQ(ConfirmationOf(FOLLOWER_RELEASE).message, "追隨者確定要解除嗎？");
  // The data manager's routine names the player, as plain text.
  EXPECT_EQ(FollowApplyResult(Status::SUCCESS, "<b>海鷗</b>").find("<b>"), std::string::npos);
  // For the same two failures these texts are worded differently from those of ResultOf, so the
  // two routines cannot replace each other.
  EXPECT_EQ(FollowApplyResult(Status::FAIL_MY_OVER, "x"), "追隨失敗\n\n無法追隨更多人了");
  EXPECT_EQ(FollowApplyResult(Status::FAIL_OTHER_OVER, "x"), "追隨失敗\n\n該名玩家的追隨者已達上限");
}

// The first flag says that the other follows the player, the second that the player follows the
// other. The pair holds the left and right buttons' actions; nullopt leaves the left one without
// any.
TEST(FollowRules, ARowsButtonsRunTheActionsOfItsFlagsAndTwoRowsShareAnItem) {
  EXPECT_EQ(ActionsOf(true, false), (RowActions{FOLLOW_APPLY, FOLLOWER_RELEASE}));
  EXPECT_EQ(ActionsOf(true, true), (RowActions{FOLLOW_RELEASE, FOLLOWER_RELEASE}));
  EXPECT_EQ(ActionsOf(false, true), (RowActions{std::nullopt, FOLLOW_RELEASE}));
  // Two entries fill one item and an odd one takes its own, so the count is rounded up: 5 entries
  // need 3 items.
  const std::vector<std::pair<int, int>> items = {{0, 0}, {1, 1}, {2, 1}, {5, 3}, {6, 3}};
  for (const auto& [entries, count] : items) EXPECT_EQ(ItemCount(entries), count) << entries;
  EXPECT_EQ(CountName(TabType::RECEIVE_VIEW) + " " + CountValue(0, 50), "追隨者數 0/50");
  EXPECT_EQ(EmptyText(TabType::SEND_VIEW), "還沒追隨任何人喔！");
}

}  // namespace
