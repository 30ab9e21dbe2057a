// A row of the social lists, filled from a player and then emptied: a row past the end of the list shows no one.
#include "treehouse/windows/social/social_rows.h"

#include <gtest/gtest.h>

#include "engine/templates/resources.h"
#include "tests/support/ui/shell_test.h"

namespace {

using namespace treehouse;
using Tab = TreeHouseSocialTabType;

class SocialRows : public ShellTest {};

TEST_F(SocialRows, ARowWithoutAPlayerShowsNoOneOnEveryTab) {
  TreeHouseSocialUser user;
  user.friendId = 5;
  user.userName = "朋友";
  user.userRank = 12;
  user.favoriteCharaId = 1;
  user.isDispNew = true;
  user.isFinishSendStamp = true;
  user.isReceiveFollow = true;
  for (const Tab tab : {Tab::FOLLOW, Tab::PASSING, Tab::STAMP_HISTORY}) {
    const Ref<Node> bar = Resources::Instantiate(std::string(SocialRow::kPlaces[0].templatePath));
    const SocialRow row(*bar);
    const RowContext context{.tab = tab, .ownFriendId = 1};
    SetUserData(row, &user, 0, context);
    ASSERT_TRUE(row.MarkNew->IsActive()) << EnumName(tab);
    SetUserData(row, nullptr, 3, context);
    EXPECT_FALSE(row.MarkNew->IsActive()) << EnumName(tab);
    EXPECT_FALSE(row.StampSent->IsActive()) << EnumName(tab);
    EXPECT_FALSE(row.Mark_Friend->GetNode().IsActive()) << EnumName(tab);
    EXPECT_FALSE(row.Icon_Chara->GetNode().IsActive()) << EnumName(tab);
    EXPECT_FALSE(row.Contents01->IsActive() || row.Contents02->IsActive()) << EnumName(tab);
    EXPECT_EQ(row.UserName->Text(), "") << EnumName(tab);
    EXPECT_FALSE(row.Btn_Mission->ActEnable()) << EnumName(tab);
  }
}

}  // namespace
