// A row of the social lists, filled from a player and then emptied: a row past the end of the list shows no one.
#include "treehouse/windows/social/social_rows.h"

#include <gtest/gtest.h>

#include "data/event/event_data.h"
#include "data/mst/mst_event.h"
#include "engine/templates/resources.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/icons/icon_chara_ctrl.h"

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

// The handful of characters of the data root, with a growth event numbered 1 that brings the partner more experience.
class FavouriteRows : public CharaWorld {
 protected:
  FavouriteRows() {
    MstEventData growth{.eventId = 1};
    growth.eventCategory = ToInt(EventCategory::Growth);
    growth.growthPresetId = 1;
    growth.endDatetime = TimeInDays(5);
    AddRows<MstEventData>({growth});
    AddRows<MstEventGrowthData>({{.growthPresetId = 1, .charaId = kPartner, .bonusRatio = 100}});
    BuildTables();
    InstallShell();
    RunFrames();
  }
};

// A row names no event to its favourite's icon: a growth event that brings her more experience marks her nowhere in it.
TEST_F(FavouriteRows, TheFavouriteIsMarkedForNoGrowthEvent) {
  const Ref<Node> bar = Resources::Instantiate(std::string(SocialRow::kPlaces[0].templatePath));
  const SocialRow row(*bar);
  TreeHouseSocialUser user;
  user.friendId = 5;
  user.favoriteCharaId = kPartner;
  SetUserData(row, &user, 0, {.tab = Tab::FOLLOW, .ownFriendId = 1});
  ASSERT_TRUE(row.Icon_Chara->GetNode().IsActive());
  EXPECT_FALSE(row.Icon_Chara->IsDispMarkExpUp());
}

}  // namespace
