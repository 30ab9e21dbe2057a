/*
 * Checks the rules behind the battle selector as plain functions, on small values built in memory
 * with no scene or canvas. Three builders make the inputs: a helper with its character sets, a
 * quest with its own helpers, and a reduction of a helper list to friend ids, so that an expected
 * vector states the order as well as the members. The sorting tests go from comparing two entries
 * to whole tab lists, where the bonus function and the drawn tie keys come in as arguments and can
 * be controlled. The rest covers the drop display, the tab marks, the checks before a battle
 * starts, and the choice of music.
 */
#include "battle/selector/selector_rules.h"

#include <gtest/gtest.h>

#include "engine/base/collections.h"

namespace {

using selector::SortFacts;
using Category = QuestStaticQuestOne::QuestOneCategory;

// A helper who lends characters of these levels in the sets; 0 leaves a set empty, -1 lends an invalid pack.
Shared<HelperPackData> Helper(int friendId, std::vector<int> levels, bool sendFollow = false,
                              bool receiveFollow = false) {
  auto helper = MakeShared<HelperPackData>();
  helper->friendId = friendId;
  helper->isSendFollow = sendFollow;
  helper->isReceiveFollow = receiveFollow;
  for (const int level : levels) {
    // The index in HelperCharaSetList is the tab's index, so a set is pushed for level 0 as well.
    // Skipping it would move the later levels to an earlier tab. A level of -1 leaves a pack that
    // exists but has no id and no dynamic data, which is a different case from a null pack.
    HelperPackData::HelperCharaSet set;
    if (level != 0) {
      set.helpChara = MakeShared<CharaPackData>();
      if (level > 0) {
        set.helpChara->id = 3;
        set.helpChara->dynamicData = MakeShared<CharaDynamicData>();
        set.helpChara->dynamicData->level = level;
      }
    }
    helper->HelperCharaSetList.push_back(set);
  }
  return helper;
}

std::vector<int> Ids(const std::vector<Shared<HelperPackData>>& helpers) {
  return Select(helpers, &HelperPackData::friendId);
}

// The master row is left at its defaults and the helper list is set afterwards, so the ranking of
// quest helpers rests on the ids passed here.
QuestStaticQuestOne Quest(std::vector<int> questHelpers = {}) {
  QuestStaticQuestOne quest(MstQuestQuestoneData{});
  quest.DummyHelperList = std::move(questHelpers);
  return quest;
}

TEST(SelectorSortTest, TheFirstDifferenceDecides) {
  struct Case {
    const char* what;
    SortFacts a;
    SortFacts b;
    int expected;
  };
  // Where a case gives the loser a higher level or a later advantage, it proves that the earlier
  // criterion wins: a bonus of 50 at level 1 beats 20 with the quest helper flag and level 90. The
  // criteria run drop bonus, quest helper, follow, level.
  const Case cases[] = {
      {"the larger drop bonus first",
       {.dropBonus = 50, .level = 1},
       {.dropBonus = 20, .questHelper = true, .level = 90},
       -1},
      {"a quest helper before a mutual follower", {.follow = 3}, {.questHelper = true}, 1},
      {"mutual before followed by me", {.follow = 3}, {.follow = 2, .level = 80}, -1},
      {"followed by me before following me", {.follow = 1, .level = 80}, {.follow = 2}, 1},
      {"following me before none", {.follow = 1}, {.follow = 0, .level = 80}, -1},
      {"the higher level", {.level = 30}, {.level = 31}, 1},
      {"equal in all: the tie key decides, not this", {.level = 30, .tieKey = 1}, {.level = 30, .tieKey = 2}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(selector::SortList(c.a, c.b), c.expected) << c.what;
    // Swapping the arguments has to negate the result, with 0 staying 0. A comparison that broke
    // this would be no valid order for a sort.
    EXPECT_EQ(selector::SortList(c.b, c.a), -c.expected) << c.what << ", the other way round";
  }
}

TEST(SelectorSortTest, FollowValuesAndMarks) {
  struct Case {
    bool send;
    bool receive;
    int value;
    std::optional<int> mark;
  };
  // The follow value adds 2 for a follow sent and 1 for one received, so mutual is 3. The mark has
  // a numbering of its own: mutual is 1, received 2, sent 3, and no follow has no mark at all.
  for (const Case& c : {Case{true, true, 3, 1}, Case{true, false, 2, 3}, Case{false, true, 1, 2},
                        Case{false, false, 0, std::nullopt}}) {
    const auto helper = Helper(1, {10}, c.send, c.receive);
    EXPECT_EQ(selector::FollowValue(*helper), c.value) << c.send << c.receive;
    EXPECT_EQ(selector::FriendMark(*helper), c.mark) << c.send << c.receive;
  }
}

TEST(SelectorSortTest, ATabListsOnlyHelpersWithACharacterInItsSet) {
  // Tab 1 meets the four possible states: an empty set, a valid character, an invalid pack, and a
  // helper whose list is too short to have that index. Helper 2 alone remains.
  const std::vector helpers{Helper(1, {10, 0}), Helper(2, {10, 20}), Helper(3, {10, -1}), Helper(4, {10})};
  EXPECT_EQ(Ids(selector::TabList(helpers, 0, nullptr, nullptr, {})), (std::vector{1, 2, 3, 4}))
      << "without the quest the order stays";
  EXPECT_EQ(Ids(selector::TabList(helpers, 1, nullptr, nullptr, {})), (std::vector{2}));
}

TEST(SelectorSortTest, AQuestHelperGoesBeforeAMutualFollowerOfEqualBonus) {
  const QuestStaticQuestOne quest = Quest({1001});
  const std::vector helpers{Helper(7, {60}, true, true), Helper(1001, {5}), Helper(8, {70})};
  // Helper 8 leads by its bonus of 10. The other two tie at 0, so the quest helper at level 5 goes
  // before the mutual follower at level 60.
  const auto bonus = [](const HelperPackData& helper, int) { return helper.friendId == 8 ? 10 : 0; };
  EXPECT_EQ(Ids(selector::TabList(helpers, 0, &quest, bonus, {})), (std::vector{8, 1001, 7}));
}

// Equal helpers are ordered by one key drawn for each of them, so that the order is a proper one: the same whatever
// order they come in, and different from one draw to the next.
TEST(SelectorSortTest, EqualHelpersTakeTheOrderOfTheirDrawnKeys) {
  const QuestStaticQuestOne quest = Quest();
  const std::vector helpers{Helper(1, {30}), Helper(2, {30}), Helper(3, {30}), Helper(4, {30}), Helper(5, {40})};
  std::vector reversed(helpers.rbegin(), helpers.rend());
  std::set<std::vector<int>> orders;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SeededRandom random(seed);
    // The keys are drawn once per seed and given to both calls. Keys tied to a place in the list,
    // and not to the helper, would order the reversed list differently and fail the comparison.
    const auto keys = selector::DrawTieKeys(helpers, random);
    const std::vector<int> order = Ids(selector::TabList(helpers, 0, &quest, nullptr, keys));
    EXPECT_EQ(order, Ids(selector::TabList(reversed, 0, &quest, nullptr, keys))) << "seed " << seed;
    EXPECT_EQ(order.front(), 5) << "the higher level still comes first";
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1U) << "the equal helpers change places between set-ups";
}

TEST(SelectorDropsTest, PhotoBonusItemsThenTheQuestsDrawsThenTheEnemiesDrops) {
  const auto row = [](int drawId, int itemId, int itemNum) {
    return MakeShared<const MstQuestDrawItemData>(MstQuestDrawItemData{drawId, itemId, itemNum, 100});
  };
  // Two rows are there to be ignored: the one with item id 0 and the one with a count of 0. Draw 9
  // has a proper row, but is reached only through a photo with id 0, so its item must not appear
  // either.
  const MstRows<MstQuestDrawItemData> draws{row(7, 14001, 1), row(7, 14002, 2), row(8, 14002, 1),
                                            row(8, 0, 3),     row(8, 14003, 0), row(9, 14009, 1)};
  const std::vector<PhotoDropItemData> photos{{.PhotoId = 2001, .BonusDrawId = 7},
                                              {.PhotoId = 2002, .BonusDrawId = 8},
                                              {.PhotoId = 0, .BonusDrawId = 9},
                                              {.PhotoId = 2001, .BonusDrawId = 8}};
  using Item = selector::DispItem;
  // Merging happens within the photo items alone. 14002 comes from draws 7 and 8 and is shown once
  // with both photos, and photo 2001, which reaches it through both draws, is named once. 14001
  // still appears three times, as it also stands in the two lists that follow, of which the first
  // sets the flag.
  EXPECT_EQ(selector::BuildDispItems(photos, draws, {14001, 30101}, {14001}),
            (std::vector<Item>{{14001, false, {2001}},
                               {14002, false, {2001, 2002}},
                               {14001, true, {}},
                               {30101, true, {}},
                               {14001, false, {}}}));
}

TEST(SelectorDropsTest, RowsOfThreeWithARowToSpare) {
  // The count is divided by three, rounded down, and one is added. A full last row therefore
  // brings a further one: 3 items give 2 rows and 6 give 3, while 5 still fit in 2.
  for (const auto& [count, rows] : std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {7, 3}}) {
    EXPECT_EQ(selector::DropRowCount(count), rows) << count;
  }
}

TEST(SelectorTabsTest, MarksAgainstRedAndAquaEnemies) {
  const auto enemies =
      static_cast<CharaDef::AttributeMask>(ToInt(CharaDef::AttributeMask::RED) | ToInt(CharaDef::AttributeMask::AQUA));
  struct Case {
    int tab;
    bool good;
    bool bad;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, false, false}, Case{2, false, true}, Case{3, true, false},
                        Case{4, false, true}, Case{5, true, false}, Case{6, false, false}}) {
    const selector::TabMark mark = selector::MarkOfTab(c.tab, enemies);
    EXPECT_EQ(mark.good, c.good) << c.tab;
    EXPECT_EQ(mark.bad, c.bad) << c.tab;
  }
}

TEST(SelectorStartTest, APartnerOnlyPartyIsRefused) {
  // Two ids count as the partner, so a party holding both 1 and 101 is still a partner-only one.
  const auto partner = [](int id) { return id == 1 || id == 101; };
  const auto parties = [](std::vector<int> charas) {
    auto deck = MakeShared<UserDeckData>();
    deck->id = 4;
    deck->charaIdList = std::move(charas);
    return std::vector{deck};
  };
  struct Case {
    std::vector<int> charas;
    int deckId;
    bool passes;
  };
  // Slots of 0 and -1 are no members: adding 5 to the first party makes it pass, and a party of
  // empty slots is refused. In the last case party 9 is not in the list, and an unknown party
  // passes.
  for (const Case& c :
       {Case{{1, -1, 0, 0, 0}, 4, false}, Case{{101, 0, -1, 0, 1}, 4, false}, Case{{1, -1, 0, 5, 0}, 4, true},
        Case{{0, 0, 0, 0, 0}, 4, false}, Case{{1, -1, 0, 0, 0}, 9, true}}) {
    EXPECT_EQ(selector::PassesPartnerRule(parties(c.charas), c.deckId, partner), c.passes)
        << ::testing::PrintToString(c.charas) << " in party " << c.deckId;
  }
}

TEST(SelectorStartTest, TheShortageNamesTheItemAndTheCount) {
  EXPECT_EQ(selector::ItemShortageMessage("風鈴祭紙籤", 3), "風鈴祭紙籤不足\n\n需求數　3");
}

TEST(SelectorStartTest, HelperPhotosAreSentByPocket) {
  HelperPackData::HelperCharaSet set;
  EXPECT_EQ(selector::HelperPhotoIds(set), std::nullopt);
  auto photo = MakeShared<PhotoPackData>();
  photo->dynamicData.dataId = 77;
  // Empty pockets are sent as 0 so that the later photos keep their positions. A set without any
  // photo list gives no value at all, which differs from a list of zeros.
  set.helpPhotoList = {photo, nullptr, nullptr, photo};
  EXPECT_EQ(selector::HelperPhotoIds(set), (std::vector<std::int64_t>{77, 0, 0, 77}));
}

TEST(SelectorStartTest, TheResultReturnsToTheWayBackExceptToScreensThatRebuildThemselves) {
  const auto elsewhere = MakeShared<SceneArgs>();
  struct Case {
    Shared<SceneArgs> back;
    SceneName came;
    bool kept;
  };
  // The way back is dropped for three separate reasons: there is none, the player came from one of
  // the two named scenes, or the arguments are the selector's own type. The last case has no scene
  // recorded, so the type alone decides it.
  for (const Case& c :
       {Case{nullptr, SceneName::None, false}, Case{elsewhere, SceneName::None, true},
        Case{elsewhere, SceneName::SceneQuest, false}, Case{elsewhere, SceneName::SceneCharaEdit, false},
        Case{MakeShared<SceneBattleSelectorArgs>(), SceneName::None, false}}) {
    SceneBattleSelectorArgs args;
    args.menuBackSceneArgs = c.back;
    args.recordCameSceneName = c.came;
    EXPECT_EQ(selector::ResultNextSceneArgs(args).Get() != nullptr, c.kept) << EnumName(c.came);
  }
}

TEST(SelectorStartTest, CautionsOfTheRestrictedQuests) {
  EXPECT_EQ(selector::CautionFor(Category::Invalid), std::nullopt);
  for (const auto& [category, title, lines] : std::vector<std::tuple<Category, std::string, int>>{
           {Category::NoPlayer, "隊長無法參加本次戰鬥", 6}, {Category::NoTavi, "嵐伴無法參加本次戰鬥", 2}}) {
    const std::optional<selector::Caution> caution = selector::CautionFor(category);
    ASSERT_TRUE(caution);
    EXPECT_EQ(caution->title, title);
    int count = 0;
    // The step counts a line after its check, so the last one, which has no newline behind it, is
    // counted too. The prefix is compared over 6 bytes because both of its characters take three
    // bytes in UTF-8. A trailing newline would leave an empty piece and fail.
    for (std::size_t start = 0; start != std::string::npos; ++count) {
      EXPECT_EQ(caution->message.substr(start, 6), "　・") << "each line opens with an ideographic space";
      const std::size_t end = caution->message.find('\n', start);
      start = end == std::string::npos ? end : end + 1;
    }
    EXPECT_EQ(count, lines);
  }
}

TEST(SelectorMusicTest, ByTheQuestsLineOrEvent) {
  using enum QuestStaticChapter::Category;
  struct Case {
    QuestStaticChapter::Category chapter;
    std::optional<EventCategory> event;
    std::string_view music;
    bool hubMap;
  };
  // The event category matters under EVENT alone, and both a scenario event and a missing category
  // fall back to the music that GROW has. The hub map goes with the two story lines and the large
  // event.
  for (const Case& c :
       {Case{STORY, std::nullopt, "prd_bgm0009", true}, Case{MABRIN, std::nullopt, "prd_bgm0009", true},
        Case{GROW, std::nullopt, "prd_bgm0007", false}, Case{TRAINING, std::nullopt, "prd_bgm0063", false},
        Case{EVENT, EventCategory::Large, "prd_bgm0055", true}, Case{EVENT, EventCategory::Tower, "prd_bgm0032", false},
        Case{EVENT, EventCategory::Coop, "prd_bgm0068", false},
        Case{EVENT, EventCategory::WildRelease, "prd_bgm0077", false},
        Case{EVENT, EventCategory::Scenario, "prd_bgm0007", false}, Case{EVENT, std::nullopt, "prd_bgm0007", false}}) {
    EXPECT_EQ(selector::MusicFor(c.chapter, c.event), c.music) << EnumName(c.chapter);
    EXPECT_EQ(selector::ShowsHubMap(c.chapter, c.event), c.hubMap) << EnumName(c.chapter);
  }
}

TEST(SelectorMusicTest, ALargeEventPlaysItsOwnMusicWhenItHasOne) {
  using enum QuestStaticChapter::Category;
  EXPECT_EQ(selector::MusicFor(EVENT, EventCategory::Large, "prd_bgm0121"), "prd_bgm0121");
  EXPECT_EQ(selector::MusicFor(EVENT, EventCategory::Large, ""), "prd_bgm0055");
  // The same name is passed for a tower and for the story, and both keep their usual music.
  EXPECT_EQ(selector::MusicFor(EVENT, EventCategory::Tower, "prd_bgm0121"), "prd_bgm0032") << "only a large event's";
  EXPECT_EQ(selector::MusicFor(STORY, std::nullopt, "prd_bgm0121"), "prd_bgm0009");
}

}  // namespace
