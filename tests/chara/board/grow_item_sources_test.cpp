/*
 * Checks the rules that decide which quests and shops are listed as sources of a grow item, in
 * what order, how their rows are named, and what a tap on a quest row does. The rules are
 * functions of their arguments: the moment comes in as `now`, the lock states as a ReleaseMode
 * value and the events as a list, so no scene, table or server is set up. Availability is built up
 * in steps, first an event's period alone, then the mode locks, then both together with map time
 * and character ownership.
 */
#include "chara/board/grow_item_sources.h"

#include <gmock/gmock.h>

#include "data/mst/mst_event.h"
#include "data/quest/quest_util.h"

namespace {

using namespace GrowItemSources;
using testing::ElementsAre;

TEST(GrowItemSourcesTest, RecordedQuestsComeFirstThenOpenShopsThenTheRest) {
  constexpr int kShopA = 7;
  constexpr int kShopB = 8;
  // Quests come as an id and whether a record exists, shops as an id and a flag that, when true,
  // sends them to the last group. Quests 20 and 30 have records and lead in ascending order of id,
  // not in the order given. Shop 8 follows, then the unrecorded quest 10, and shop 7 ends the
  // list, since quests stand before shops within the last group.
  EXPECT_THAT(OrderSources({{30, true}, {10, false}, {20, true}}, {{kShopA, true}, {kShopB, false}}),
              ElementsAre(ListBarKind{ListKind::Quest, 20}, ListBarKind{ListKind::Quest, 30},
                          ListBarKind{ListKind::Shop, kShopB}, ListBarKind{ListKind::Quest, 10},
                          ListBarKind{ListKind::Shop, kShopA}));
  EXPECT_THAT(OrderSources({}, {}), testing::IsEmpty());
}

TEST(GrowItemSourcesTest, AnEventQuestIsOfferedOnlyWhileItsEventRuns) {
  const DateTime now = DateTime::Of(2026, 6, 10, 12);
  struct Case {
    std::optional<EventPeriod> event;
    bool offered;
  };
  // Both ends belong to the period, so an event that begins and ends at `now` is still offered. A
  // missing event refuses the quest; it is not read as a period without limits.
  const Case cases[] = {
      {std::nullopt, false},
      {EventPeriod{now.AddDays(1), now.AddDays(9)}, false},    // Not begun.
      {EventPeriod{now.AddDays(-1), now.AddDays(9)}, true},    // Running.
      {EventPeriod{now, now}, true},                           // Its first and last moment.
      {EventPeriod{now.AddDays(-9), now.AddDays(-1)}, false},  // Over.
  };
  for (const auto& c : cases) EXPECT_EQ(IsEventQuestOffered(c.event, now), c.offered);
}

TEST(GrowItemSourcesTest, AQuestOfAModeThatIsStillLockedIsNotOffered) {
  const DateTime now = DateTime::Of(2026, 6, 10, 12);
  using Flag = LockStatus UserFlagData::ReleaseMode::*;
  struct Case {
    Category category;
    // A pointer to member, so that each case names the one ReleaseMode field that guards its
    // category and the loop can set just that field.
    Flag flag;
  };
  const Case cases[] = {
      {Category::GROW, &UserFlagData::ReleaseMode::GrowthQuest},
      {Category::SIDE_STORY, &UserFlagData::ReleaseMode::BrisaDiary},
      {Category::MABRIN, &UserFlagData::ReleaseMode::MabrinQuest},
      {Category::STORY2, &UserFlagData::ReleaseMode::MainStory2},
      {Category::ETCETERA, &UserFlagData::ReleaseMode::EtceteraQuest},
      {Category::CHARA, &UserFlagData::ReleaseMode::FriendsStory},
  };
  for (const auto& c : cases) {
    for (const LockStatus status : {LockStatus::Locked, LockStatus::UnLocked, LockStatus::Released}) {
      // A fresh value for each status, so that nothing set for an earlier case carries over.
      // UnLocked opens the mode just as Released does.
      UserFlagData::ReleaseMode modes;
      modes.*c.flag = status;
      // The CHARA case does not set ownsQuestChara, so it also relies on a candidate counting as
      // owned by default.
      EXPECT_EQ(IsQuestOffered({.category = c.category}, modes, now), status != LockStatus::Locked)
          << EnumName(c.category) << " " << EnumName(status);
    }
  }
  // The main story needs no mode; the guide's, the matches' and the training's quests are never offered.
  EXPECT_TRUE(IsQuestOffered({.category = Category::STORY}, {}, now));
  for (const Category elsewhere : {Category::TUTORIAL, Category::TRAINING, Category::PVP, Category::SCENARIO_SP_PVP}) {
    EXPECT_FALSE(IsQuestOffered({.category = elsewhere}, {}, now)) << EnumName(elsewhere);
  }
}

TEST(GrowItemSourcesTest, OtherStoriesMapsKeepToTheirTimeFriendsStoriesToTheirOwnersAndEventsToTheirPeriod) {
  const DateTime now = DateTime::Of(2026, 6, 10, 12);
  UserFlagData::ReleaseMode open;
  // These two modes are opened first; a lock would refuse the ETCETERA and CHARA rows before time
  // or ownership could matter.
  open.EtceteraQuest = open.FriendsStory = LockStatus::Released;
  const EventPeriod running{now.AddDays(-1), now.AddDays(1)};
  const EventPeriod over{now.AddDays(-9), now.AddDays(-1)};
  struct Case {
    QuestCandidate quest;
    bool offered;
  };
  // An unset period has opposite meanings here: without mapPeriod an ETCETERA quest is offered for
  // good, while without event an EVENT quest is refused.
  const Case cases[] = {
      {{.category = Category::ETCETERA}, true},  // A map that never ends.
      {{.category = Category::ETCETERA, .mapPeriod = running}, true},
      {{.category = Category::ETCETERA, .mapPeriod = over}, false},
      {{.category = Category::CHARA, .ownsQuestChara = true}, true},
      {{.category = Category::CHARA, .ownsQuestChara = false}, false},
      {{.category = Category::EVENT, .event = running}, true},
      {{.category = Category::EVENT, .event = over}, false},
      {{.category = Category::EVENT}, false},
      // The map's time and the owner matter only to their own categories.
      {{.category = Category::GROW, .mapPeriod = over, .ownsQuestChara = false}, true},
  };
  // Needed by the last row, a GROW quest: with its mode open, only the expired map or the missing
  // owner could refuse it, and neither may.
  open.GrowthQuest = LockStatus::UnLocked;
  for (const auto& c : cases) {
    EXPECT_EQ(IsQuestOffered(c.quest, open, now), c.offered) << EnumName(c.quest.category);
  }
}

TEST(GrowItemSourcesTest, AQuestRowIsTappedThroughOnlyOnceClearedAndWhilePlaysOrRecoveriesRemain) {
  using enum QuestOneStatus;
  struct Case {
    // In order: whether a record exists, the status, the plays left today (0 for none, -1 for no
    // limit), whether a key item is held, the recoveries used and the recoveries allowed.
    QuestRowFacts quest;
    bool enabled;
    QuestTap tap;
    std::string_view refusal;
  };
  // IsRowEnabled must be false exactly where TapOnQuest gives Refused. COMPLETE counts as cleared
  // like CLEAR: with no plays left it gets the daily-limit text, not the one for quests that are
  // not cleared.
  const Case cases[] = {
      // Cleared, limit 3 with 3 clears today, a key item and 0 of 1 recoveries: a tap recovers.
      {{true, CLEAR, 0, true, 0, 1}, true, QuestTap::Recover, ""},
      // The one recovery used: refused with the daily-limit text.
      {{true, CLEAR, 0, true, 1, 1}, false, QuestTap::Refused, QuestUtil::WindowWord01},
      // No key item: nothing to recover with.
      {{true, COMPLETE, 0, false, 0, 1}, false, QuestTap::Refused, QuestUtil::WindowWord01},
      {{true, CLEAR, 2, false, 0, 0}, true, QuestTap::Go, ""},
      // No daily limit: open whenever cleared.
      {{true, CLEAR, -1, false, 0, 0}, true, QuestTap::Go, ""},
      {{true, NEW, -1, false, 0, 0}, false, QuestTap::Refused, "無法使用"},
      // Never played: no record at all.
      {{false, INVALID, -1, false, 0, 0}, false, QuestTap::Refused, "無法使用"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsRowEnabled(c.quest), c.enabled) << EnumName(c.quest.status) << " rest " << c.quest.restPlayNum;
    EXPECT_EQ(TapOnQuest(c.quest), c.tap) << EnumName(c.quest.status) << " rest " << c.quest.restPlayNum;
    // RefusalText is asked only for refused rows; the empty strings in the other rows are not
    // compared.
    if (c.tap == QuestTap::Refused) EXPECT_EQ(RefusalText(c.quest), c.refusal);
  }
}

TEST(GrowItemSourcesTest, EachCategoryHasItsBadgeAndTheStoriesHideAnUnrecordedQuestsName) {
  EXPECT_EQ(KindBadgeOf(Category::STORY).colour, "MAIN");
  EXPECT_EQ(KindBadgeOf(Category::GROW).label, QuestUtil::TitleGrow);
  EXPECT_EQ(KindBadgeOf(Category::EVENT).colour, "MAIN");
  EXPECT_EQ(KindBadgeOf(Category::MABRIN).colour, "MABRINN");
  EXPECT_EQ(KindBadgeOf(Category::STORY2).colour, "MAIN02");
  // TRAINING quests are not offered as sources, yet the lookup still answers for them, with the
  // main story's label.
  EXPECT_EQ(KindBadgeOf(Category::TRAINING).label, QuestUtil::TitleMain);
  for (const Category hidden : {Category::STORY, Category::MABRIN, Category::STORY2, Category::SIDE_STORY}) {
    // The second argument tells whether the quest has a record. GROW and EVENT, checked below,
    // show their names even without one.
    EXPECT_TRUE(HidesStoryName(hidden, false));
    EXPECT_FALSE(HidesStoryName(hidden, true));
  }
  EXPECT_FALSE(HidesStoryName(Category::GROW, false));
  EXPECT_FALSE(HidesStoryName(Category::EVENT, false));
}

// A row of an event chapter or an event's shop bears that event's name, never another's; of two, the first.
TEST(GrowItemSourcesTest, AnEventChapterOrShopIsNamedByItsOwnEventAmongOthers) {
  const auto event = [](int id, const char* name, int chapterId, std::vector<int> shops) {
    auto made =
        MakeShared<EventData>(ORVFW::Mst::MstEventData{.eventId = id, .eventName = name, .eventChapterId = chapterId});
    // The shop ids are set on the built object. Their order matters, because a shop is matched
    // with the first id of the list.
    made->eventShopIdList = std::move(shops);
    return made;
  };
  // Event 4 repeats chapter 501 and shop 61 of event 1, so the order of the list decides between
  // them. Event 3 has no shops, so a lookup of the first shop must cope with an empty list.
  const std::vector<Shared<EventData>> events{event(1, "風鈴祭", 501, {61, 62}), event(2, "流星祭", 502, {63}),
                                              event(3, "沒有商店", 503, {}), event(4, "後來的祭典", 501, {61})};
  const struct {
    int chapterId;
    int eventId;                                                    // 0 for none.
  } chapters[] = {{501, 1}, {502, 2}, {503, 3}, {504, 0}, {0, 0}};  // 501 is 風鈴祭's before the later one's.
  for (const auto& c : chapters) {
    const Shared<EventData> found = EventOfChapter(events, c.chapterId);
    // A null result becomes 0, which none of the four events has as its id, so one comparison
    // covers both found and not found.
    EXPECT_EQ(found ? found->eventId : 0, c.eventId) << c.chapterId;
  }
  // Shops 61 and 63 each head a list and find its event's name; 64 is in no list, and 0 must not
  // match the empty list of event 3.
  const struct {
    int shopId;
    std::string name;
  } shops[] = {{61, "風鈴祭"}, {63, "流星祭"}, {62, ""}, {64, ""}, {0, ""}};  // 62 is not 風鈴祭's first shop.
  for (const auto& c : shops) EXPECT_EQ(EventNameOfShop(events, c.shopId), c.name) << c.shopId;
  // With no match the chapter lookup gives a null pointer, which a caller has to check, while the
  // shop lookup gives an empty name.
  EXPECT_EQ(EventOfChapter({}, 501), nullptr);
  EXPECT_EQ(EventNameOfShop({}, 61), "");
}

}  // namespace
