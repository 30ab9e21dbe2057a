/*
 * Checks the player's profile, stamina and options as they pass between the server's messages and
 * the user info manager. The stamina tests compute on plain values; the UserInfoTest cases apply a
 * PlayerInfo or script an answer, make a request, wait with Answered() and then read the manager
 * or the recorded request. An option list is positional with 57 entries, and UpdateByServerData
 * and CreateByServerData have to agree on each index. The level table must be built before a
 * player info is applied, because experience and maximum stamina are looked up in it.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/mst/mst_records.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tree_house_stamina_bonus_data.h"
#include "tests/support/data/data_test.h"

namespace {

using Category = QuestStaticChapter::Category;
using testing::ElementsAre;

constexpr std::int64_t Ticks(int seconds) { return seconds * kTicksPerSecond; }

// Points grow from time 0 by one per 300 seconds up to 50. At 1000 seconds 10 has become 13, the
// next point is due at 1200, so 200 remain, and the full 40 points take 12000, so 11000 remain. A
// time before the start counts as no time passed, and a base of 60 above the maximum is neither
// cut nor raised.
TEST(StaminaInfoTest, CountsByTheIntervalInForce) {
  // The change falls in the middle of a point, which is still finished at the old pace at 1200.
  // From there points take 180 seconds: 15 is reached at 1380, so at 1400 the next is 160 away.
  // Asked at 1100, before that point is done, the time to full still counts at 300 seconds a
  // point.
  const StaminaIntvlChgInfo faster{{Ticks(1000)}, Ticks(180)};
  // Here the change falls exactly on the 13th point at 900, so the new pace starts at once: 14
  // comes at 1080, and at 1090 there are 170 seconds left to the next.
  const StaminaIntvlChgInfo onAPoint{{Ticks(900)}, Ticks(180)};
  const struct {
    int base;
    std::optional<StaminaIntvlChgInfo> change;
    int asked;
    std::tuple<int, int, int> countNextAll;
  } cases[] = {
      {10, {}, 1000, {13, 200, 11000}},      {10, {}, 1'000'000, {50, 0, 0}},      {60, {}, 1000, {60, 0, 0}},
      {10, {}, -600, {10, 300, 12000}},      {10, faster, 1100, {13, 100, 10900}}, {10, faster, 1400, {15, 160, 6280}},
      {10, onAPoint, 1090, {14, 170, 6470}},
  };
  for (const auto& [base, change, asked, expected] : cases) {
    const auto now = StaminaInfo(base, 0, Ticks(300), 50, change).GetInfoByNow({Ticks(asked)});
    const auto seconds = [](DateTime span) { return static_cast<int>(span.ticks / kTicksPerSecond); };
    EXPECT_EQ(std::tuple(now.stackNum, seconds(now.nextRecoveryTime), seconds(now.allRecoveryTime)), expected) << asked;
  }
  // An interval of 0 leaves no pace to count by, so construction itself must fail.
  EXPECT_THROW(StaminaInfo(0, 0, 0, 50), Error);
}

class UserInfoTest : public DataTest {
 protected:
  UserInfoTest() {
    // A row gives the level, the total experience at which it starts and, last, its maximum
    // stamina. Level 2 therefore runs from 100 to 300 with a maximum of 21.
    AddRows<MstLevelData>({{1, 0, 0, 20}, {2, 100, 0, 21}, {3, 300, 0, 22}});
    BuildTables();
    Apply({.player_name = "旅人",
           .player_rank = 2,
           .player_exp = 130,
           .stamina = 4,
           .stamina_updated_at = ServerTime(Noon()),
           .tutorial_step = 23,
           .friend_id = 77,
           .favorite_chara_id = 3});
  }
  static void Apply(const Protocol::PlayerInfo& info) { DataManager::UpdateUserAssetByAssets({Share(info)}); }
  static DataManagerUserInfo& User() { return DataManager::DmUserInfo(); }
};

TEST_F(UserInfoTest, APlayerInfoSetsTheProfileAndReplacesTheStamina) {
  // The message carries the total of 130; the manager keeps what lies beyond the start of level 2,
  // which is 130 - 100 = 30.
  EXPECT_EQ(User().exp, 30);
  EXPECT_EQ(User().avatarType, DataManagerUserInfo::AvatarType::TYPE_A);
  // Held across the next Apply to show that a new StaminaInfo takes its place. Code that kept the
  // old one goes on seeing the maximum of 21.
  const Shared<StaminaInfo> held = User().staminaInfo;
  EXPECT_EQ(held->GetInfoByNow(Noon().AddMinutes(11)).stackNum, 6);

  // Rank 9 has no level row, so the highest row's maximum of 22 applies. The message names no
  // friend id, and the 77 from before must survive that.
  Apply({.player_rank = 9});
  EXPECT_EQ(User().friendId, 77);
  EXPECT_EQ(User().staminaInfo->maxStock, 22);
  EXPECT_EQ(held->maxStock, 21);

  // Experience is counted from the start of the level it falls in: 99 stays in level 1, 100 opens
  // level 2 at 0, and 999 is 699 past the 300 of level 3.
  EXPECT_THAT(Select(std::array{99, 100, 999}, DataManagerUserInfo::ConvertExp), ElementsAre(99, 0, 699));
  EXPECT_EQ(User().GetExpByNextLevel(2), 200);
  // The last level has no next one, which is reported as 0.
  EXPECT_EQ(User().GetExpByNextLevel(3), 0);
}

TEST_F(UserInfoTest, FurnitureRaisesTheMaximumByTiers) {
  // The rows are given from the highest tier down, so the result may not depend on ascending
  // order. With 25 pieces the 20 tier gives 2; the next tier is 5 pieces away and adds 4 - 2 = 2.
  AddRows<MstMasterRoomStaminaBonus>({{3, 30, 4}, {2, 20, 2}, {1, 10, 1}});
  for (const auto& [owned, expected] : {std::pair{25, std::tuple(2, 5, 2)}, {30, {4, 0, 0}}, {5, {0, 0, 0}}}) {
    const TreeHouseStaminaBonusData bonus(owned, mst.GetMst<MstMasterRoomStaminaBonus>());
    EXPECT_EQ(std::tuple(bonus.staminaBonus, bonus.nextStaminaFurnitureCount, bonus.nextUpStaminaBonus), expected);
    // No call hands the bonus to the player, so building the object must be enough to change the
    // maximum. A day is long enough to fill the stamina, and the fall from 25 to 21 in the last
    // round shows that bonuses replace each other and do not add up.
    EXPECT_EQ(User().staminaInfo->GetInfoByNow(Noon().AddDays(1)).stackNum, 21 + bonus.staminaBonus);
  }
}

TEST_F(UserInfoTest, ANewNameTravelsWithoutMarkupInTheWholeProfile) {
  // The server turns the name down but the comment through, so the verdict must be read per field.
  server.Answer<PlayerInfoChangeCmd>({.result_name = 0, .result_comment = 1});
  // Choosing the avatar already worn sends nothing; otherwise this request would use up the one
  // scripted answer and be the one read at index 0.
  User().RequestActionUpdateUserAvatar(User().avatarType);
  EXPECT_EQ(User().RequestActionUpdateUserName("<b>咪"), "＜b＞咪");
  ASSERT_TRUE(Answered());
  const Protocol::PlayerInfo sent = server.Requests<PlayerInfoChangeCmd>().at(0).playerInfo;
  // The request carries the other profile fields along with the name, since favourite 3 and step
  // 23 have to arrive unchanged. The angle brackets travel as their full-width forms.
  EXPECT_EQ(std::tuple(sent.player_name, sent.favorite_chara_id, sent.tutorial_step), std::tuple("＜b＞咪", 3, 23));
  EXPECT_FALSE(User().GetUpdateNameResult()->isSuccess);
  EXPECT_EQ(User().userName, "旅人");
}

// The name window reads the verdict after the requests: one that went unanswered must not read as the accepted
// change before it.
TEST_F(UserInfoTest, AChangeThatGoesUnansweredLeavesNoVerdict) {
  // An accepted change comes first so that there is an old verdict that could wrongly survive.
  server.Answer<PlayerInfoChangeCmd>({.result_name = 1, .result_comment = 1});
  User().RequestActionUpdateUserName("小溪");
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(User().GetUpdateNameResult()->isSuccess);

  server.Refuse<PlayerInfoChangeCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  User().RequestActionUpdateUserComment("早安");
  EXPECT_FALSE(Answered());
  // Both verdicts are gone although a comment alone was sent, so a reader has to test for null
  // before looking at isSuccess.
  EXPECT_EQ(User().GetUpdateCommentResult(), nullptr);
  EXPECT_EQ(User().GetUpdateNameResult(), nullptr);
}

TEST_F(UserInfoTest, AFetchedLoanListCanBeSentBack) {
  server.Answer<MyHelperListCmd>({.helperList = {{.chara_id = 3, .photo_list = {{.photo_id = 9}}}}});
  User().RequestGetLoanPackList();
  ASSERT_TRUE(Answered());
  server.Answer<MyHelperChangeCmd>();
  // The manager's own list is passed back in, so the update must not empty it before reading it.
  // The one fetched photo is padded with zeros to four slots.
  User().RequestActionUpdateLoanPackList(User().loanPackList);
  ASSERT_TRUE(Answered());
  EXPECT_THAT(User().loanPackList.at(0).photoDataIdList, ElementsAre(9, 0, 0, 0));
}

TEST_F(UserInfoTest, AnUnusableOptionListGivesTheDefaults) {
  // A list is unusable when it is empty, when its 57 entries are all zero, or when it is one entry
  // short; the 56 twos must not be read in part.
  for (const std::vector<int>& list : {std::vector<int>(), std::vector(57, 0), std::vector(56, 2)}) {
    UserOptionData options;
    options.UpdateByServerData(list);
    EXPECT_EQ(std::tuple(options.volumeSE(), options.photoIconSizeSell, options.CurrentSpPvpParty, options.Quality),
              std::tuple(6, 3, 101, 1));
  }
}

TEST_F(UserInfoTest, OptionsComeBackAsReadButForTheirLimits) {
  std::vector<int> list(57);
  // Giving each index its own number makes two swapped positions show up in the comparison.
  std::iota(list.begin(), list.end(), 0);
  UserOptionData options;
  options.UpdateByServerData(list);
  // These indexes are on-off switches. Their nonzero numbers read as true and are written back as
  // 1, as are indexes 15 to 26 filled on the next line.
  for (const int flag : {2, 3, 4, 5, 10, 12, 13, 42, 43, 44, 45, 50, 51, 56}) list[flag] = 1;
  std::fill(&list[15], &list[27], 1);
  // No quest rows are loaded, so a stored last quest with one of these numbers is unknown and is
  // written back as 0.
  for (const int unknownQuest : {27, 28, 29, 30, 31, 32, 47, 52, 55}) list[unknownQuest] = 0;
  list[40] = 101;
  EXPECT_EQ(options.CreateByServerData(), list);

  // The volume is limited to 9, so 12 becomes 9. VolumeList then divides by 9, giving 1, 7/9 and
  // 8/9.
  list[6] = 12;
  options.UpdateByServerData(list);
  EXPECT_THAT(SceneManager::GetOption(), ElementsAre(0, 1, 9, 7, 8));
  EXPECT_THAT(options.VolumeList(), ElementsAre(1, 7 / 9.F, 8 / 9.F));
}

TEST_F(UserInfoTest, OnlyChangedOptionsAreSentAndTheMainStoriesShareTheirFlags) {
  // An empty list puts the defaults in force, the known state that the next requests are compared
  // with.
  DataManager::UpdateUserOption({});
  const Shared<UserOptionData> options = User().optionData;
  User().RequestActionUpdateUserOption(options->Clone());
  // The tutorial has no auto flag to change and the clone above equals the current options, so
  // neither call may start a request.
  User().RequestActionUpdateBattleAutoFlag(Category::TUTORIAL, true);
  EXPECT_FALSE(DataManager::IsServerRequesting());

  server.AlwaysAnswer<OptionSetCmd>();
  User().RequestActionUpdateBattleAutoFlag(Category::MABRIN, true);
  ASSERT_TRUE(Answered());
  // Setting the flag for one main story sets it at 1, 9 and 12 together. The handle taken before
  // the request sees this, so the options are updated in place.
  EXPECT_THAT(options->battleAutoFlag, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1));

  UserOptionData edited = options->Clone();
  // Clearing the flag of one main story in an edited copy has to clear the other two as well.
  edited.battleAutoFlag.at(ToInt(Category::STORY)) = false;
  User().RequestActionUpdateUserOption(edited);
  ASSERT_TRUE(Answered());
  EXPECT_THAT(options->battleAutoFlag, testing::Each(false));
}

TEST_F(UserInfoTest, TheLastQuestCountsOnlyWhileItsGroupIsOpen) {
  AddRows<MstQuestChapterData>({{.chapterId = 1}});
  AddRows<MstQuestMapData>({{.mapId = 10, .chapterId = 1}});
  // The chain of chapter, map, group and quest is needed to find the quest's group, which closes
  // five seconds after noon.
  AddRows<MstQuestQuestgroupData>(
      {{.questGroupId = 100, .mapId = 10, .endDatetime = ServerTime(Noon().AddSeconds(5))}});
  AddRows<MstQuestQuestoneData>({{.questOneId = 1000, .questGroupId = 100}});
  BuildTables();
  UserOptionData options;
  options.SetupDefault();
  options.SetLastPlayQuestOneId(ToInt(Category::GROW), 1000);
  EXPECT_EQ(options.CreateByServerData().at(28), 1000);
  // Six seconds of frames at 30 a second carry the clock past the closing time. Nothing touches
  // the options in between, so the group is judged when the list is created.
  RunFrames(6 * 30);
  EXPECT_EQ(options.CreateByServerData().at(28), 0);
}

TEST_F(UserInfoTest, FetchedOptionsActOnTheScreen) {
  using enum platform::ScreenOrientation;
  const platform::Screen& screen = platform::Screen::Current();
  std::vector<int> list(57);
  // One nonzero entry is enough to tell this list from the all-zero one that falls back to the
  // defaults.
  list[0] = 2;
  server.Answer<OptionGetCmd>({.optionList = list});
  User().RequestGetUserOption();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(screen.Size(), Vec2Int(640, 360));

  UserOptionData& options = *User().optionData;
  options.SetDisplayPortrait();
  EXPECT_EQ(screen.Orientation(), Portrait);
  options.DisplayDirection = 0;
  // Writing the field alone turns nothing; this call puts the direction on the screen.
  options.SetDisplayDirection();
  EXPECT_EQ(screen.Orientation(), LandscapeRight);
}

}  // namespace
