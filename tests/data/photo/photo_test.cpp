/*
 * Checks DataManagerPhoto and the photo types around it against a handful of table rows. The
 * fixture writes the rows, builds the tables and then sets a level table by hand, so the expected
 * numbers can be traced back to its constructor. Tests feed user photos in as server records, or
 * make unowned ones with Top, and read levels, counts, bonuses, order or album state back. Those
 * that send requests script the server's answers first and call Answered before they look at the
 * results.
 */
#include <gmock/gmock.h>

#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_ability.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_records.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_characteristic_data.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "tests/support/data/data_test.h"
#include "tests/support/data/fake_parameter_assets.h"

namespace {

using testing::ElementsAre;
using Bonus = DataManagerPhoto::CalcPhotoBonusResult;

constexpr int kPlain = 2001;
constexpr int kBond = 2002;

class PhotoTest : public DataTest {
 protected:
  PhotoTest() {
    // After the rarity and the name come the level limits for limit ranks 0 to 4: 3, 20, 30, 40
    // and 50.
    AddRows<MstPhotoRarityData>({{3, "", 3, 20, 30, 40, 50}});
    AddRows<MstPhotoData>({{.id = kPlain, .rarity = 3, .type = 1, .levelTableId = 2, .imgFlg = 2},
                           {.id = kBond, .rarity = 3, .type = 2, .kizunaPhotoFlg = 1},
                           {.id = 2003, .rarity = 3, .type = 3, .expPhotoFlg = 1},
                           {.id = 2004, .rarity = 3, .type = 3, .expPhotoFlg = 2}});
    // The first period starts at this very moment and the second ends at it. Both borders count,
    // so both rows are in force now, and a shift of one second either way leaves just one. The
    // third row has not begun, so its 7 must not reach a sum.
    AddRows<MstItemBonusData>({{1, 90001, kPlain, 10, TimeInDays(0), TimeInDays(1)},
                               {2, 90002, kBond, 3, TimeInDays(-1), TimeInDays(0)},
                               {3, 90003, kPlain, 7, TimeInDays(2), TimeInDays(3)}});
    AddRows<MstPhotoCharacteristicData>({{1, "", "night", "A", TimeInDays(5), 5},
                                         {3, "", "GUTS_LIST", "B", TimeInDays(0), 3},
                                         {1, "", "cave", "A", TimeInDays(-1), 2},
                                         {2, "", "SELF", "A", TimeInDays(-9), 0},
                                         {1, "", "city", "", TimeInDays(-9), 0}});
    BuildTables();
    // Index n holds the exp needed to leave level n in level table 2. In total exp, level 2
    // therefore starts at 100, level 3 at 300 and level 4 at 600. kBond names no level table and
    // gets no steps.
    DataManager::DmServerMst().gameLevelInfoList =
        Select(std::array{0, 100, 200, 300}, [](int step) { return GameLevelInfo{.photoLevelExp = {{2, step}}}; });
  }

  static DataManagerPhoto& Photos() { return DataManager::DmPhoto(); }
  // Gives a photo at the top limit rank and its level limit, with no user record behind it.
  static Shared<PhotoPackData> Top(int photoId) { return PhotoPackData::MakeMaximum(photoId, true, true); }
};

TEST_F(PhotoTest, LevelsFollowTheRarityAndTheLevelTable) {
  const auto photo = Photos().GetPhotoStaticData(kPlain);
  // The item manager hands out the same object, not a copy of it.
  EXPECT_EQ(DataManager::DmItem().GetItemStaticBase(kPlain).Get(), photo.Get());
  EXPECT_EQ(photo->GetIconName(), "Texture2D/Photo/Icon_Photo/icon_photo_2001");
  // Ranks outside 0 to 4 fall back to the limit of rank 0, so -1 and 5 both give 3.
  EXPECT_THAT(Select(std::array{-1, 0, 1, 2, 3, 4, 5}, [&](int rank) { return photo->getLimitLevel(rank); }),
              ElementsAre(3, 3, 20, 30, 40, 50, 3));
  // Total exp is turned into the part earned since the current level began: 250 - 100 = 150, 300
  // lands exactly on level 3 and leaves 0, and 650 is 50 past the last step at 600.
  EXPECT_THAT(Select(std::array{50, 250, 300, 650}, [](int exp) { return PhotoDynamicData::ConvertExp(kPlain, exp); }),
              ElementsAre(50, 150, 0, 50));
  EXPECT_EQ(PhotoDynamicData::ConvertExp(kBond, 650), 650);

  EXPECT_EQ(Photos().GetExpByNextLevel(kPlain, 2, 0), 200);
  // Zero means that no next level can be reached. Level 3 is the limit at rank 0, while rank 1
  // allows 20 levels, so there the step of 300 applies. Level 4 is within that limit too, but the
  // table has no step for it.
  EXPECT_EQ(Photos().GetExpByNextLevel(kPlain, 3, 0), 0);
  EXPECT_EQ(Photos().GetExpByNextLevel(kPlain, 3, 1), 300);
  EXPECT_EQ(Photos().GetExpByNextLevel(kPlain, 4, 1), 0);
  EXPECT_EQ(Photos().GetExpByNextLevel(9999, 1, 0), 0);
}

TEST_F(PhotoTest, OnlyTheOwnerOfATopRankPhotoMayChangeItsImage) {
  const auto shown = Top(kPlain);
  EXPECT_EQ(shown->dynamicData.level, 50);
  EXPECT_TRUE(shown->IsImageChange());
  EXPECT_FALSE(shown->IsEnableImageChange());

  Photos().UpdateUserDataByServer({{.photo_id = 1, .item_id = kPlain, .limit_over_num = 3}});
  // Fetched once and read again after the next update, so a record for a known id has to change
  // the stored photo in place. Replacing the object would leave this handle at rank 3.
  const auto mine = Photos().GetUserPhotoData(1);
  EXPECT_FALSE(mine->IsImageChange() || mine->IsEnableImageChange());
  Photos().UpdateUserDataByServer({{.photo_id = 1, .item_id = kPlain, .limit_over_num = 4, .img_flg = 1}});
  EXPECT_FALSE(mine->IsImageChange());
  EXPECT_TRUE(mine->IsEnableImageChange());
}

TEST_F(PhotoTest, TheTopRankHasAnAbilityOfItsOwn) {
  // The asset has to be there before the tables are built again, because the fixture has already
  // built them once without it. No other ability asset is added, so the dummy photo finds none.
  FakeParameterAssets::Install()->Add("Charas/Parameter/Ability/ParamAbility_2001_2", CharaStaticAbility{});
  BuildTables();
  EXPECT_TRUE(Top(kPlain)->GetCurrentAbility());
  EXPECT_FALSE(PhotoPackData::MakeDummy(1, kPlain)->GetCurrentAbility());
}

TEST_F(PhotoTest, CountsTheCopiesThatComeAndGo) {
  Photos().UpdateUserDataByServer({{7, kPlain}, {5, kPlain}, {6, kBond}});
  // An update carries changes, not the whole list: this record takes out photo 7 by its
  // manage_status, and photos 5 and 6 stay.
  Photos().UpdateUserDataByServer({{.photo_id = 7, .item_id = kPlain, .manage_status = 2}});
  EXPECT_THAT(KeysOf(Photos().GetUserPhotoMap()), ElementsAre(5, 6));
  EXPECT_EQ(Photos().GetHaveNumByPhotoItemId(kPlain), 1);

  // The tutorial list replaces all user photos and numbers them -1, -2, -3. The map keeps the
  // order of insertion, as these keys are not ascending, and the counts start over, so kPlain
  // drops to 0.
  Photos().UpdateUserDataByTutorial({kBond, 2003, kBond});
  EXPECT_THAT(KeysOf(Photos().GetUserPhotoMap()), ElementsAre(-1, -2, -3));
  EXPECT_EQ(Photos().GetHaveNumByPhotoItemId(kBond), 2);
  EXPECT_EQ(Photos().GetHaveNumByPhotoItemId(kPlain), 0);
}

TEST_F(PhotoTest, TheAlbumIsFetchedAgainOnlyAfterANewRecord) {
  Photos().UpdateUserDataByServer({{1, kPlain}});
  server.AlwaysAnswer<PhotoPictureBookCmd>({.photoList = {{kPlain, 3, 0}}});
  Photos().RequestActionPhotoAlbum();
  Photos().RequestActionPhotoAlbum();
  ASSERT_TRUE(Answered());
  // The list has arrived and no record has made it stale, so nothing is sent.
  Photos().RequestActionPhotoAlbum();
  EXPECT_FALSE(DataManager::IsServerRequesting());
  EXPECT_EQ(Photos().AlbumDataList.size(), 1U);

  // A record makes the album stale when it brings a photo the album lacks, or takes a known one to
  // level 50 or limit rank 4. A second copy of kPlain does not, nor does level 49 at rank 3, nor a
  // top rank photo whose manage_status is 3.
  const std::pair<Protocol::Photo, bool> cases[] = {
      {{.photo_id = 2, .item_id = kPlain}, false},
      {{.photo_id = 3, .item_id = kBond}, true},
      {{.photo_id = 1, .item_id = kPlain, .level = 49, .limit_over_num = 3}, false},
      {{.photo_id = 1, .item_id = kPlain, .level = 50, .limit_over_num = 3}, true},
      {{.photo_id = 1, .item_id = kPlain, .limit_over_num = 4}, true},
      {{.photo_id = 1, .item_id = kPlain, .limit_over_num = 4, .manage_status = 3}, false}};
  for (const auto& [record, stale] : cases) {
    // Cleared for each case, since a flag left from the one before would hide a record that sets
    // nothing.
    Photos().PhotoAlbumUpdated = false;
    Photos().UpdateUserDataByServer({record});
    EXPECT_EQ(Photos().PhotoAlbumUpdated, stale) << ToJson(record);
  }
}

TEST_F(PhotoTest, AGrowthKeepsThePhotoBeforeAndAfter) {
  Photos().UpdateUserDataByServer({{1, kPlain, 1, 40}, {2, kPlain}});
  // The 130 is total exp: 130 - 100 leaves 30 within level 2, and limit rank 1 lifts the level
  // limit from 3 to 20. The material comes back with a manage_status that removes it from the
  // user's photos.
  const std::vector<Protocol::Photo> changed{{1, kPlain, 2, 130, 1},
                                             {.photo_id = 2, .item_id = kPlain, .manage_status = 1}};
  server.Answer<PhotoGrowCmd>({.assets = {.update_photo_list = changed},
                               .result = {.photo_id = 1, .lot_result = 2},
                               .rewardinfoList = {{.rewarditem_id = 30001}}});
  server.Answer<PhotoStatusCmd>();
  // The answer overwrites the photo that is passed in, so its level, exp and limit have to be
  // noted before the update list is applied.
  Photos().RequestActionPhotoGrow(Photos().GetUserPhotoData(1), {Photos().GetUserPhotoData(2)});
  Photos().RequestActionPhotoUpdateStatus(1, true, false);
  ASSERT_TRUE(Answered());

  EXPECT_THAT(server.Requests<PhotoGrowCmd>().at(0).materials, ElementsAre(2));
  const auto result = Photos().GetPhotoGrowResult();
  EXPECT_EQ(std::tuple(result->befLevel, result->befExp, result->befLimitLevel), std::tuple(1, 40, 3));
  EXPECT_EQ(std::tuple(result->level, result->exp, result->limitLevel), std::tuple(2, 30, 20));
  EXPECT_EQ(result->successStatus, PhotoLevelupResult::Status::SPECIAL_L);
  EXPECT_EQ(result->GrowRewardInfoList.at(0).ItemId, 30001);
  EXPECT_FALSE(Photos().GetUserPhotoData(2));

  const auto status = server.Requests<PhotoStatusCmd>().at(0);
  EXPECT_THAT((std::array{status.lock_photo_id, status.lock_clear_photo_id, status.img_before_photo_id,
                          status.img_after_photo_id}),
              ElementsAre(ElementsAre(1), ElementsAre(), ElementsAre(), ElementsAre(1)));
}

TEST_F(PhotoTest, ItemBonusesAddUpWithinTheirPeriods) {
  const DateTime now = TimeManager::Now();
  // Four handles to one photo still count four times. A photo adds the row's ratio times its limit
  // rank plus one, so 10 * (4 + 1) = 50 each and 200 together, while the last field keeps the
  // plain 10.
  const DataManagerPhoto::PhotoList four(4, Top(kPlain));
  EXPECT_THAT(Photos().CalcPhotoBonus(four, now, nullptr), ElementsAre(Bonus{200, 90001, 10}));
  EXPECT_THAT(Photos().CalcPhotoClampBonus(*four[0], four, now), ElementsAre(Bonus{50, 90001, 10}));
  // Null and invalid entries are skipped. kBond adds 3 * (4 + 1) = 15, and its item comes first
  // although its photo stands last.
  EXPECT_THAT(Photos().CalcPhotoBonus({Top(kPlain), nullptr, PhotoPackData::MakeInvalid(), Top(kBond)}, now, nullptr),
              ElementsAre(Bonus{15, 90002, 3}, Bonus{50, 90001, 10}));
  EXPECT_THAT(Photos().GetPhotoBonusTargetItemIdByTime(now.AddSeconds(1)), ElementsAre(90001));
  EXPECT_THAT(Photos().GetEnablePhotoBonusByTime(now.AddSeconds(-1)), ElementsAre(kBond));
  EXPECT_TRUE(Photos().IsEnablePhotoBonusByTime(kPlain, now));
  EXPECT_FALSE(Photos().IsEnablePhotoBonusByTime(kPlain, now, 404));
}

TEST_F(PhotoTest, ItemBonusesNeedAnOpenPocketAndTheRightBond) {
  CharaPackData chara;
  chara.staticData = MakeShared<CharaStaticData>();
  chara.dynamicData = MakeShared<CharaDynamicData>();
  // Two pockets are open, so the second kPlain in the third place adds nothing and the sum is 50,
  // not 100. kBond sits in an open pocket but counts only once the character's kizunaPhotoId names
  // it.
  chara.dynamicData->SetPhotoFrameTotalStep(2);
  const DataManagerPhoto::PhotoList photos{Top(kPlain), Top(kBond), Top(kPlain)};
  EXPECT_THAT(Photos().CalcPhotoBonus(photos, TimeManager::Now(), Share(chara)), ElementsAre(Bonus{50, 90001, 10}));
  chara.staticData->baseData.kizunaPhotoId = kBond;
  EXPECT_EQ(Photos().CalcPhotoBonus(photos, TimeManager::Now(), Share(chara)).size(), 2U);
}

TEST_F(PhotoTest, CharacteristicRowsGroupByLabel) {
  const auto& groups = Photos().PhotoCharacteristicDataList;
  EXPECT_THAT(Select(groups, &PhotoCharacteristicData::DisplayName), ElementsAre("A", "B"));
  // The priority comes from the cave row, not from night with 5 or SELF with 0. SELF shares the
  // label A but is not among the group's elements.
  EXPECT_EQ(groups[0]->Priority, 2);
  EXPECT_THAT(Select(groups[0]->ElementList, &FilterElementOne::FilterName), ElementsAre("night", "cave"));
  // One that starts this very second works already, but is not listed yet.
  EXPECT_TRUE(groups[1]->IsEnabled());
  // A is listed although its night element starts only in five days.
  EXPECT_THAT(Photos().GetPhotoCharacteristicDataList(), ElementsAre(groups[0]));
}

TEST_F(PhotoTest, OrdersByNameAndByType) {
  // Kanji come first, then digits, Latin letters and kana. Within digits and letters the higher
  // one leads, so 7 stands before 1 whatever its width and b before a, yet a shorter name precedes
  // its extension. The second string decides between equal names.
  const std::vector<DataManagerPhoto::NamePair> ascending{{"森", ""}, {"７", ""}, {"1", ""},  {"b", ""},
                                                          {"a", "y"}, {"a", "x"}, {"ab", ""}, {"あ", ""}};
  for (std::size_t i = 1; i < ascending.size(); ++i) {
    EXPECT_LT(DataManagerPhoto::ComparePhotoPackDataNyName(ascending[i - 1], ascending[i]), 0) << i;
    EXPECT_GT(DataManagerPhoto::ComparePhotoPackDataNyName(ascending[i], ascending[i - 1]), 0) << i;
  }
  // The start order is the exact reverse of the result, so a comparison that wrongly reports a tie
  // shows up in the stable sort. Type 3 leads, and within it the higher expPhotoFlg.
  std::vector ids{kPlain, kBond, 2003, 2004};
  StableSort(ids, [](int a, int b) { return DataManagerPhoto::ComparePhotoPackDataByType(*Top(a), *Top(b)) < 0; });
  EXPECT_THAT(ids, ElementsAre(2004, 2003, kBond, kPlain));
}

}  // namespace
