/*
 * Checks how RestoreOf turns the scene's arguments and a set of known facts into one answer: the
 * panel to open, the ids to select there, the music and map to load, and the panels to make first.
 * QuestArgs and QuestOf build the common inputs around one quest, and the tests then change single
 * fields, so a different result can be traced to that field. The middle argument carries an
 * earlier selection and is left empty except where a chapter already chosen matters. No scene or
 * panel is built here: whether a panel exists is just a flag in the facts, false unless a test
 * sets it.
 */
#include "quest/hub/hub_entry.h"

#include <gmock/gmock.h>

#include "data/scene_args/scene_quest_args.h"

namespace {

using quest_hub::EntryEffect;
using quest_hub::EntryFacts;
using quest_hub::EntryPanel;
using quest_hub::EntryQuest;
using quest_hub::RestoreOf;
using Category = QuestStaticChapter::Category;

constexpr int kQuest = 10010201;
// The map that follows it is written kMap + 1 in the cases, so a quest on 100102 is expected to
// move on to 100103.
constexpr int kMap = 100102;

// The defaults stand for a return without a play: justBeforeBattle stays null unless firstClear is
// set. A test that wants a play which was no first clear must therefore ask for one and then clear
// the flag in the record.
SceneQuestArgs QuestArgs(bool initialMap = false, bool firstClear = false) {
  SceneQuestArgs args;
  args.selectQuestOneId = kQuest;
  args.initialMap = initialMap;
  if (firstClear) args.justBeforeBattle = Share(SceneQuestArgs::JustBeforeBattle{.isFirstClear = true});
  return args;
}

// By default the quest's own map is the one playable map, so its successor counts as not playable
// unless the caller lists it. The panel flags stay unset, and a test that needs a panel to exist
// has to set its flag on the result.
EntryFacts QuestOf(Category category, std::vector<int> playable = {kMap}) {
  EntryFacts facts;
  facts.quest =
      EntryQuest{.questId = kQuest, .mapId = kMap, .chapterId = 1001, .groupId = 100102, .category = category};
  facts.playableMapIds = std::move(playable);
  return facts;
}

TEST(HubEntryTest, WithoutArgumentsTheQuestTopStays) {
  // The facts do name a quest, which shows that the null arguments alone keep the quest top.
  const auto restore = RestoreOf(nullptr, {}, QuestOf(Category::STORY));
  EXPECT_EQ(restore.panel, EntryPanel::kQuestTop);
  EXPECT_FALSE(restore.mainStoryBgm);
  EXPECT_FALSE(restore.questCategory);
  EXPECT_FALSE(restore.startTutorialQuest1);
}

TEST(HubEntryTest, BackFromPartySelectionEveryLineOpensItsChapterSelect) {
  SceneQuestArgs args = QuestArgs();
  args.recordCameSceneName = SceneName::SceneBattleSelector;
  for (const Category category : {Category::STORY, Category::MABRIN, Category::STORY2, Category::GROW, Category::CHARA,
                                  Category::SIDE_STORY, Category::ETCETERA}) {
    EntryFacts facts = QuestOf(category);
    // The lines with a panel of their own need these flags for one expectation to fit them all: an
    // ETCETERA quest without its panel would fall back to the quest top.
    facts.etceteraPanelExists = facts.charaPanelExists = facts.sidePanelExists = true;
    const auto restore = RestoreOf(&args, {}, facts);
    EXPECT_EQ(restore.panel, EntryPanel::kChapterSelect) << EnumName(category);
    EXPECT_EQ(restore.questCategory, category);
    EXPECT_EQ(restore.chapterId, 1001);
    EXPECT_EQ(restore.mapId, kMap) << EnumName(category);
    EXPECT_EQ(restore.questGroupId, 100102);
    EXPECT_EQ(restore.mainStoryBgm, QuestStaticChapter::IsMainStory(category));
    // initialMap is false and there is no battle record here. With both set, as in the next test,
    // the main lines do load the map.
    EXPECT_FALSE(restore.loadMainStoryMap) << "without a play the map is not loaded again";
  }
}

// The successor is taken without asking the playable list: QuestOf names only 100102, yet STORY
// and MABRIN are expected on 100103. STORY2 stays on 100102 but still loads the map and plays the
// chapter change.
TEST(HubEntryTest, AMainFirstClearMovesOnToTheNextMapExceptInPartTwo) {
  struct Case {
    Category category;
    int mapId;
  };
  for (const Case& c :
       {Case{Category::STORY, kMap + 1}, Case{Category::MABRIN, kMap + 1}, Case{Category::STORY2, kMap}}) {
    const SceneQuestArgs args = QuestArgs(true, true);
    const auto restore = RestoreOf(&args, {}, QuestOf(c.category));
    EXPECT_EQ(restore.panel, EntryPanel::kMainStoryPointSelect);
    EXPECT_EQ(restore.mapId, c.mapId) << EnumName(c.category);
    EXPECT_TRUE(restore.loadMainStoryMap);
    EXPECT_TRUE(restore.mapNeeded);
    EXPECT_EQ(restore.effect, EntryEffect::kMainChapterChange);
  }
  // A play that was not a first clear stays on its map, and still reloads it.
  SceneQuestArgs args = QuestArgs(true, true);
  // Clearing the flag keeps the record itself, so this is a play that cleared nothing new, which
  // differs from a null record, where no play took place.
  args.justBeforeBattle->isFirstClear = false;
  const auto restore = RestoreOf(&args, {}, QuestOf(Category::STORY));
  EXPECT_EQ(restore.mapId, kMap);
  EXPECT_TRUE(restore.loadMainStoryMap);
}

// Unlike the main lines, these look the next map up in the playable list, and they never load the
// main story's map, even after a first clear.
TEST(HubEntryTest, ASideOrOtherFirstClearOpensTheNextMapOnlyWhenItIsPlayable) {
  struct Case {
    Category category;
    std::vector<int> playable;
    EntryPanel panel;
    int mapId;
  };
  // Only the direct successor counts. In the last row 100102 and 100104 are playable but 100103 is
  // not, so the hub stays on 100102 and does not skip ahead.
  const Case cases[] = {
      {Category::SIDE_STORY, {kMap, kMap + 1}, EntryPanel::kSideStoryMapSelect, kMap + 1},
      {Category::SIDE_STORY, {kMap}, EntryPanel::kSideStoryMapSelect, kMap},
      {Category::ETCETERA, {kMap, kMap + 1}, EntryPanel::kEtceteraMapSelect, kMap + 1},
      {Category::ETCETERA, {kMap, kMap + 2}, EntryPanel::kEtceteraMapSelect, kMap},
  };
  for (const Case& c : cases) {
    const SceneQuestArgs args = QuestArgs(true, true);
    const auto restore = RestoreOf(&args, {}, QuestOf(c.category, c.playable));
    EXPECT_EQ(restore.panel, c.panel);
    EXPECT_EQ(restore.mapId, c.mapId) << EnumName(c.category) << " " << c.playable.size();
    EXPECT_FALSE(restore.loadMainStoryMap);
  }
}

// Each create flag is asked for when the line's panel is missing and dropped once it exists. Since
// the arguments are the same throughout, the last expectation differs from the first one in
// sidePanelExists alone.
TEST(HubEntryTest, AMissingLinePanelIsMadeBeforeItOpens) {
  const SceneQuestArgs args = QuestArgs(true);
  EXPECT_TRUE(RestoreOf(&args, {}, QuestOf(Category::SIDE_STORY)).createSidePanel);
  EXPECT_TRUE(RestoreOf(&args, {}, QuestOf(Category::ETCETERA)).createEtceteraPanel);
  EXPECT_TRUE(RestoreOf(&args, {}, QuestOf(Category::CHARA)).createCharaPanel);
  EntryFacts made = QuestOf(Category::SIDE_STORY);
  made.sidePanelExists = true;
  EXPECT_FALSE(RestoreOf(&args, {}, made).createSidePanel);
}

// A friend's chapter select is hers wherever the hub comes back to it: after a quest of hers, whether her panel is
// made again or still there, and back from a screen that her window led to. Its arrows and its window go by her.
TEST(HubEntryTest, AFriendsChapterSelectComesBackAsHers) {
  struct Case {
    const char* what;
    bool withQuest;
    Category category;
    bool panelExists;
    // Zero means that the chapter select belongs to no friend.
    int storyCharaId;
  };
  constexpr int kFriend = 29;
  for (const Case& c : {Case{"her quest, the panel made again", true, Category::CHARA, false, kFriend},
                        Case{"her quest, the panel still there", true, Category::CHARA, true, kFriend},
                        Case{"back from her window's screen", false, Category::CHARA, true, kFriend},
                        Case{"a quest of another line", true, Category::SIDE_STORY, true, 0},
                        Case{"her line without its panel", false, Category::CHARA, false, 0}}) {
    SceneQuestArgs args = QuestArgs();
    EntryFacts facts;
    // The friend's id has two sources: the quest's own charaId when a quest is given, otherwise
    // selectCharaId together with the line in the arguments.
    if (c.withQuest) {
      facts = QuestOf(c.category);
      facts.quest->charaId = c.category == Category::CHARA ? kFriend : 0;
    } else {
      // QuestArgs always fills in a quest, so it must be zeroed here for the arguments to count as
      // having none.
      args.selectQuestOneId = 0;
      args.category = c.category;
      args.selectCharaId = kFriend;
    }
    facts.charaPanelExists = facts.sidePanelExists = c.panelExists;
    const auto restore = RestoreOf(&args, {}, facts);
    EXPECT_EQ(restore.storyCharaId, c.storyCharaId) << c.what;
    // The other rows are left out because they need not open a chapter select: the friends' line
    // without a quest and without its panel ends at the quest top.
    if (c.storyCharaId != 0) EXPECT_EQ(restore.panel, EntryPanel::kChapterSelect) << c.what;
  }
}

TEST(HubEntryTest, AnOtherStoryWithoutItsMapOpensTheMapSelect) {
  const SceneQuestArgs args = QuestArgs();
  EntryFacts facts = QuestOf(Category::ETCETERA, {kMap});
  EXPECT_EQ(RestoreOf(&args, {}, facts).panel, EntryPanel::kQuestTop) << "the panel was never made";
  facts.etceteraPanelExists = true;
  EXPECT_EQ(RestoreOf(&args, {}, facts).panel, EntryPanel::kChapterSelect);
  // The list is not empty, but it lacks the quest's own map 100102. Its chapters cannot be shown
  // then, and the map select opens instead.
  facts.playableMapIds = {kMap + 1};
  EXPECT_EQ(RestoreOf(&args, {}, facts).panel, EntryPanel::kEtceteraMapSelect);
}

TEST(HubEntryTest, AStoryEventOpensThePanelTheplayerLeftFrom) {
  SceneQuestArgs args;
  args.category = Category::EVENT;
  args.selectEventId = 7;
  EntryFacts facts;
  facts.event = quest_hub::EntryEvent{
      .eventId = 7, .category = EventCategory::Scenario, .chapterOpen = true, .eventChapterId = 5001};
  EXPECT_EQ(RestoreOf(&args, {}, facts).panel, EntryPanel::kQuestTop) << "without its panel";
  facts.scenarioPanelExists = true;
  auto restore = RestoreOf(&args, {}, facts);
  EXPECT_EQ(restore.panel, EntryPanel::kBackSequence);
  // Asserted, not just expected, because the next line dereferences the optional.
  ASSERT_TRUE(restore.event);
  EXPECT_EQ(restore.event->eventChapterId, 5001);
  // An event whose chapter is not open restores nothing.
  facts.event->chapterOpen = false;
  // The panel still exists at this point, so the closed chapter alone sends the hub back to the
  // quest top.
  restore = RestoreOf(&args, {}, facts);
  EXPECT_EQ(restore.panel, EntryPanel::kQuestTop);
  EXPECT_FALSE(restore.event);
}

// Story events depend on scenarioPanelExists and this kind on eventPanelExists. Setting the wrong
// one first proves that the two flags do not stand in for each other.
TEST(HubEntryTest, AnEventOfAnotherKindOpensItsPanelOnceMade) {
  SceneQuestArgs args;
  args.category = Category::EVENT;
  args.selectEventId = 3;
  EntryFacts facts;
  facts.event = quest_hub::EntryEvent{
      .eventId = 3, .category = EventCategory::WildRelease, .chapterOpen = true, .eventChapterId = 5003};
  facts.scenarioPanelExists = true;
  EXPECT_EQ(RestoreOf(&args, {}, facts).panel, EntryPanel::kQuestTop) << "the story event's panel is not its own";
  facts.eventPanelExists = true;
  EXPECT_EQ(RestoreOf(&args, {}, facts).panel, EntryPanel::kBackSequence);
  // The quest id in the arguments is enough to choose the chapter select over the back sequence;
  // facts.quest is still empty.
  args.selectQuestOneId = kQuest;
  EXPECT_EQ(RestoreOf(&args, {}, facts).panel, EntryPanel::kChapterSelect) << "back from one of its quests";
}

// Behind the chapter select the back canvas blurs the main story's map, a large event's map and a co-op event's
// picture, and nothing of the other lines; the entry back into an event's chapter select blurs as its panel change
// does.
TEST(HubEntryTest, TheChapterSelectBlursTheMapsAndTheCoopPictureBehindIt) {
  struct Case {
    Category category;
    std::optional<EventCategory> event;
    bool blurs;
  };
  // The event's kind counts only on the EVENT line, as the last row shows: GROW with a Large event
  // does not blur.
  for (const Case& each :
       {Case{Category::STORY, std::nullopt, true}, Case{Category::MABRIN, std::nullopt, true},
        Case{Category::STORY2, std::nullopt, true}, Case{Category::GROW, std::nullopt, false},
        Case{Category::CHARA, std::nullopt, false}, Case{Category::SIDE_STORY, std::nullopt, false},
        Case{Category::ETCETERA, std::nullopt, false}, Case{Category::EVENT, std::nullopt, false},
        Case{Category::EVENT, EventCategory::Large, true}, Case{Category::EVENT, EventCategory::Coop, true},
        Case{Category::EVENT, EventCategory::Scenario, false}, Case{Category::EVENT, EventCategory::Growth, false},
        Case{Category::EVENT, EventCategory::Tower, false}, Case{Category::EVENT, EventCategory::WildRelease, false},
        Case{Category::GROW, EventCategory::Large, false}}) {
    EXPECT_EQ(quest_hub::BlursBehindChapterSelect(each.category, each.event), each.blurs)
        << EnumName(each.category) << " " << (each.event ? EnumName(*each.event) : "none");
  }

  SceneQuestArgs args = QuestArgs();
  args.category = Category::EVENT;
  args.selectEventId = 6;
  EntryFacts facts;
  // Both flags are set so that every kind gets as far as the chapter select and the blur depends
  // on the kind alone.
  facts.eventPanelExists = facts.scenarioPanelExists = true;
  for (const EventCategory kind : {EventCategory::Large, EventCategory::Coop, EventCategory::Tower,
                                   EventCategory::Scenario, EventCategory::WildRelease}) {
    facts.event = quest_hub::EntryEvent{.eventId = 6, .category = kind, .chapterOpen = true, .eventChapterId = 5006};
    const auto restore = RestoreOf(&args, {}, facts);
    EXPECT_EQ(restore.panel, EntryPanel::kChapterSelect) << EnumName(kind);
    EXPECT_EQ(restore.blur, kind == EventCategory::Large || kind == EventCategory::Coop) << EnumName(kind);
  }
}

// A quest in the arguments outranks the tutorial: the sequence is still QUEST_GUIDE in the second
// call, but the quest's chapter select opens and the guide does not start.
TEST(HubEntryTest, TheGuideStartsOnlyWithoutAQuest) {
  SceneQuestArgs args;
  args.tutorialSequence = TutorialUtil::Sequence::QUEST_GUIDE;
  EXPECT_TRUE(RestoreOf(&args, {}, {}).startTutorialQuest1);
  args.selectQuestOneId = kQuest;
  const auto restore = RestoreOf(&args, {}, QuestOf(Category::STORY));
  EXPECT_FALSE(restore.startTutorialQuest1);
  EXPECT_EQ(restore.panel, EntryPanel::kChapterSelect);
}

TEST(HubEntryTest, ALineWithoutAQuest) {
  struct Case {
    Category category;
    bool initialMap;
    EntryPanel panel;
  };
  const Case cases[] = {
      {Category::STORY, false, EntryPanel::kChapterSelect},
      {Category::STORY2, true, EntryPanel::kMainStoryPointSelect},
      {Category::ETCETERA, false, EntryPanel::kChapterSelect},
      {Category::ETCETERA, true, EntryPanel::kEtceteraMapSelect},
      {Category::SIDE_STORY, false, EntryPanel::kChapterSelect},
      // The side story's maps open only over the main story's map.
      {Category::SIDE_STORY, true, EntryPanel::kQuestTop},
      // The friends' chapters only when their panel was made.
      {Category::CHARA, false, EntryPanel::kQuestTop},
      {Category::GROW, false, EntryPanel::kQuestTop},
  };
  for (const Case& c : cases) {
    SceneQuestArgs args;
    args.category = c.category;
    args.initialMap = c.initialMap;
    const auto restore = RestoreOf(&args, {}, {});
    EXPECT_EQ(restore.panel, c.panel) << EnumName(c.category) << " " << c.initialMap;
    // Without a quest the main lines load their map even though nothing was played, whether
    // initialMap is set or not.
    EXPECT_EQ(restore.loadMainStoryMap, QuestStaticChapter::IsMainStory(c.category));
  }
  // The other stories leave a chapter of another line for their first playable one.
  SceneQuestArgs args;
  args.category = Category::ETCETERA;
  // The chapter selected before, 1001, belongs to STORY, so it is replaced by 3001. Once the
  // selected chapter is an ETCETERA one, the answer holds no chapter, which leaves 3002 as it was.
  EntryFacts facts{.selectedChapterCategory = Category::STORY, .firstEtceteraChapterId = 3001};
  EXPECT_EQ(RestoreOf(&args, {.chapterId = 1001}, facts).chapterId, 3001);
  facts.selectedChapterCategory = Category::ETCETERA;
  EXPECT_FALSE(RestoreOf(&args, {.chapterId = 3002}, facts).chapterId);
}

}  // namespace
