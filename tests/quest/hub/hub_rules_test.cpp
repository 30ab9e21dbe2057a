/*
 * Checks the hub's small decision functions one at a time: each takes plain values and returns an
 * answer, with no scene, panel or server involved. Most tests run a table of cases through one
 * function and print the case's name or inputs on failure, so a new rule usually means a new row.
 * The largest tables cover the return button and the panel change, where several facts compete and
 * the order in which the rules are tried decides the result. Facts that a row does not name keep
 * their defaults, no event and no panel made, so a row states only what matters to it.
 */
#include <gmock/gmock.h>

#include "quest/hub/event_boxes.h"
#include "quest/hub/hub_entry.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_large_map.h"
#include "quest/hub/hub_menu_rules.h"
#include "quest/hub/map_drag.h"
#include "quest/hub/panel_entry_rules.h"

namespace {

using quest_hub::HubPanelId;
using quest_hub::ReturnAction;
using quest_hub::ReturnKind;
using Category = QuestStaticChapter::Category;

// The count stands in the gap before 個: 「彩虹鑰匙 缺少 1 個」, not 「彩虹鑰匙 為1缺少  個」.
TEST(LargeMapTapTest, TheKeyWindowsPutTheCountBeforeItsMeasureWord) {
  // The arguments are the key's name, the number held and the number needed. The message computes
  // the shortage itself: with 2 held of 5 it says 3 are missing, then repeats 2 and 5 in the
  // brackets, with the held number coloured.
  EXPECT_EQ(quest_hub::KeyShortageMessage("彩虹鑰匙", 0, 1),
            "彩虹鑰匙 缺少 1 個\n（持有數 <color=#FF0000FF>0</color> / 所需數 1）");
  EXPECT_EQ(quest_hub::KeyShortageMessage("彩虹鑰匙", 2, 5),
            "彩虹鑰匙 缺少 3 個\n（持有數 <color=#FF0000FF>2</color> / 所需數 5）");
  // Here the number is the amount to be spent, so it goes into the text unchanged and nothing is
  // subtracted.
  EXPECT_EQ(quest_hub::KeyUseMessage("風車鑰匙", 1), "風車鑰匙 將要消費 1 個前進嗎？");
}

TEST(LargeMapTapTest, AnOpenMapListsItsQuestsAKeyedOneAsksForItsKeyAndTheRestTellTheirConditions) {
  using quest_hub::LargeMapTap;
  struct Case {
    // True for time means that a time condition still holds the map back, and true for item means
    // that a key is still asked for. Both are obstacles, while playable and conditionsMet speak
    // for opening.
    bool playable, time, item, conditionsMet;
    LargeMapTap tap;
  };
  // Time is weighed first: a map that is playable, keyed and has its conditions met still shows
  // its conditions while its time has not come. Next comes the key, asked for when the map is
  // playable or all its conditions are met. The quest list is left for a playable map with neither
  // obstacle. A map that is not playable and wants no key tells its conditions, even with
  // conditionsMet true.
  const Case cases[] = {
      {true, false, false, false, LargeMapTap::kQuestList},
      {true, false, true, false, LargeMapTap::kUseKey},
      // Not playable yet, but every condition is met: only the key is missing.
      {false, false, true, true, LargeMapTap::kUseKey},
      {false, false, true, false, LargeMapTap::kConditions},
      // Its time has not come: neither its quests nor its key.
      {true, true, false, true, LargeMapTap::kConditions},
      {true, true, true, true, LargeMapTap::kConditions},
      {false, false, false, true, LargeMapTap::kConditions},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quest_hub::LargeMapTapOf(c.playable, c.time, c.item, c.conditionsMet), c.tap)
        << c.playable << c.time << c.item << c.conditionsMet;
  }
}

TEST(MapDragTest, ATouchBecomesADragBeyondTwoHundredPixels) {
  struct Case {
    Vec2 start, current;
    bool moving;
  };
  // The straight-line distance from the start decides, and it must exceed 200, not just reach it.
  // From (50, 50) to (50, -151) is 201 upwards or downwards alike, so direction and sign play no
  // part. From (10, 10) to (131, 170) the squares give 121² + 160² = 40241, just over 200² =
  // 40000, though neither axis alone comes near 200.
  const Case cases[] = {
      {{0, 0}, {199, 0}, false},    {{0, 0}, {200, 0}, false},     {{0, 0}, {201, 0}, true},
      {{50, 50}, {50, -151}, true}, {{10, 10}, {130, 170}, false},  // 120² + 160² is exactly 200².
      {{10, 10}, {131, 170}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quest_hub::IsTouchMoving(c.start, c.current), c.moving) << c.current.x << " " << c.current.y;
  }
}

// The position is x + delta × factor, held between the left limit and 0. The limit is negative,
// since the map is moved left to show its right side. With a cut-out and -44 from the safe area it
// comes to 180 - 44 - 1280 = -1144, so the map then travels 46 less than the 1190 it has without
// one.
TEST(MapDragTest, TheMapStaysBetweenItsLeftLimitAndZero) {
  const float limit = quest_hub::MapLeftLimit(false, 0);
  EXPECT_EQ(limit, -1190);
  struct Case {
    float x, delta, factor, expected;
  };
  // The factor scales the finger's movement before it is added: -100 + 60 × 0.5 = -70. The clamp
  // comes last, so -1000 - 500 = -1500 ends at -1190. The last two rows start on the limit itself:
  // a step further left is swallowed, while a step right moves at once.
  const Case cases[] = {
      {0, 500, 1, 0},                                                         // As far right as it goes.
      {-100, 60, 1, -40},    {-100, 60, 0.5F, -70}, {-1000, -500, 1, -1190},  // As far left as it goes.
      {-1190, -1, 1, -1190}, {-1190, 1, 1, -1189},
  };
  for (const Case& c : cases) {
    // Exact comparison of floats works here because the inputs and results are whole numbers and
    // the one fraction, 0.5, has an exact binary form. A row with a factor such as 0.1 would need
    // a tolerance.
    EXPECT_EQ(quest_hub::DraggedX(c.x, c.delta, c.factor, limit), c.expected) << c.x << " " << c.delta;
  }
  // With a cut-out the mask counts twice, less what the safe area took off the box's right.
  EXPECT_EQ(quest_hub::MapLeftLimit(true, -44), 180 - 44 - 1280);
}

TEST(QuestTopSealTest, EachButtonIsClosedByItsOwnFlag) {
  struct Case {
    const char* button;
    // A pointer to a member lets each row name the field that closes its button, and the loop sets
    // that field through it on an object of its own.
    int Protocol::Sealed::* flag;
  };
  const Case cases[] = {
      {"Btn_GrowQuest", &Protocol::Sealed::quest_grow},    {"Btn_StoryQuest", &Protocol::Sealed::quest_main},
      {"Btn_CharQuest", &Protocol::Sealed::quest_friends}, {"Btn_AnotherStory", &Protocol::Sealed::quest_side},
      {"Btn_Training", &Protocol::Sealed::quest_training}, {"Btn_EtceteraQuest", &Protocol::Sealed::quest_special},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so that exactly one flag is set when the button is expected to be
    // closed. A shared object would collect the flags of earlier rows and hide a button that
    // listens to the wrong one.
    Protocol::Sealed sealed;
    EXPECT_FALSE(quest_hub::IsSealedButton(sealed, c.button, false)) << c.button;
    sealed.*c.flag = 1;
    EXPECT_TRUE(quest_hub::IsSealedButton(sealed, c.button, false)) << c.button;
    // Another button's flag leaves it open.
    Protocol::Sealed other;
    // Neither of these two flags belongs to a button in the table, so both can be set for every
    // row.
    other.quest_event = 1;
    other.menu_gacha = 1;
    EXPECT_FALSE(quest_hub::IsSealedButton(other, c.button, false)) << c.button;
  }
  // The last argument says whether the button is an event's. quest_event is left at 0 on purpose:
  // with five other groups closed, the event button must still be open, and setting that one flag
  // afterwards must close it.
  Protocol::Sealed all{.quest_main = 1, .quest_grow = 1, .quest_side = 1, .quest_friends = 1, .quest_training = 1};
  EXPECT_FALSE(quest_hub::IsSealedButton(all, "Btn_Other", false)) << "a button of no group is open";
  EXPECT_FALSE(quest_hub::IsSealedButton(all, "Btn_Event01", true));
  all.quest_event = 1;
  EXPECT_TRUE(quest_hub::IsSealedButton(all, "Btn_Event01", true));
}

TEST(EventOrderTest, OpenChaptersComeFirstThenBanners) {
  // Subtracts A's weight from B's, as a comparison for sorting does: a negative result puts A
  // first, a positive one B, and zero leaves them equal.
  const auto sort = [](bool openA, bool bannerA, bool openB, bool bannerB) {
    return quest_hub::EventOrderWeight(openB, bannerB) - quest_hub::EventOrderWeight(openA, bannerA);
  };
  // An open chapter weighs 10 more than an event with neither mark, and a banner alone 5 more. The
  // two do not add up: open with a banner equals open without one, hence 0 here. Open against
  // banner alone gives 5 - 10 = -5, so the open one leads.
  EXPECT_EQ(sort(true, false, true, true), 0);
  EXPECT_EQ(sort(true, false, false, true), -5);
  EXPECT_EQ(sort(false, false, true, false), 10);
  EXPECT_EQ(sort(false, true, false, false), -5);
  EXPECT_EQ(sort(false, false, false, false), 0);
}

TEST(StoryOnlyFirstClearTest, NoProgressOrNoPlayIsAFirstClear) {
  EXPECT_TRUE(quest_hub::IsFirstClearOf(nullptr));
  // A record that exists but has no play yet must count the same as a null one. The first play,
  // playNum 1, is what ends the first-clear state.
  QuestDynamicQuestOne progress;
  EXPECT_TRUE(quest_hub::IsFirstClearOf(&progress));
  progress.playNum = 1;
  EXPECT_FALSE(quest_hub::IsFirstClearOf(&progress));
}

TEST(MenuTitleTest, EachPanelHasItsTitle) {
  struct Case {
    HubPanelId panel;
    // Empty for a panel that has no title, which keeps kNone apart from the panels that do carry a
    // text.
    std::optional<std::string_view> title;
  };
  const Case cases[] = {
      {HubPanelId::kChapterSelect, "選擇關卡"},     {HubPanelId::kMainStoryPointSelect, "選擇地圖上地點"},
      {HubPanelId::kQuestTop, "選擇關卡模式"},      {HubPanelId::kCharaSelect, "朋友選擇"},
      {HubPanelId::kEventScenarioSelect, "活動"},   {HubPanelId::kSideStoryMapSelect, "選擇章節"},
      {HubPanelId::kEtceteraMapSelect, "特別關卡"}, {HubPanelId::kNone, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(quest_hub::MenuTitleOf(c.panel), c.title) << EnumName(c.panel);
}

// ReturnOf answers for the panel on screen, the line in use, the event if there is one and the
// panels already made. It never performs the change; it only names the action, so the rules can be
// tested without a hub.
TEST(ReturnButtonTest, FollowsTheRowsInTheirOrder) {
  using enum HubPanelId;
  const ReturnAction home{ReturnKind::kHome};
  // The default action means that the button does nothing, which is an expected answer for many
  // rows and not a failure.
  const ReturnAction nothing{};
  const ReturnAction back{ReturnKind::kMenuBackScene};
  const auto panel = [](HubPanelId id) { return ReturnAction{ReturnKind::kPanel, id}; };
  struct Case {
    const char* name;
    // The panel flags tell whether a target exists to go back to, and hasMenuBack that the panel
    // was reached from elsewhere. On the chapter select of a friend and on the other stories'
    // maps, hasMenuBack wins over the usual target even when the panel is made.
    quest_hub::ReturnFacts facts;
    ReturnAction expected;
  };
  // A missing panel does not have one common answer. A chapter of a story, tower or co-op event
  // then falls back to the quest top, while one of a large, growth or wild-release event does
  // nothing. An event in use also shadows the rows of the plain lines: the side story's maps
  // normally return to the quest top, but with a Scenario event set the same panel gives nothing.
  // Rows that look alike therefore cannot be merged without changing an answer.
  const Case cases[] = {
      {"the quest top always leaves home", {.shown = kQuestTop, .category = Category::STORY}, home},
      {"point select",
       {.shown = kMainStoryPointSelect, .category = Category::STORY, .mainStoryPanel = true},
       panel(kQuestTop)},
      {"a main chapter goes to its map",
       {.shown = kChapterSelect, .category = Category::MABRIN},
       panel(kMainStoryPointSelect)},
      {"a friend's chapter",
       {.shown = kChapterSelect, .category = Category::CHARA, .charaPanel = true},
       panel(kCharaSelect)},
      {"a friend's chapter opened from elsewhere",
       {.shown = kChapterSelect, .category = Category::CHARA, .charaPanel = true, .hasMenuBack = true},
       back},
      {"a friend's chapter without the panel",
       {.shown = kChapterSelect, .category = Category::CHARA},
       panel(kQuestTop)},
      {"an event chapter without an event", {.shown = kChapterSelect, .category = Category::EVENT}, nothing},
      {"a story event's chapter",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Scenario, .scenarioPanel = true},
       panel(kEventScenarioSelect)},
      {"a story event's chapter without its panel",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Scenario},
       panel(kQuestTop)},
      {"a mission event's chapter does nothing",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Mission},
       nothing},
      {"a tower event's chapter without its panel",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Tower},
       panel(kQuestTop)},
      {"a tower event's chapter goes to its page",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Tower, .eventPanel = true},
       panel(kEventPanelView)},
      {"a co-op event's chapter goes to its maps",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Coop, .eventPanel = true},
       panel(kEventPanelView)},
      {"a co-op event's chapter without its panel",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Coop},
       panel(kQuestTop)},
      {"a large event's chapter goes to its points",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Large, .eventPanel = true},
       panel(kEventPanelView)},
      {"a large event's chapter without its panel",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Large},
       nothing},
      {"a growth event's chapter",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Growth, .eventPanel = true},
       panel(kQuestTop)},
      {"a growth event's chapter without its panel",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Growth},
       nothing},
      {"a wild-release event's chapter",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::WildRelease, .eventPanel = true},
       panel(kQuestTop)},
      {"a wild-release event's chapter without its panel",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::WildRelease},
       nothing},
      {"a story event's chapter does not ask the other kinds' panel",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Scenario, .eventPanel = true},
       panel(kQuestTop)},
      {"a special match event's chapter does nothing",
       {.shown = kChapterSelect, .category = Category::EVENT, .event = EventCategory::SpecialPvp, .eventPanel = true},
       nothing},
      {"an other story's chapter",
       {.shown = kChapterSelect, .category = Category::ETCETERA, .etceteraPanel = true},
       panel(kEtceteraMapSelect)},
      {"an other story's chapter without the panel",
       {.shown = kChapterSelect, .category = Category::ETCETERA},
       panel(kQuestTop)},
      {"a side story's chapter",
       {.shown = kChapterSelect, .category = Category::SIDE_STORY, .sidePanel = true},
       panel(kSideStoryMapSelect)},
      {"a growth chapter", {.shown = kChapterSelect, .category = Category::GROW}, panel(kQuestTop)},
      {"a growth chapter with the side story's panel made",
       {.shown = kChapterSelect, .category = Category::GROW, .sidePanel = true},
       panel(kQuestTop)},
      {"the friends", {.shown = kCharaSelect, .category = Category::CHARA, .charaPanel = true}, panel(kQuestTop)},
      {"a story event's select",
       {.shown = kEventScenarioSelect, .category = Category::EVENT, .event = EventCategory::Scenario},
       panel(kQuestTop)},
      {"the side story's maps",
       {.shown = kSideStoryMapSelect, .category = Category::SIDE_STORY, .sidePanel = true},
       panel(kQuestTop)},
      {"the other stories' maps",
       {.shown = kEtceteraMapSelect, .category = Category::ETCETERA, .etceteraPanel = true},
       panel(kQuestTop)},
      {"the other stories' maps opened from elsewhere",
       {.shown = kEtceteraMapSelect, .category = Category::ETCETERA, .etceteraPanel = true, .hasMenuBack = true},
       back},
      {"a large event's page", {.shown = kEventPanelView, .event = EventCategory::Large}, panel(kQuestTop)},
      {"a tower event's page", {.shown = kEventPanelView, .event = EventCategory::Tower}, panel(kQuestTop)},
      {"a co-op event's maps", {.shown = kEventPanelView, .event = EventCategory::Coop}, panel(kQuestTop)},
      {"a growth event's page is the panel's to answer",
       {.shown = kEventPanelView, .event = EventCategory::Growth},
       nothing},
      {"a wild-release event in use, on another panel",
       {.shown = kEventPanelView, .event = EventCategory::WildRelease},
       nothing},
      {"a story event's other panel", {.shown = kEventPanelView, .event = EventCategory::Scenario}, nothing},
      {"the point select without its panel", {.shown = kMainStoryPointSelect, .category = Category::STORY}, nothing},
      {"the friends without their panel", {.shown = kCharaSelect, .category = Category::CHARA}, nothing},
      {"the side story's other panel",
       {.shown = kEtceteraMapSelect, .category = Category::SIDE_STORY, .sidePanel = true},
       nothing},
      {"the other stories' maps with the side story's panel made",
       {.shown = kEtceteraMapSelect, .category = Category::ETCETERA, .sidePanel = true, .etceteraPanel = true},
       panel(kQuestTop)},
      {"the other stories' maps without the panel",
       {.shown = kEtceteraMapSelect, .category = Category::ETCETERA},
       nothing},
      {"an event in use takes the rows of events first",
       {.shown = kSideStoryMapSelect,
        .category = Category::SIDE_STORY,
        .event = EventCategory::Scenario,
        .sidePanel = true},
       nothing},
      {"no panel", {.shown = kNone}, nothing},
  };
  // The whole action is compared, kind and target panel together, so a row fails as well when the
  // hub would change to the wrong panel.
  for (const Case& c : cases) EXPECT_EQ(quest_hub::ReturnOf(c.facts), c.expected) << c.name;
}

// What the panel change sets for the panel that comes in: the first line of the list that applies to the line in use.
TEST(PanelEntryTest, TheFirstLineThatAppliesDecides) {
  using quest_hub::EntryBackdrop;
  using quest_hub::EntryMusic;
  using quest_hub::PanelEntry;
  using enum HubPanelId;
  struct Case {
    const char* name;
    // nextIsEventPanel is separate from next because a panel id does not settle it: a wild-release
    // event has its own panel on kChapterSelect, whereas a tower event's chapter has the same id
    // without the flag and changes nothing.
    quest_hub::PanelEntryFacts facts;
    PanelEntry entry;
  };
  // An entry without any field set leaves music, backdrop and help as they are. It is expected
  // both where no line applies and where the line that applies has nothing to change for this
  // panel.
  const PanelEntry none{};
  const PanelEntry hubMusic{.music = EntryMusic::kDefault};
  const PanelEntry eventMusic{.music = EntryMusic::kEventPanel};
  // Leaving such an event for the quest top does two things at once: the hub's music returns, and
  // the help of that kind of event is closed. The kind is passed on so that the right help is
  // closed.
  const auto closes = [](EventCategory kind) { return PanelEntry{.music = EntryMusic::kDefault, .closesHelp = kind}; };
  // The lines' own rows need both the category and the made panel. With etceteraPanel set but a
  // Large event on the EVENT line, the quest top still gets the event's answer, default music and
  // closed help, because a panel left over from another line does not count. Growth events stand
  // apart from the other kinds: their page keeps the music that is playing, so going back to the
  // quest top closes the help without restarting any music.
  const Case cases[] = {
      {"the main story's points",
       {.next = kMainStoryPointSelect, .category = Category::STORY2},
       {.music = EntryMusic::kMainStory}},
      {"the quest top after the main story", {.next = kQuestTop, .category = Category::MABRIN}, hubMusic},
      {"a main chapter", {.next = kChapterSelect, .category = Category::STORY}, none},
      {"a tower event's page",
       {.next = kEventPanelView, .nextIsEventPanel = true, .category = Category::EVENT, .event = EventCategory::Tower},
       eventMusic},
      {"the quest top after a tower event",
       {.next = kQuestTop, .category = Category::EVENT, .event = EventCategory::Tower},
       closes(EventCategory::Tower)},
      {"a tower event's chapter",
       {.next = kChapterSelect, .category = Category::EVENT, .event = EventCategory::Tower},
       none},
      {"the side story's maps",
       {.next = kSideStoryMapSelect, .category = Category::SIDE_STORY, .sidePanel = true},
       {.backdrop = EntryBackdrop::kSideStory}},
      {"the side story's maps before the panel", {.next = kSideStoryMapSelect, .category = Category::SIDE_STORY}, none},
      {"the quest top after the side story",
       {.next = kQuestTop, .category = Category::SIDE_STORY, .sidePanel = true},
       none},
      {"the other stories' maps",
       {.next = kEtceteraMapSelect, .category = Category::ETCETERA, .etceteraPanel = true},
       {.backdrop = EntryBackdrop::kCharaQuest}},
      {"the other stories' chapter",
       {.next = kChapterSelect, .category = Category::ETCETERA, .etceteraPanel = true},
       none},
      {"the quest top after a large event, the other stories' panel made",
       {.next = kQuestTop, .category = Category::EVENT, .event = EventCategory::Large, .etceteraPanel = true},
       closes(EventCategory::Large)},
      {"the quest top after a co-op event, the side story's panel made",
       {.next = kQuestTop, .category = Category::EVENT, .event = EventCategory::Coop, .sidePanel = true},
       closes(EventCategory::Coop)},
      {"a large event's points",
       {.next = kEventPanelView, .nextIsEventPanel = true, .category = Category::EVENT, .event = EventCategory::Large},
       eventMusic},
      {"the quest top after a large event",
       {.next = kQuestTop, .category = Category::EVENT, .event = EventCategory::Large},
       closes(EventCategory::Large)},
      {"a co-op event's maps",
       {.next = kEventPanelView, .nextIsEventPanel = true, .category = Category::EVENT, .event = EventCategory::Coop},
       eventMusic},
      {"the quest top after a co-op event",
       {.next = kQuestTop, .category = Category::EVENT, .event = EventCategory::Coop},
       closes(EventCategory::Coop)},
      {"a wild-release event's chapter",
       {.next = kChapterSelect,
        .nextIsEventPanel = true,
        .category = Category::EVENT,
        .event = EventCategory::WildRelease},
       eventMusic},
      {"the quest top after a wild-release event",
       {.next = kQuestTop, .category = Category::EVENT, .event = EventCategory::WildRelease},
       closes(EventCategory::WildRelease)},
      {"the quest top after a growth event",
       {.next = kQuestTop, .category = Category::EVENT, .event = EventCategory::Growth},
       {.closesHelp = EventCategory::Growth}},
      {"a growth event's page keeps the music",
       {.next = kEventPanelView, .nextIsEventPanel = true, .category = Category::EVENT, .event = EventCategory::Growth},
       none},
      {"the quest top after a story event",
       {.next = kQuestTop, .category = Category::EVENT, .event = EventCategory::Scenario},
       none},
      {"the friends", {.next = kCharaSelect, .category = Category::CHARA}, none},
      {"the growth quests", {.next = kChapterSelect, .category = Category::GROW}, none},
  };
  for (const Case& c : cases) {
    const PanelEntry got = quest_hub::PanelEntryOf(c.facts);
    // The three fields are compared one by one, so a failure tells which of music, help and
    // backdrop went wrong.
    EXPECT_EQ(got.music, c.entry.music) << c.name;
    EXPECT_EQ(got.closesHelp, c.entry.closesHelp) << c.name;
    EXPECT_EQ(got.backdrop, c.entry.backdrop) << c.name;
  }
}

// The hub's map stays behind party selection for a quest of the main story's lines or of a large event.
TEST(PartySelectionMapTest, MainStoryLinesAndLargeEventsKeepTheMap) {
  // Two conditions must both hold: a quest is chosen, and it belongs to a main line or a large
  // event. With questOneId 0 the map is given up even for STORY and for a large event, as the last
  // two rows show.
  const struct {
    Category category;
    int questOneId;
    bool largeEvent, kept;
  } cases[] = {
      {Category::STORY, 1, false, true},  {Category::MABRIN, 1, false, true}, {Category::STORY2, 1, false, true},
      {Category::EVENT, 1, true, true},   {Category::EVENT, 1, false, false}, {Category::SIDE_STORY, 1, false, false},
      {Category::STORY, 0, false, false}, {Category::EVENT, 0, true, false},
  };
  for (const auto& c : cases) {
    // The selection knows only that the quest is on the EVENT line, so whether that event is a
    // large one has to be passed beside it.
    const QuestUtil::SelectData selection{.questOneId = c.questOneId, .questCategory = c.category};
    EXPECT_EQ(quest_hub::KeepsMapForPartySelection(selection, c.largeEvent), c.kept)
        << EnumName(c.category) << " " << c.questOneId << " " << c.largeEvent;
  }
}

// Beside an event's quest list: the story, large and tower events name their character in the location box; the
// growth and wild-release events hide her and both boxes; a co-op event hides both boxes and, but on its bonus stage,
// her too. A story line, or an event whose panel is not made, changes nothing.
TEST(EventBoxesTest, EachKindOfEventShowsItsOwnBoxes) {
  using quest_hub::EventBoxes;
  // The bonus stage matters to the co-op event alone: there it keeps the character visible while
  // the boxes stay hidden. With no event in use it changes nothing, which the second row checks.
  // Mission and SpecialPvp events are listed to show that a kind without a rule also gets an empty
  // answer and does not inherit that of another kind.
  const struct {
    std::optional<EventCategory> inUse;
    bool bonusStage;
    EventBoxes boxes;
  } cases[] = {
      {std::nullopt, false, {}},
      {std::nullopt, true, {}},
      {EventCategory::Scenario, false, {.namesChara = true}},
      {EventCategory::Large, false, {.namesChara = true}},
      {EventCategory::Tower, false, {.namesChara = true}},
      {EventCategory::Growth, false, {.hidesChara = true, .hidesLocations = true}},
      {EventCategory::WildRelease, false, {.hidesChara = true, .hidesLocations = true}},
      {EventCategory::Coop, false, {.hidesChara = true, .hidesLocations = true}},
      {EventCategory::Coop, true, {.hidesLocations = true}},
      {EventCategory::Mission, false, {}},
      {EventCategory::SpecialPvp, false, {}},
  };
  for (const auto& c : cases) {
    const EventBoxes got = quest_hub::EventBoxesOf(c.inUse, c.bonusStage);
    // The kind is optional and may be read only when it is set, so the label for the failure text
    // is built once here with a word for the empty case.
    const std::string kind = c.inUse ? std::string(EnumName(*c.inUse)) : "none";
    EXPECT_EQ(got.hidesChara, c.boxes.hidesChara) << kind << " " << c.bonusStage;
    EXPECT_EQ(got.namesChara, c.boxes.namesChara) << kind << " " << c.bonusStage;
    EXPECT_EQ(got.hidesLocations, c.boxes.hidesLocations) << kind << " " << c.bonusStage;
  }
}

}  // namespace
