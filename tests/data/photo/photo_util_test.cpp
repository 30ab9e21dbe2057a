/*
 * Checks the PhotoUtil helpers that work on a whole party: item bonuses on a quest, photos that
 * earn extra draws, and the question asked before a photo is released. The fixture sets up three
 * photos, their bonus and draw records, and a quest whose id and drop list decide which of them
 * count. Each test passes a party and the quest, or null in its place, and compares what is left.
 * The release message needs no tables and is tested without the fixture.
 */
#include "data/photo/photo_util.h"

#include <gmock/gmock.h>

#include "data/mst/mst_records.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/quest/quest_static_quest_one.h"
#include "tests/support/data/data_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bonus = PhotoUtil::CalcPhotoBonusResult;

constexpr int kGold = 2101;   // Raises gold.
constexpr int kWood = 2102;   // Raises wood, which the quest does not drop.
constexpr int kDraws = 2103;  // Earns extra draws.
constexpr int kGoldItem = 90001;
constexpr int kGemItem = 90002;
constexpr int kWoodItem = 90003;
constexpr int kQuest = 40101;

class PhotoUtilTest : public DataTest {
 protected:
  PhotoUtilTest() {
    AddRows<MstPhotoRarityData>({{3, "", 3, 20, 30, 40, 50}});
    AddRows<MstPhotoData>({{.id = kGold, .rarity = 3, .type = 1},
                           {.id = kWood, .rarity = 3, .type = 1},
                           {.id = kDraws, .rarity = 3, .type = 2}});
    // Gold and gems are raised now; wood too, but the quest drops none.
    AddRows<MstItemBonusData>({{1, kGoldItem, kGold, 10, TimeInDays(-1), TimeInDays(1)},
                               {2, kWoodItem, kWood, 5, TimeInDays(-1), TimeInDays(1)},
                               {3, kGemItem, kDraws, 4, TimeInDays(-1), TimeInDays(1)},
                               {4, kGoldItem, kGold, 99, TimeInDays(2), TimeInDays(3)}});
    // The draws are for another quest first, then for this one; a helper's photo earns only the second.
    AddRows<ORVFW::Mst::MstQuestPhotoDropItemData>({{.category = 4,
                                                     .targetId = 40102,
                                                     .photoId = kDraws,
                                                     .startDatetime = TimeInDays(-1),
                                                     .endDatetime = TimeInDays(1)},
                                                    {.category = 4,
                                                     .targetId = kQuest,
                                                     .photoId = kDraws,
                                                     .startDatetime = TimeInDays(-1),
                                                     .endDatetime = TimeInDays(1),
                                                     .targetHelperFlg = 1},
                                                    {.category = 4,
                                                     .targetId = kQuest,
                                                     .photoId = kWood,
                                                     .startDatetime = TimeInDays(2),
                                                     .endDatetime = TimeInDays(3)}});
    BuildTables();
    quest.questOne = MakeShared<QuestStaticQuestOne>(ORVFW::Mst::MstQuestQuestoneData{kQuest, 401});
    // The last drop has no bonus record, so it gets no entry in the results, not even a zero.
    quest.questOne->EnemyDropItemList = {kGemItem, kGoldItem, 90004};
  }

  // The limit rank is set after the photo is made, because the bonus grows with it. Calls for the
  // same card must not share a photo, since the tests put two ranks of it in one party.
  static Shared<PhotoPackData> Photo(int card, int levelRank) {
    Shared<PhotoPackData> photo = PhotoPackData::MakeMaximum(card, false, false);
    photo->dynamicData.levelRank = levelRank;
    return photo;
  }

  QuestOnePackData quest;
};

TEST_F(PhotoUtilTest, BonusesOfAPartyOnAQuestAddUpAndNameEveryRaisedDropOfTheQuest) {
  // Gold is 10 * (0 + 1) + 10 * (4 + 1) = 60. Wood has a running bonus as well, but the quest does
  // not drop it, so its result is left out.
  EXPECT_THAT(PhotoUtil::GetCalcPhotoBonusResultDeck(&quest, {Photo(kGold, 0), Photo(kGold, 4), Photo(kWood, 2)}),
              ElementsAre(Bonus{.ratio = 60, .targetItemId = kGoldItem, .targetItemBonusRatio = 10},
                          Bonus{.targetItemId = kGemItem}))
      << "the photos' results, then a zero for a raised drop that no photo raises";
  EXPECT_THAT(PhotoUtil::GetCalcPhotoBonusResultDeck(&quest, {}),
              ElementsAre(Bonus{.targetItemId = kGemItem}, Bonus{.targetItemId = kGoldItem}))
      << "in the order of the quest's drops";
  // Without a quest there are no drops to compare with, so even a photo with a running bonus gives
  // nothing.
  EXPECT_THAT(PhotoUtil::GetCalcPhotoBonusResultDeck(nullptr, {Photo(kGold, 0)}), IsEmpty());
}

TEST_F(PhotoUtilTest, DropEffectsCountByTheirFirstRunningRecordAndFilterByTheQuest) {
  PhotoUtil::PhotoList gathered;
  // Gathering takes no quest into account: kDraws gets in through its first running record,
  // although that one is for quest 40102. The last argument marks a helper's photo. kWood has no
  // record in force, and a null photo is skipped.
  PhotoUtil::RefDropItemEffectPhotoList(gathered, Photo(kDraws, 0), false);
  PhotoUtil::RefDropItemEffectPhotoList(gathered, Photo(kDraws, 0), true);
  PhotoUtil::RefDropItemEffectPhotoList(gathered, Photo(kWood, 0), false);
  PhotoUtil::RefDropItemEffectPhotoList(gathered, nullptr, false);
  ASSERT_EQ(gathered.size(), 1U) << "a helper's photo whose first running record is not for helpers stays out";

  PhotoUtil::PhotoList party{Photo(kDraws, 0), Photo(kGold, 0)};
  EXPECT_THAT(PhotoUtil::GetDropItemEffectPhotoDeck(nullptr, party), IsEmpty());
  EXPECT_EQ(party.size(), 2U) << "left alone without a quest";
  // Here the quest does count. kDraws stays because one of its running records names this quest,
  // even though it is not the first, and kGold goes because it has no draw record. The caller's
  // own list is shortened, so pass a copy if the full party is still needed.
  EXPECT_EQ(PhotoUtil::GetDropItemEffectPhotoDeck(&quest, party).size(), 1U);
  EXPECT_EQ(party.size(), 1U) << "changed in place";
  // No draw record names this quest id, so the remaining photo goes too.
  quest.questOne->questId = 40103;
  EXPECT_THAT(PhotoUtil::GetDropItemEffectPhotoDeck(&quest, party), IsEmpty());
}

TEST(PhotoReleaseMessage, NamesEachKindOfPartyOnceInItsOrder) {
  const auto deck = [](std::vector<std::vector<std::int64_t>> photos) {
    UserDeckData party;
    party.equipPhotoList = std::move(photos);
    return MakeShared<UserDeckData>(party);
  };
  const std::string question = "編成中。\n此相片將從所有隊伍編成中移除\n確定進行嗎？";
  // The outer index is the kind of party, which picks the name in the message. Photo 5 is in two
  // parties of the first kind and one of the second, so the first name must appear once and not
  // twice.
  const std::vector<std::vector<Shared<UserDeckData>>> decks{
      {deck({{0, 5}}), deck({{5, 0}, {7}})}, {deck({{5}})}, {deck({{6}})}};
  EXPECT_EQ(PhotoUtil::ConfirmReleasePhotoDeckMessage(5, decks, {}),
            "<color=#FF0000FF>隊伍 </color><color=#FF0000FF>比力氣隊伍 </color>" + question);
  // Helpers are passed separately from the parties, and their name comes last.
  EXPECT_EQ(PhotoUtil::ConfirmReleasePhotoDeckMessage(6, decks, {{.charaId = 1, .photoDataIdList = {0, 6}}}),
            "<color=#FF0000FF>道場隊伍 </color><color=#FF0000FF>協助者 </color>" + question);
  // A photo that is in no party and with no helper gets the bare question.
  EXPECT_EQ(PhotoUtil::ConfirmReleasePhotoDeckMessage(8, decks, {}), question);
}

}  // namespace
