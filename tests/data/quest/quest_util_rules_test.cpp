/*
 * Tests the rules of QuestUtil that turn quest tables, progress, campaigns and events into what
 * the quest screens show: campaign lines, costs, hard mode, release conditions, event slots and
 * backgrounds. The fixture adds its rows to the common tree, builds it, then sends two progress
 * records and stores the current time. Small factories make campaigns and events whose periods are
 * counted in days from the present, and many tests run a table of cases through one function. Ids
 * and end days differ, so a result shows which row or campaign produced it.
 */
#include <gmock/gmock.h>

#include "core/prj_util.h"
#include "data/mst/mst_event.h"
#include "data/quest/quest_util.h"
#include "tests/data/quest/quest_fixture.h"

namespace {

using QuestUtil::Category;
using QuestUtil::SelectData;
using testing::ElementsAre;
using testing::IsEmpty;

// Beside the common tree: chapter 10 with its hard twin 20, which chapter 30 names too; chapter 40 names 50, which has
// no playable map; the other stories' chapter 60, whose group ends in 20 days; the event chapter 70; a chapter each of
// growth, friends, side story and training (81 to 84).
class QuestUtilRulesTest : public QuestTest {
 protected:
  // The rows have to be in before BuildTables, and the progress is sent after it. A test may still
  // change the built tree, as the extra draw tests do through Tree().
  QuestUtilRulesTest() {
    AddRows<MstQuestChapterData>({{.chapterId = 10, .category = 1, .hardChapterId = 20},
                                  {.chapterId = 20, .category = 1},
                                  {.chapterId = 30, .category = 1, .hardChapterId = 20},
                                  {.chapterId = 40, .category = 1, .hardChapterId = 50},
                                  {.chapterId = 50, .category = 1},
                                  {.chapterId = 60, .category = 11},
                                  {.chapterId = 70, .category = 5},
                                  {.chapterId = 81, .category = 2},
                                  {.chapterId = 82, .category = 3},
                                  {.chapterId = 83, .category = 6},
                                  {.chapterId = 84, .category = 8}});
    AddRows<MstQuestMapData>({{.mapId = 101, .chapterId = 10, .mapName = "霧谷"},
                              {.mapId = 201, .chapterId = 20, .mapName = "霧谷 困難"},
                              {.mapId = 601, .chapterId = 60},
                              {.mapId = 701, .chapterId = 70},
                              {811, 81},
                              {821, 82},
                              {831, 83},
                              {841, 84}});
    AddRows<MstQuestQuestgroupData>(
        {{.questGroupId = 1011, .mapId = 101, .titleName = "第一話"},
         {.questGroupId = 2011, .mapId = 201, .titleName = "第一話"},
         {.questGroupId = 6011, .mapId = 601, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(20)},
         {.questGroupId = 7011, .mapId = 701, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(10)},
         {8111, 811},
         {8211, 821},
         {8311, 831},
         {8411, 841}});
    // Quest 20111 comes first on map 201 and waits for both quests of map 101, of which the player
    // has cleared only 10111. The condition 99999 belongs to the second quest, so it stays out of
    // the release window.
    AddRows<MstQuestQuestoneData>(
        {{.questOneId = 10111, .questGroupId = 1011, .questOneName = "出發"},
         {.questOneId = 10112, .questGroupId = 1011, .questOneName = "渡河"},
         {.questOneId = 20111, .questGroupId = 2011, .relQuestId1 = 10111, .relQuestId2 = 10112},
         {.questOneId = 20112, .questGroupId = 2011, .relQuestId1 = 99999},
         {.questOneId = 60111, .questGroupId = 6011},
         {.questOneId = 70111, .questGroupId = 7011},
         {81111, 8111},
         {82111, 8211},
         {83111, 8311},
         {84111, 8411}});
    BuildTables();
    Quests().UpdateUserDataByServer(
        {{.quest_id = 10111, .eval = 7, .clear_num = 1}, {.quest_id = 10112, .play_num = 1}});
    now = TimeManager::Now();
  }

  // By default the campaign runs from yesterday until three days from now; a negative toDay gives
  // one that has ended. The id decides which campaign is the newest, whatever its position in the
  // list: 5 beats 3 in either order.
  static Shared<CampaignQuestBonusData> Bonus(int id, int ratio, std::vector<CampaignTarget> targets, int fromDay = -1,
                                              int toDay = 3) {
    auto campaign = MakeShared<CampaignQuestBonusData>();
    campaign->campaignId = id;
    campaign->ratio = ratio;
    campaign->campaignTargetList = std::move(targets);
    campaign->startTime = TimeManager::Now().AddDays(fromDay);
    campaign->endTime = TimeManager::Now().AddDays(toDay);
    return campaign;
  }
  // Has one chapter as its target. The default end in two days differs from the three of Bonus and
  // the one of Recovery, so the end of a line tells which campaign it came from.
  static Shared<CampaignQuestStaminaData> Stamina(int id, int value, int chapterId, int toDay = 2) {
    auto campaign = MakeShared<CampaignQuestStaminaData>();
    campaign->campaignId = id;
    campaign->value = value;
    campaign->campaignTargetList = {{CampaignTargetType::Chapter, chapterId}};
    campaign->startTime = TimeManager::Now().AddDays(-1);
    campaign->endTime = TimeManager::Now().AddDays(toDay);
    return campaign;
  }
  static Shared<CampaignStaminaRecoveryData> Recovery(int seconds) {
    auto campaign = MakeShared<CampaignStaminaRecoveryData>();
    campaign->staminaRecoveryTime = seconds;
    campaign->startTime = TimeManager::Now().AddDays(-1);
    campaign->endTime = TimeManager::Now().AddDays(1);
    return campaign;
  }
  // The event lasts five days from fromDay: with the default -1 it is still running, while with -9
  // it ended four days ago. The background name follows from the id, so event 5 has bg_event_5.
  static Shared<EventData> Event(int id, EventCategory category, int chapterId, std::vector<int> growthGroups = {},
                                 int fromDay = -1) {
    auto event = MakeShared<EventData>(MstEventData{.eventId = id,
                                                    .eventCategory = ToInt(category),
                                                    .eventChapterId = chapterId,
                                                    .startDatetime = TimeInDays(fromDay),
                                                    .endDatetime = TimeInDays(fromDay + 5)});
    event->GrowthQuestGroupList = std::move(growthGroups);
    event->bgFilename = "bg_event_" + std::to_string(id);
    return event;
  }

  std::vector<QuestUtil::CampaignLine> Lines(const QuestUtil::CampaignLists& campaigns, Category category,
                                             int chapterId) const {
    return QuestUtil::CampaignLinesOf(campaigns, Tree(), {601}, category, chapterId, now);
  }
  static std::vector<std::string> Messages(const std::vector<QuestUtil::CampaignLine>& lines) {
    std::vector<std::string> messages;
    for (const auto& line : lines) messages.push_back(line.message);
    return messages;
  }

  DateTime now;
  const CampaignTarget group111{CampaignTargetType::QuestGroup, 111};
  const CampaignTarget chapter1{CampaignTargetType::Chapter, 1};
  const CampaignTarget chapter3{CampaignTargetType::Chapter, 3};
  const CampaignTarget map11{CampaignTargetType::Map, 11};
};

// The ratio is a bonus in ten-thousandths on top of 1: 5000 gives 1 + 0.5, written 1.5, and 10000
// gives 2 without a decimal. A ratio of 0 still yields 1.
TEST_F(QuestUtilRulesTest, RatiosAreWrittenAsMultipliersWithOneDecimalUnlessWhole) {
  const std::vector<std::pair<int, std::string>> cases = {
      {5000, "1.5"}, {10000, "2"}, {0, "1"}, {20000, "3"}, {15000, "2.5"}};
  for (const auto& [ratio, text] : cases) EXPECT_EQ(QuestUtil::CampaignMultiplierText(ratio), text) << ratio;
}

TEST_F(QuestUtilRulesTest, EachKindOfCampaignAddsOneLineWithTheEndOfTheCampaignThatMadeIt) {
  const std::string dropTwice = "獲得道具數<size=24><color=#FFEE00>1.5</color></size>倍！";
  struct Case {
    const char* name;
    QuestUtil::CampaignLists campaigns;
    Category category;
    int chapterId;
    std::vector<std::string> messages;
    std::vector<int> endDays;
  };
  // Chapter 0 means that no chapter is chosen: a stamina campaign on chapter 3 then counts, while
  // the recovery line disappears. With two stamina campaigns the line ends in 2 days, not 4,
  // because id 2 is the newer one. The recovery factor is written as a whole number, 2 for 150 and
  // 1 for 200.
  const std::vector<Case> cases = {
      {"nothing open", {}, Category::STORY, 1, {}, {}},
      // The newer one of two drop campaigns wins, through its group target.
      {"two drops",
       {.itemDrop = {Bonus(3, 10000, {chapter1}, -1, 5), Bonus(5, 5000, {group111})}},
       Category::STORY,
       1,
       {dropTwice},
       {3}},
      {"a drop on maps only", {.itemDrop = {Bonus(5, 5000, {map11})}}, Category::STORY, 1, {}, {}},
      {"a drop of another line", {.itemDrop = {Bonus(5, 5000, {chapter1})}}, Category::STORY2, 0, {}, {}},
      {"a drop that has ended", {.itemDrop = {Bonus(5, 5000, {chapter1}, -3, -1)}}, Category::STORY, 1, {}, {}},
      // Drops and bonds ignore the chapter: any chapter of the line counts.
      {"a bond on chapter 3",
       {.kizuna = {Bonus(2, 10000, {chapter3})}},
       Category::STORY,
       1,
       {"友好值Pt<size=24><color=#FFEE00>2</color></size>倍！"},
       {3}},
      {"stamina on another chapter", {.questStamina = {Stamina(1, 5, 3)}}, Category::STORY, 1, {}, {}},
      {"stamina on any chapter", {.questStamina = {Stamina(1, 5, 3)}}, Category::STORY, 0, {"消耗體力減少！"}, {2}},
      {"two stamina campaigns",
       {.questStamina = {Stamina(1, 5, 1, 4), Stamina(2, 5, 1)}},
       Category::STORY,
       1,
       {"消耗體力減少！"},
       {2}},
      {"recovery 150", {.staminaRecovery = {Recovery(150)}}, Category::STORY, 1, {"體力回復速度2倍!"}, {1}},
      {"recovery 200", {.staminaRecovery = {Recovery(200)}}, Category::STORY, 1, {"體力回復速度1倍!"}, {1}},
      {"recovery on no chapter", {.staminaRecovery = {Recovery(150)}}, Category::STORY, 0, {}, {}},
      // A recovery time of 0 would divide by zero.
      {"recovery 0", {.staminaRecovery = {Recovery(0)}}, Category::STORY, 1, {}, {}},
      {"all kinds in order",
       {.itemDrop = {Bonus(5, 5000, {chapter1})},
        .kizuna = {Bonus(2, 10000, {group111}, -1, 4)},
        .questStamina = {Stamina(1, 5, 1)},
        .staminaRecovery = {Recovery(150)}},
       Category::STORY,
       1,
       {dropTwice, "友好值Pt<size=24><color=#FFEE00>2</color></size>倍！", "消耗體力減少！", "體力回復速度2倍!"},
       {3, 4, 2, 1}},
  };
  for (const auto& c : cases) {
    const auto lines = Lines(c.campaigns, c.category, c.chapterId);
    EXPECT_EQ(Messages(lines), c.messages) << c.name;
    std::vector<int> endDays;
    // The cast drops fractions of a day. A line without an end becomes -99, which no case expects,
    // so a missing end fails the comparison.
    for (const auto& line : lines) endDays.push_back(line.end ? static_cast<int>((*line.end - now).Days()) : -99);
    EXPECT_EQ(endDays, c.endDays) << c.name;
  }
}

TEST_F(QuestUtilRulesTest, ExtraDrawsAreAnnouncedForTheChosenChapterOrAnyWithTheirPeriodsEnd) {
  // The first period is over and the second is running, so the line has to take its end from the
  // second, six days ahead.
  Tree().chapterDataMap.at(3)->drawItemTermDataList = {{3, now.AddDays(-3), now.AddDays(-1)},
                                                       {3, now.AddDays(-1), now.AddDays(6)}};
  const std::vector<std::tuple<int, std::vector<std::string>>> cases = {
      {0, {"獲得道具追加！"}}, {3, {"獲得道具追加！"}}, {1, {}}};
  for (const auto& [chapterId, messages] : cases) {
    const auto lines = Lines({}, Category::STORY, chapterId);
    EXPECT_EQ(Messages(lines), messages) << chapterId;
    if (!lines.empty()) EXPECT_EQ(*lines[0].end, now.AddDays(6));
  }
}

// The message for limited stories comes after the campaign lines. It has no end of its own, so a
// reader of the lines must test end before using it.
TEST_F(QuestUtilRulesTest, LimitedOtherStoriesAddAMessageWithoutATime) {
  const auto lines = Lines({.staminaRecovery = {Recovery(150)}}, Category::ETCETERA, 60);
  EXPECT_THAT(Messages(lines), ElementsAre("體力回復速度2倍!", "限定關卡\n開放挑戰！"));
  EXPECT_FALSE(lines[1].end.has_value());
  // The group ends in 20 days: beyond 30 days it would not count; on the map of another line it is not looked at.
  EXPECT_THAT(QuestUtil::CampaignLinesOf({}, Tree(), {601}, Category::ETCETERA, 0, now.AddDays(-11)), IsEmpty());
  EXPECT_THAT(QuestUtil::CampaignLinesOf({}, Tree(), {}, Category::ETCETERA, 0, now), IsEmpty());
}

TEST_F(QuestUtilRulesTest, OnlyTheNewestDropOrBondCampaignMarksAGroup) {
  Tree().groupDataMap.at(211)->drawItemTermDataList = {{211, now.AddDays(-1), now.AddDays(1)}};
  struct Case {
    const char* name;
    QuestUtil::CampaignLists campaigns;
    int groupId;
    bool marked;
  };
  // The check goes through drops, bonds and extra draws in that order. For group 211 two drop
  // campaigns end it with false, though the draw is open; a single drop campaign on chapter 1 lets
  // it go on, and the draw marks the group. A newest campaign on chapter 1 does not mark group
  // 111.
  const std::vector<Case> cases = {
      {"no campaign", {}, 111, false},
      {"the newest drop", {.itemDrop = {Bonus(3, 1, {chapter1}), Bonus(5, 1, {group111})}}, 111, true},
      // An older drop campaign ends the check before the bonds and the extra draws.
      {"an older drop", {.itemDrop = {Bonus(5, 1, {chapter1}), Bonus(3, 1, {group111})}}, 111, false},
      {"older drop before a draw", {.itemDrop = {Bonus(5, 1, {chapter1}), Bonus(3, 1, {group111})}}, 211, false},
      {"a closed newest drop", {.itemDrop = {Bonus(5, 1, {group111}, -3, -1)}}, 111, false},
      {"the newest bond", {.kizuna = {Bonus(5, 1, {group111})}}, 111, true},
      {"an extra draw", {}, 211, true},
      {"a lone drop elsewhere, then a draw", {.itemDrop = {Bonus(5, 1, {chapter1})}}, 211, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuestUtil::CheckCampaignQuestGroup(c.campaigns, Tree(), c.groupId, now), c.marked) << c.name;
  }
}

TEST_F(QuestUtilRulesTest, TheNewestStaminaCampaignOfTheChapterLowersTheCostButNeverBelowZero) {
  // Ids 1 and 2 both target chapter 1 and are both running; id 2 wins, so the discount is 5,
  // neither 3 nor the sum 8.
  const QuestUtil::CampaignLists campaigns = {.questStamina = {Stamina(1, 3, 1), Stamina(2, 5, 1), Stamina(4, 2, 3)}};
  // -1 stands for a chapter without a campaign.
  const std::vector<std::tuple<int, int>> discounts = {{1, 5}, {3, 2}, {2, -1}};
  for (const auto& [chapterId, discount] : discounts) {
    EXPECT_EQ(QuestUtil::StaminaDiscount(campaigns, chapterId, now), discount) << chapterId;
  }
  // The -1 leaves the cost as it is: 10 stays 10 and does not become 11. A discount above the cost
  // stops at zero, as with 3 and 5.
  const std::vector<std::tuple<int, int, int>> costs = {{10, 5, 5}, {10, -1, 10}, {3, 5, 0}, {10, 0, 10}};
  for (const auto& [stamina, discount, cost] : costs) {
    EXPECT_EQ(QuestUtil::DiscountedStamina(stamina, discount), cost) << stamina << " " << discount;
  }
}

TEST_F(QuestUtilRulesTest, TheBarShowsTheOwnedItemsInRedWhileShortAndTodaysPlaysOnlyWithoutAGroupLimit) {
  // Only the owned number is coloured, and only while it is below the needed one; 3 of 3 is plain.
  EXPECT_EQ(QuestUtil::UseItemCountText(2, 3), PrjUtil::ColorRedStartTag + "2" + PrjUtil::ColorEndTag + "/3");
  EXPECT_EQ(QuestUtil::UseItemCountText(3, 3), "3/3");
  // The second number is the group's remaining plays, where -1 means no group limit. From 0
  // upwards a group limit hides the text. A rest of 0 is still shown, while -1 for the quest
  // itself gives an empty text.
  const std::vector<std::tuple<int, int, std::string>> cases = {
      {2, -1, "本日剩餘2次"}, {0, -1, "本日剩餘0次"}, {2, 0, ""}, {2, 4, ""}, {-1, -1, ""}};
  for (const auto& [rest, groupRest, text] : cases) {
    EXPECT_EQ(QuestUtil::RestPlayCountText(rest, groupRest), text) << rest << " " << groupRest;
  }
}

TEST_F(QuestUtilRulesTest, AHardChapterCountsForASelectionOnlyWithAPlayableMap) {
  const auto ids = [](const std::vector<Shared<QuestStaticChapter>>& chapters) {
    std::vector<int> result;
    for (const auto& chapter : chapters) result.push_back(chapter->chapterId);
    return result;
  };
  // Chapter 20 has map 201 in this list. Chapter 50 has none, so it drops out here and appears
  // only in the list made without playable maps.
  const std::vector<int> playable = {201, 101, 11};
  EXPECT_THAT(ids(QuestUtil::CreateHardChapterDataList(Tree(), playable)), ElementsAre(20));
  // Chapter 2 names a chapter 9 that does not exist; chapter 20 stands for both chapters that name it.
  EXPECT_THAT(ids(QuestUtil::CreateHardChapterDataList(Tree())), ElementsAre(20, 20, 50));
  // Chapter 50 separates the two overloads: chapter 40 names it as hard, but a selection also
  // needs a playable map. Chapter 9 is named by chapter 2 yet does not exist, so neither overload
  // accepts it.
  const std::vector<std::tuple<int, bool, bool>> cases = {// chapter, hard for a selection, hard at all
                                                          {20, true, true},
                                                          {10, false, false},
                                                          {50, false, true},
                                                          {9, false, false},
                                                          {999, false, false}};
  for (const auto& [chapterId, forSelection, atAll] : cases) {
    const SelectData selection{.chapterId = chapterId, .questCategory = Category::STORY};
    EXPECT_EQ(QuestUtil::IsHardMode(Tree(), playable, selection), forSelection) << chapterId;
    EXPECT_EQ(QuestUtil::IsHardMode(Tree(), chapterId), atAll) << chapterId;
  }
  const SelectData hard{.chapterId = 20, .questCategory = Category::STORY};
  // HARD needs both a hard selection and the enabled flag. The side story has its own colour:
  // chapter 20 is hard as a story but gives BRISA under that category.
  const std::vector<std::tuple<SelectData, bool, std::string_view>> colors = {
      {hard, true, "HARD"},
      {hard, false, "NORMAL"},
      {{.chapterId = 10, .questCategory = Category::STORY}, true, "NORMAL"},
      {{.chapterId = 20, .questCategory = Category::SIDE_STORY}, true, "BRISA"}};
  for (const auto& [selection, enabled, color] : colors) {
    EXPECT_EQ(QuestUtil::ModeColorId(Tree(), playable, selection, enabled), color) << selection.chapterId;
  }
}

TEST_F(QuestUtilRulesTest, TheDifficultyButtonOpensOnceTheReleaseQuestIsCleared) {
  // The lock asks about the release quest itself: its chapter is a normal one, which is never in hard mode.
  EXPECT_TRUE(QuestUtil::IsCleared(10111));
  EXPECT_FALSE(QuestUtil::IsCleared(10112));
  EXPECT_FALSE(QuestUtil::IsHardMode(SelectData{.chapterId = 10, .questCategory = Category::STORY}));
}

TEST_F(QuestUtilRulesTest, SelectionsAreTheSamePlaceWhenChapterMapAndLineAgree) {
  // Equality looks at chapter, map and line only. The four numbers between the map and the line
  // may differ, here 1111, 5, 7 and 111 against zeros.
  const SelectData place{1, 11, 1111, 5, 7, 111, Category::STORY};
  EXPECT_EQ(place, (SelectData{1, 11, 0, 0, 0, 0, Category::STORY}));
  EXPECT_NE(place, (SelectData{2, 11, 1111, 5, 7, 111, Category::STORY}));
  EXPECT_NE(place, (SelectData{1, 12, 1111, 5, 7, 111, Category::STORY}));
  EXPECT_NE(place, (SelectData{1, 11, 1111, 5, 7, 111, Category::STORY2}));
  EXPECT_EQ(SelectData{}.questCategory, Category::INVALID);
}

// Map 201 is judged by quest 20111. Each condition becomes one line made of the map name, group
// title and quest name of the quest to clear, and enableClear tells whether the player has cleared
// it.
TEST_F(QuestUtilRulesTest, TheReleaseWindowListsTheFirstQuestsConditionsAndTheOpeningTime) {
  const auto window =
      QuestUtil::MakeReleaseConditionWindowText(Tree(), *Quests().QuestDynamicData, 201, std::nullopt, now);
  EXPECT_EQ(window.title, "解放條件");
  ASSERT_EQ(window.lines.size(), 2U);
  EXPECT_EQ(window.lines[0].text, "霧谷 第一話 出發 通關");
  EXPECT_TRUE(window.lines[0].enableClear);
  EXPECT_EQ(window.lines[1].text, "霧谷 第一話 渡河 通關");
  EXPECT_FALSE(window.lines[1].enableClear);

  const DateTime opens = DateTime::Of(2026, 6, 10).AddHours(12).AddMinutes(5);
  // The time line comes after the two conditions. One second before 12:05 it is unmet, at 12:05 it
  // is met; the text leaves out the year.
  const std::vector<std::tuple<DateTime, bool>> stamps = {{opens.AddSeconds(-1), false}, {opens, true}};
  for (const auto& [stamp, met] : stamps) {
    const auto timed = QuestUtil::MakeReleaseConditionWindowText(Tree(), *Quests().QuestDynamicData, 201, opens, stamp);
    ASSERT_EQ(timed.lines.size(), 3U);
    EXPECT_EQ(timed.lines[2].text, "6/10 12:05 之後");
    EXPECT_EQ(timed.lines[2].enableClear, met);
  }
  // Map 101's first quest has no conditions; so has map 11's.
  for (const int mapId : {101, 11, 999}) {
    // An unknown map such as 999 is handled like one without conditions: another title and a
    // single line that is not met, so the window still has something to show.
    const auto none =
        QuestUtil::MakeReleaseConditionWindowText(Tree(), *Quests().QuestDynamicData, mapId, std::nullopt, now);
    EXPECT_EQ(none.title, "確認") << mapId;
    ASSERT_EQ(none.lines.size(), 1U);
    EXPECT_EQ(none.lines[0].text, "沒有可以挑戰的關卡。");
    EXPECT_FALSE(none.lines[0].enableClear);
  }
}

// The slot receives an entry for the event in every case here, while the list is written only
// where it has the event's own entry or a free one. A reused entry keeps its values; a fresh one
// has the event id and zeros as release ids.
TEST_F(QuestUtilRulesTest, AnEventTakesItsOwnSlotOrTheFirstFreeOneWhileItsChapterIsOpen) {
  const auto open = Event(5, EventCategory::Scenario, 70);
  const auto closed = Event(6, EventCategory::Scenario, 1);
  ReleaseEffects other;
  other.EventId = 9;
  ReleaseEffects own(open);
  // Marks the stored entry: a phase of 3 in the result shows that the entry was reused, not made
  // anew.
  own.TutorialPhase = 3;

  std::vector<ReleaseEffects> list = {other, {}};
  ReleaseEffects slot;
  QuestUtil::GetEnableEventReleaseEffects(list, slot, open, open);
  EXPECT_EQ(slot.EventId, 5);
  EXPECT_THAT(slot.ReleaseIdList, ElementsAre(0, 0));
  EXPECT_EQ(list[1].EventId, 5);

  list = {other, own};
  QuestUtil::GetEnableEventReleaseEffects(list, slot, open, open);
  EXPECT_EQ(slot.TutorialPhase, 3);
  EXPECT_EQ(list[1].TutorialPhase, 3);

  // No free slot; a closed chapter; an event the manager does not hold: the list stays.
  for (const auto& [event, held] :
       {std::pair{open, open}, std::pair{closed, closed}, std::pair{open, Shared<EventData>()}}) {
    list = {other, other};
    QuestUtil::GetEnableEventReleaseEffects(list, slot, event, held);
    EXPECT_EQ(slot.EventId, event->eventId);
    EXPECT_EQ(list[0].EventId, 9);
    EXPECT_EQ(list[1].EventId, 9);
  }
}

TEST_F(QuestUtilRulesTest, TheFirstRunningGrowthEventDecidesForAGroupAndAnyForAQuest) {
  // Event 1 is no growth event and event 2 ended four days ago, so event 3 is the first growth
  // event that runs. For a group only event 3 is asked: 211 is up, while 111 is not, although
  // event 4 lists it.
  const std::vector<Shared<EventData>> events = {
      Event(1, EventCategory::Scenario, 1, {111}), Event(2, EventCategory::Growth, 1, {999}, -9),
      Event(3, EventCategory::Growth, 1, {211}), Event(4, EventCategory::Growth, 1, {111})};
  const std::vector<std::tuple<int, bool>> groups = {{211, true}, {111, false}, {999, false}};
  for (const auto& [groupId, up] : groups) {
    EXPECT_EQ(QuestUtil::EnableEventGrowthExpUpFromGroupQuestId(events, groupId), up) << groupId;
  }
  // For a quest the later running growth events count too, so 1112 is up through group 111 of
  // event 4. Quests 1121 and 3111 find no event that lists their group.
  const std::vector<std::tuple<int, bool>> questsUp = {
      {2111, true}, {1112, true}, {1121, false}, {3111, false}, {4, false}};
  for (const auto& [questId, up] : questsUp) {
    EXPECT_EQ(QuestUtil::EnableEventGrowthExpUpFromQuesOneId(events, Tree(), questId), up) << questId;
  }
  EXPECT_FALSE(QuestUtil::EnableEventGrowthExpUpFromGroupQuestId({}, 211));
}

TEST_F(QuestUtilRulesTest, TheBackgroundFollowsTheQuestsLineOrTheEvent) {
  using Kind = QuestUtil::QuestBackground::Kind;
  const auto scenario = Event(5, EventCategory::Scenario, 70);
  struct Case {
    int questId;
    Category category;
    Shared<EventData> event;
    QuestUtil::QuestBackground background;
  };
  // With a quest id the line of its chapter decides, which is why the category can be INVALID. For
  // an event quest the event's category decides, and the scenario event brings its own file. An
  // event of another chapter, or none, falls back to PanelBg_HomeOut. Growth differs by route:
  // quest 81111 gives PanelBg_GrowQuest, but category GROW without a quest gives PanelBg_HomeOut.
  const std::vector<Case> cases = {
      {2111, Category::INVALID, {}, {Kind::Object, "PanelBg_HomeOut"}},
      {4111, Category::INVALID, {}, {Kind::Object, "PanelBg_HomeOut"}},
      {81111, Category::INVALID, {}, {Kind::Object, "PanelBg_GrowQuest"}},
      {82111, Category::INVALID, {}, {Kind::Object, "PanelBg_CharaQuest"}},
      {60111, Category::INVALID, {}, {Kind::Object, "PanelBg_CharaQuest"}},
      {83111, Category::INVALID, {}, {Kind::ScenarioInSideStory, std::string(QuestUtil::BRISA_STORY_BG)}},
      {84111, Category::INVALID, {}, {Kind::Object, "PanelBg_Training"}},
      {70111, Category::INVALID, scenario, {Kind::ScenarioInQuest, "bg_event_5"}},
      {70111, Category::INVALID, Event(6, EventCategory::Coop, 70), {Kind::Texture, "selbg_event_multi"}},
      {70111, Category::INVALID, Event(7, EventCategory::Growth, 70), {Kind::Object, "PanelBg_Event"}},
      {70111, Category::INVALID, Event(8, EventCategory::Scenario, 1), {Kind::Object, "PanelBg_HomeOut"}},
      {70111, Category::INVALID, {}, {Kind::Object, "PanelBg_HomeOut"}},
      // No quest: the category decides.
      {0, Category::EVENT, scenario, {Kind::ScenarioInQuest, "bg_event_5"}},
      {0, Category::CHARA, {}, {Kind::Object, "PanelBg_CharaQuest"}},
      {0, Category::GROW, {}, {Kind::Object, "PanelBg_HomeOut"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuestUtil::BackgroundOf(Tree(), c.questId, c.category, c.event), c.background) << c.questId;
  }
}

TEST_F(QuestUtilRulesTest, ThreePointsShareAMapPage) {
  // The page is the index divided by 3, rounded down, plus one, in two digits: 5 gives 1 + 1 = 02,
  // 6 gives 2 + 1 = 03. Indexes start at 0, so 2 is the last point on the first page.
  const std::vector<std::tuple<int, std::string>> cases = {{0, "Texture2D/QuestMap/map_texture01"},
                                                           {2, "Texture2D/QuestMap/map_texture01"},
                                                           {3, "Texture2D/QuestMap/map_texture02"},
                                                           {5, "Texture2D/QuestMap/map_texture02"},
                                                           {6, "Texture2D/QuestMap/map_texture03"}};
  for (const auto& [index, path] : cases) {
    EXPECT_EQ(QuestUtil::MapPageTexturePath(QuestUtil::MapTextureFolder, QuestUtil::MapTexturePrefix, index), path);
  }
  EXPECT_EQ(QuestUtil::MapPagePosY(2), 1440);
}

}  // namespace
