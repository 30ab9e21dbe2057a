/*
 * Checks how photos in a party's or a helper's pockets add to a quest's drops, and how an event's
 * term adds its own. The rule tests use tables of their own and feed the functions fixed times and
 * draws, so their results are exact. The endpoint tests run against the sample world, where drops
 * are random: they repeat battles or clears until the item in question can be expected, and then
 * compare the drops announced at the start with what the clear adds to the holdings. The two sets
 * of figures differ, so a ratio of the rule tests does not hold for the endpoint tests.
 */
#include "sandbox/rules/photo_bonuses.h"

#include "net/protocol/quest.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kFeather = 14003;
constexpr int kShell = 14002;
constexpr int kRiceBall = 13001;
constexpr int kHerb = 12001;
constexpr int kSkipTicket = 39000;
// 貝殼海灘, which draws twice on the first quest from its first limit break.
constexpr int kShellsPhoto = 2003;
constexpr int kQuest = 10010101;
// 小溪 lends 早晨的草原 (a feather's drop doubled) and 營火晚會 (half a rice ball more) on the character of all her
// sets.
constexpr int kBrookIndex = 0;
// Her character 9 serves as the contrast in the first endpoint test: the same friend, but with
// photos that raise nothing.
constexpr int kBrookChara = 8;

// Draws that always come out as the value it is given.
class FixedRandom final : public RandomSource {
 public:
  explicit FixedRandom(int value) : value_(value) {}
  // Adds the value to the lower bound and ignores the upper one, so it is up to the test to choose
  // a value within the range that is asked for.
  int Range(int least, int /*top*/) override { return least + value_; }
  // The float draw gives the lower bound and leaves the value aside.
  float Range(float least, float /*most*/) override { return least; }

 private:
  int value_;
};

TEST(PhotoBonusRulesTest, EachPhotoInAnOpenPocketCountsItsRatioOnceAndOnceMorePerLimitBreak) {
  // Photo 2002 has two bonuses with different beginnings: at 10 it raises feathers alone, from 50
  // on shells too. Ratios are in ten-thousandths, so 3000 means three tenths more.
  const std::vector<MstItemBonusData> bonuses{
      {.id = 1,
       .increaseItemId = kFeather,
       .bonusPhotoId = 2002,
       .bonusRatio = 3000,
       .startDatetime = 0,
       .endDatetime = 100},
      {.id = 2,
       .increaseItemId = kShell,
       .bonusPhotoId = 2003,
       .bonusRatio = 2000,
       .startDatetime = 0,
       .endDatetime = 100},
      {.id = 3,
       .increaseItemId = kShell,
       .bonusPhotoId = 2002,
       .bonusRatio = 500,
       .startDatetime = 50,
       .endDatetime = 100},
      {.id = 4,
       .increaseItemId = kShell,
       .bonusPhotoId = 5001,
       .bonusRatio = 4000,
       .startDatetime = 0,
       .endDatetime = 100},
  };
  // Photo 5001 is the bond photo of character 1 and counts in her pockets, not in another
  // friend's.
  const std::map<int, int> bondPhotoOf{{5001, 1}};
  // The position in the vector is the pocket, and steps is the number of open ones, where 0 still
  // leaves the first open. An empty Photo{} in front pushes a photo into the second pocket.
  const auto pocketed = [](int charaId, int steps, std::vector<Photo> photos) {
    return PocketedFriend{.chara = {.chara_id = charaId, .photo_frame_step = steps}, .photos = std::move(photos)};
  };
  const Photo meadow{.item_id = 2002};
  const Photo shells{.item_id = 2003, .limit_over_num = 2};
  const Photo bond{.item_id = 5001};
  const struct {
    const char* what;
    std::vector<PocketedFriend> friends;
    std::int64_t now;
    // The ratios are summed by item over all friends and photos. Shells with two limit breaks
    // count 2000 * (1 + 2) = 6000, and two meadows give 3000 + 3000 for feathers.
    std::map<int, int> ratios;
  } cases[] = {
      {"nobody", {}, 10, {}},
      {"one photo", {pocketed(2, 1, {meadow})}, 10, {{kFeather, 3000}}},
      {"a later bonus begins", {pocketed(2, 1, {meadow})}, 60, {{kFeather, 3000}, {kShell, 500}}},
      {"the period over", {pocketed(2, 1, {meadow})}, 101, {}},
      {"two limit breaks", {pocketed(2, 1, {shells})}, 10, {{kShell, 6000}}},
      {"a pocket not yet opened", {pocketed(2, 1, {Photo{}, meadow})}, 10, {}},
      {"a second pocket opened", {pocketed(2, 2, {Photo{}, meadow})}, 10, {{kFeather, 3000}}},
      {"the first pocket is always open", {pocketed(2, 0, {meadow})}, 10, {{kFeather, 3000}}},
      {"two friends add up",
       {pocketed(2, 1, {meadow}), pocketed(3, 2, {shells, meadow})},
       10,
       {{kFeather, 6000}, {kShell, 6000}}},
      {"a bond photo on its friend", {pocketed(1, 1, {bond})}, 10, {{kShell, 4000}}},
      {"a bond photo on another friend", {pocketed(2, 1, {bond})}, 10, {}},
  };
  for (const auto& [what, friends, now, ratios] : cases) {
    // Whole maps are compared, so an item without a bonus has to be absent and not present with 0.
    EXPECT_EQ(DropBonusRatios(friends, bonuses, bondPhotoOf, now), ratios) << what;
  }
}

TEST(PhotoBonusRulesTest, TheWholePartIsCertainAndWhatIsLeftIsTheChanceOfOneMore) {
  const struct {
    // The product count * ratio is split at 10000. For 3 and 5000 it is 15000: one extra is
    // certain, and the 5000 left over add another when the draw is below them, so 4999 gives 2 and
    // 5000 gives 1. With nothing left over even a draw of 0 adds nothing, as 2 and 10000 show, and
    // a negative ratio gives 0 instead of taking drops away.
    int count, ratio, draw, extra;
  } cases[] = {
      {1, 10000, 9999, 1}, {2, 10000, 0, 2},   {1, 5000, 4999, 1}, {1, 5000, 5000, 0},
      {3, 5000, 4999, 2},  {3, 5000, 5000, 1}, {1, 25000, 0, 3},   {1, 25000, 5000, 2},
      {1, 1, 0, 1},        {1, 1, 1, 0},       {1, 0, 0, 0},       {1, -2000, 0, 0},
  };
  for (const auto& [count, ratio, draw, extra] : cases) {
    FixedRandom random(draw);
    EXPECT_EQ(ExtraDrops(random, count, ratio), extra) << count << " " << ratio << " " << draw;
  }
}

TEST(PhotoBonusRulesTest, EachCountingPhotoDrawsByTheFirstEntryOfItsPhotoOnceItsLimitBreaksReachIt) {
  // The second entry of photo 2002 asks for no limit break and admits helpers. If it were read,
  // the meadow without a break and the helper's meadow would both draw from 104, where the cases
  // expect nothing.
  const std::vector<MstQuestPhotoDropItemData> entries{
      {.photoId = 2002, .photoLimitOverNum = 1, .bonusDrawId = 102, .bonusDrawNum = 2},
      {.photoId = 2005, .bonusDrawId = 103, .bonusDrawNum = 1, .targetHelperFlg = 1},
      // A later entry of a photo that has one is never read.
      {.photoId = 2002, .bonusDrawId = 104, .bonusDrawNum = 5, .targetHelperFlg = 1},
      {.photoId = 5001, .bonusDrawId = 105, .bonusDrawNum = 1, .targetHelperFlg = 1},
  };
  const std::map<int, int> bondPhotoOf{{5001, 1}};
  // The last argument marks a helper's friend. It decides whether the entry's targetHelperFlg is
  // needed and which drop type the draws carry.
  const auto pocketed = [](int charaId, int steps, std::vector<Photo> photos, bool lent = false) {
    return PocketedFriend{
        .chara = {.chara_id = charaId, .photo_frame_step = steps}, .photos = std::move(photos), .lent = lent};
  };
  const Photo meadow{.item_id = 2002};
  const Photo brokenMeadow{.item_id = 2002, .limit_over_num = 1};
  const Photo campfire{.item_id = 2005};
  const Photo bond{.item_id = 5001};
  // Four limit breaks, but no entry for this photo: breaks alone bring no draw.
  const Photo shells{.item_id = 2003, .limit_over_num = 4};
  // The count is the entry's bonusDrawNum as it stands. A limit break opens the entry but does not
  // multiply it, unlike the ratios above: one break gives 2 draws, not 4.
  const ExtraDraws meadowMine{.drawId = 102, .count = 2, .dropType = kPhotoMineDrop};
  const ExtraDraws campfireMine{.drawId = 103, .count = 1, .dropType = kPhotoMineDrop};
  const ExtraDraws campfireLent{.drawId = 103, .count = 1, .dropType = kPhotoHelperDrop};
  const struct {
    const char* what;
    std::vector<PocketedFriend> friends;
    // The order counts in the comparison: friend by friend, and within a friend pocket by pocket.
    // Copies of one photo are not merged but give a draw each.
    std::vector<ExtraDraws> draws;
  } cases[] = {
      {"nobody", {}, {}},
      {"a photo without an entry", {pocketed(2, 1, {shells})}, {}},
      {"short of the entry's limit breaks", {pocketed(2, 1, {meadow})}, {}},
      {"the entry's limit breaks", {pocketed(2, 1, {brokenMeadow})}, {meadowMine}},
      {"one of the party's", {pocketed(2, 1, {campfire})}, {campfireMine}},
      {"a helper's where the entry lets it", {pocketed(2, 1, {campfire}, true)}, {campfireLent}},
      {"a helper's where the entry does not", {pocketed(2, 1, {brokenMeadow}, true)}, {}},
      {"a pocket not yet opened", {pocketed(2, 1, {Photo{}, campfire})}, {}},
      {"each copy draws",
       {pocketed(2, 2, {campfire, brokenMeadow}), pocketed(3, 1, {campfire}, true)},
       {campfireMine, meadowMine, campfireLent}},
      {"a bond photo on its friend",
       {pocketed(1, 1, {bond})},
       {{.drawId = 105, .count = 1, .dropType = kPhotoMineDrop}}},
      {"a bond photo on another friend", {pocketed(2, 1, {bond})}, {}},
  };
  for (const auto& [what, friends, draws] : cases) {
    EXPECT_EQ(PhotoExtraDraws(friends, entries, bondPhotoOf), draws) << what;
  }
}

TEST(PhotoBonusRulesTest, AQuestTakesTheOpenEntriesOfTheNearestOfItselfItsGroupItsMapAndItsChapter) {
  // The four ids of one quest, from the narrowest level to the widest. In the tables category 4
  // stands for the quest, 3 for the group, 2 for the map and 1 for the chapter.
  const QuestPlace place{.questId = 10010102, .groupId = 1001011, .mapId = 100101, .chapterId = 1001};
  // Open from 0 to 100 unless a case says otherwise, which covers the moment 10 that most cases
  // use.
  const auto entry = [](int category, int targetId, int photoId, std::int64_t start = 0, std::int64_t end = 100) {
    return MstQuestPhotoDropItemData{
        .category = category, .targetId = targetId, .photoId = photoId, .startDatetime = start, .endDatetime = end};
  };
  // Reduces the entries to their photo ids, which the cases use as labels to tell which entries
  // were chosen and in what order.
  const auto photosOf = [](const std::vector<MstQuestPhotoDropItemData>& entries) {
    std::vector<int> photos;
    for (const auto& each : entries) photos.push_back(each.photoId);
    return photos;
  };
  // The narrowest level with an open entry wins as a whole: two entries of the map are both taken,
  // and the chapter's is not added to them. A level whose entries are all closed is passed over,
  // so the quest's entry for 50 to 60 gives way to the chapter at 10 and takes over at 55.
  // Category and id must match together; a quest's id under the group's category finds nothing.
  const struct {
    const char* what;
    std::vector<MstQuestPhotoDropItemData> entries;
    std::int64_t now;
    std::vector<int> photos;
  } cases[] = {
      {"none", {}, 10, {}},
      {"the chapter's", {entry(1, 1001, 1), entry(1, 1002, 2)}, 10, {1}},
      {"the map's before the chapter's", {entry(1, 1001, 1), entry(2, 100101, 2), entry(2, 100101, 3)}, 10, {2, 3}},
      {"the group's before the map's", {entry(2, 100101, 2), entry(3, 1001011, 4)}, 10, {4}},
      {"the quest's own first", {entry(3, 1001011, 4), entry(4, 10010102, 5), entry(4, 10010101, 6)}, 10, {5}},
      {"another quest's are not its own", {entry(4, 10010101, 6), entry(1, 1001, 1)}, 10, {1}},
      {"an id of another level", {entry(3, 10010102, 7), entry(4, 1001011, 8)}, 10, {}},
      {"a closed entry leaves the level to the next",
       {entry(4, 10010102, 5, 50, 60), entry(1, 1001, 1), entry(1, 1001, 9, 20, 30)},
       10,
       {1}},
      {"an entry open again", {entry(4, 10010102, 5, 50, 60), entry(1, 1001, 1)}, 55, {5}},
  };
  for (const auto& [what, entries, now, photos] : cases) {
    EXPECT_EQ(photosOf(NearestPhotoDropEntries(entries, place, now)), photos) << what;
  }
}

TEST(PhotoBonusRulesTest, EveryOpenTermRowOfTheQuestItsGroupItsMapOrItsChapterDrawsOnce) {
  const QuestPlace place{.questId = 10010102, .groupId = 1001011, .mapId = 100101, .chapterId = 1001};
  const auto row = [](int category, int targetId, int drawId, std::int64_t start = 0, std::int64_t end = 100) {
    return MstQuestQuestdropItemData{
        .category = category, .targetId = targetId, .startDatetime = start, .endDatetime = end, .bonusDrawId = drawId};
  };
  // Checks the count and the type of each draw on the way, so the cases need to list just the draw
  // ids.
  const auto drawsOf = [](const std::vector<ExtraDraws>& draws) {
    std::vector<int> ids;
    for (const ExtraDraws& draw : draws) {
      EXPECT_EQ(draw.count, 1);
      EXPECT_EQ(draw.dropType, kTermDrop);
      ids.push_back(draw.drawId);
    }
    return ids;
  };
  // Unlike the photo entries above, the levels do not displace one another: rows of all four draw,
  // in the order of the table and not of the levels. The period includes both ends: at 10, rows
  // for 10 to 20 and for 0 to 10 are open, and one for 0 to 9 is closed.
  const struct {
    const char* what;
    std::vector<MstQuestQuestdropItemData> rows;
    std::int64_t now;
    std::vector<int> draws;
  } cases[] = {
      {"none", {}, 10, {}},
      {"the chapter's", {row(1, 1001, 101), row(1, 1002, 102)}, 10, {101}},
      {"every level's, in table order",
       {row(1, 1001, 101), row(4, 10010102, 104), row(2, 100101, 102), row(3, 1001011, 103)},
       10,
       {101, 104, 102, 103}},
      {"another quest's and another group's", {row(4, 10010101, 104), row(3, 1001012, 103)}, 10, {}},
      {"an id of another level", {row(3, 10010102, 103), row(4, 1001011, 104), row(2, 1001, 102)}, 10, {}},
      {"a closed row", {row(1, 1001, 101, 50, 60), row(1, 1001, 102)}, 10, {102}},
      {"at its first moment", {row(1, 1001, 101, 10, 20)}, 10, {101}},
      {"at its last moment", {row(1, 1001, 101, 0, 10)}, 10, {101}},
      {"after its end", {row(1, 1001, 101, 0, 9)}, 10, {}},
  };
  for (const auto& [what, rows, now, draws] : cases) {
    EXPECT_EQ(drawsOf(TermDraws(rows, place, now)), draws) << what;
  }
}

class PhotoBonusTest : public SandboxTest {
 protected:
  // Asks for the helpers of the quest right after registering, before a test starts a battle with
  // one of them.
  PhotoBonusTest() {
    Register();
    Send<HelperBattleListDescriptor>({.questone_id = kQuest});
  }
  // Starts a battle on kQuest; 0 and 0 stand for no helper. The stamina is refilled each time
  // together with its time stamp, so that a test can start many battles in a row without running
  // out.
  QuestStartResponse Start(int friendId, int charaId) {
    Apply([&](Call& call) {
      call.GetHoldings().player.stamina = 30;
      call.GetHoldings().player.stamina_updated_at = call.now;
    });
    const QuestStartResponse started = Send<QuestStartDescriptor>(
        {.quest_id = kQuest, .deck_id = 1, .friend_id = friendId, .helper_chara_id = charaId});
    // Begun, as the battle is once the player has it: the next start is a battle of its own, drawn anew.
    Send<QuestReStartCheckDescriptor>({.hash_id = started.hash_id});
    return started;
  }
};

// 小溪's meadow doubles every feather that the battle's start draws, and the clear grants the doubled count; with
// another of her characters, whose photos raise nothing, or without her, nothing is raised.
TEST_F(PhotoBonusTest, AHelpersPhotoRaisesTheDropsThatTheStartDrawsAndTheClearGrants) {
  const int brook = PoolFriendId(kBrookIndex);
  int feathers = 0;
  // Whether a feather drops is left to chance, so battles are started until one brings some. The
  // loop ends with that battle, and the sum holds its feathers alone.
  for (int battle = 0; battle < 20 && feathers == 0; ++battle) {
    const QuestStartResponse started = Start(brook, kBrookChara);
    for (const DrewItem& drop : started.drew_items) {
      // item_num already includes the bonus, so what was drawn is the difference. A doubled draw
      // of 2 appears as 4 with a bonus of 2.
      const int drawn = drop.item_num - drop.photobonus_num;
      if (drop.item_id == kFeather) {
        EXPECT_EQ(drop.photobonus_num, drawn);
        feathers += drop.item_num;
      } else if (drop.item_id == kRiceBall) {
        // For 3 drawn the bonus is 1 and perhaps one more, at most (3 + 1) / 2 = 2; for 2 drawn it
        // is exactly 1, which the division rounds to.
        EXPECT_LE(drop.photobonus_num, (drawn + 1) / 2);  // Half, and a chance of one more.
      } else {
        EXPECT_EQ(drop.photobonus_num, 0) << drop.item_id;
      }
    }
    // A battle without feathers is not cleared; the next round starts another.
    if (feathers == 0) continue;
    const int before = CountOf(Stored().holdings, kFeather);
    Send<QuestEndDescriptor>({.quest_id = kQuest, .end_type = 1, .eval = 3, .hash_id = started.hash_id});
    EXPECT_EQ(CountOf(Stored().holdings, kFeather), before + feathers);
  }
  EXPECT_GT(feathers, 0) << "no feather in twenty battles";

  // No helper at all, and the same friend with her other character.
  for (const auto& [friendId, charaId] : {std::pair(0, 0), std::pair(brook, 9)}) {
    for (int battle = 0; battle < 5; ++battle) {
      for (const DrewItem& drop : Start(friendId, charaId).drew_items) EXPECT_EQ(drop.photobonus_num, 0);
    }
  }
}

// On the first quest 小溪's 營火晚會 draws once more as a helper's photo, from the extra draw's lineup, and the clear
// grants it.
TEST_F(PhotoBonusTest, AHelpersPhotoDrawsOnceMoreWhereItsEntryLetsAHelpersCount) {
  const int brook = PoolFriendId(kBrookIndex);
  const QuestStartResponse started = Start(brook, kBrookChara);
  std::vector<DrewItem> extra;
  for (const DrewItem& drop : started.drew_items) {
    // Type 1 marks the ordinary drops; whatever else the start lists comes from an extra draw.
    if (drop.drop_type != 1) extra.push_back(drop);
  }
  ASSERT_EQ(extra.size(), 1U);
  EXPECT_EQ(extra.at(0).drop_type, kPhotoHelperDrop);
  EXPECT_EQ(extra.at(0).enemy_id, 1);
  // The same photo raises rice balls among the ordinary drops, but what it draws itself is not
  // raised again, even if that is a rice ball.
  EXPECT_EQ(extra.at(0).photobonus_num, 0);
  // The lineup is drawn at random, so both of its outcomes are accepted. The inner parentheses
  // keep the macro from splitting its argument at the commas in the braces.
  EXPECT_THAT((std::pair{extra.at(0).item_id, extra.at(0).item_num}),
              testing::AnyOf(std::pair{kRiceBall, 2}, std::pair{kHerb, 1}));
  // The same item may also be among the ordinary drops, so all of them are added up before
  // comparing with what the clear grants.
  int granted = 0;
  for (const DrewItem& drop : started.drew_items) granted += drop.item_id == extra.at(0).item_id ? drop.item_num : 0;
  const int before = CountOf(Stored().holdings, extra.at(0).item_id);
  Send<QuestEndDescriptor>({.quest_id = kQuest, .end_type = 1, .eval = 3, .hash_id = started.hash_id});
  EXPECT_EQ(CountOf(Stored().holdings, extra.at(0).item_id), before + granted);

  for (const DrewItem& drop : Start(0, 0).drew_items) EXPECT_EQ(drop.drop_type, 1);
}

// The party's own photos, in a battle and in each clear of a skip: 貝殼海灘 with a limit break draws twice as one of
// the party's; without the break it draws nothing.
TEST_F(PhotoBonusTest, ThePartysPhotosDrawTheirExtraDropsInEachBattleAndEachSkippedClear) {
  const auto pocket = [&](int limitBreaks) {
    Apply([&](Call& call) {
      Holdings& holdings = call.GetHoldings();
      // Removes the copy of an earlier call, so that the second call tests a photo without the
      // limit break and no broken one is left.
      std::erase_if(holdings.photos, [](const Photo& photo) { return photo.item_id == kShellsPhoto; });
      Grant(call, kShellsPhoto);
      // The photo just granted is the last one in the list; it gets its limit breaks here and goes
      // into the first pocket of party 1 below.
      holdings.photos.back().limit_over_num = limitBreaks;
      Decks* party = FindWhere(call.GetAccount().party.decks, [](const Decks& deck) { return deck.deck_id == 1; });
      party->deck.at(0).photo_id1 = holdings.photos.back().photo_id;
      Grant(call, kSkipTicket, 3);
      holdings.player.stamina = 60;
      holdings.player.stamina_updated_at = call.now;
    });
  };
  // Counts the draws of the party's own photos and, on the way, fails on any drop marked as a
  // helper's, as no helper takes part in these battles.
  const auto photoDrops = [](const std::vector<DrewItem>& drops) {
    int count = 0;
    for (const DrewItem& drop : drops) {
      EXPECT_NE(drop.drop_type, kPhotoHelperDrop);
      count += drop.drop_type == kPhotoMineDrop ? 1 : 0;
    }
    return count;
  };
  pocket(1);
  EXPECT_EQ(photoDrops(Start(0, 0).drew_items), 2);
  const QuestSkipResponse skipped = Send<QuestSkipDescriptor>({.quest_id = kQuest, .deck_id = 1, .skip_num = 3});
  // Two draws in each of three clears.
  EXPECT_EQ(photoDrops(skipped.drew_items), 6);
  pocket(0);
  EXPECT_EQ(photoDrops(Start(0, 0).drew_items), 0);
  EXPECT_EQ(photoDrops(Send<QuestSkipDescriptor>({.quest_id = kQuest, .deck_id = 1, .skip_num = 1}).drew_items), 0);
}

// The skip raises the drops of each clear by the party's photos, as a battle's start does.
TEST_F(PhotoBonusTest, ASkipRaisesEachClearsDropsByThePartysPhotos) {
  Apply([&](Call& call) {
    Holdings& holdings = call.GetHoldings();
    Grant(call, 2002);
    Decks* party = FindWhere(call.GetAccount().party.decks, [](const Decks& deck) { return deck.deck_id == 1; });
    party->deck.at(0).photo_id1 = holdings.photos.back().photo_id;
    // One ticket for each of the twenty clears, and enough stamina for them in one go.
    Grant(call, kSkipTicket, 20);
    holdings.player.stamina = 200;
    holdings.player.stamina_updated_at = call.now;
  });
  const auto before = Stored().holdings;
  const QuestSkipResponse skipped = Send<QuestSkipDescriptor>({.quest_id = kQuest, .deck_id = 1, .skip_num = 20});
  int feathers = 0;
  for (const DrewItem& drop : skipped.drew_items) {
    // The pocketed photo raises feathers alone, so a bonus on another item would be an error.
    if (drop.item_id != kFeather) {
      EXPECT_EQ(drop.photobonus_num, 0) << drop.item_id;
      continue;
    }
    // Doubled: the bonus equals what is left of the count without it.
    EXPECT_EQ(drop.photobonus_num, drop.item_num - drop.photobonus_num);
    feathers += drop.item_num;
  }
  EXPECT_GT(feathers, 0) << "no feather in twenty clears";
  EXPECT_EQ(CountOf(Stored().holdings, kFeather), CountOf(before, kFeather) + feathers);
}

// The festival's battles draw 20 紙籤 each as the term's drop, beside the enemies' drops, and the clear grants them;
// a quest of the main story draws none.
TEST_F(PhotoBonusTest, AnEventsQuestDrawsItsTermsDropAndTheClearGrantsIt) {
  constexpr int kFestivalQuest = 50010101;
  constexpr int kPaperSlip = 90001;
  Apply([&](Call& call) {
    // Start() is bound to the first quest, so this test brings the quests up to date and fills the
    // stamina itself.
    UpdateQuests(call);
    call.GetHoldings().player.stamina = 30;
    call.GetHoldings().player.stamina_updated_at = call.now;
  });
  const QuestStartResponse started =
      Send<QuestStartDescriptor>({.quest_id = kFestivalQuest, .deck_id = 1, .friend_id = 0, .helper_chara_id = 0});
  std::vector<DrewItem> term;
  for (const DrewItem& drop : started.drew_items) {
    // Sets the term's drop apart from those of the enemies, which vary from battle to battle.
    if (drop.drop_type == kTermDrop) term.push_back(drop);
  }
  ASSERT_EQ(term.size(), 1U);
  EXPECT_EQ((std::pair{term.at(0).item_id, term.at(0).item_num}), (std::pair{kPaperSlip, 20}));
  const int before = CountOf(Stored().holdings, kPaperSlip);
  Send<QuestEndDescriptor>({.quest_id = kFestivalQuest, .end_type = 1, .eval = 3, .hash_id = started.hash_id});
  EXPECT_EQ(CountOf(Stored().holdings, kPaperSlip), before + 20);

  for (const DrewItem& drop : Start(0, 0).drew_items) EXPECT_NE(drop.drop_type, kTermDrop);
}

}  // namespace
}  // namespace sandbox
