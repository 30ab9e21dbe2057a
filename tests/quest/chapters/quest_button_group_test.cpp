#include <gmock/gmock.h>

#include "data/mst/mst_item.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "quest/chapters/chapter_select_views.h"
#include "quest/chapters/quest_button_group_ctrl.h"
#include "tests/support/ui/count_edges.h"
#include "tests/support/ui/shell_test.h"
#include "tests/support/ui/window_look.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Category = QuestStaticChapter::Category;
using Group = QuestButtonGroupCtrl::GuiQuestGroup;

// Chapter 1 of arc 1: map 11 holds twelve groups whose display priority runs backwards, map 12 one group of
// twenty-five quests, map 13 two groups, the second with a daily limit that is used up. Map 14 is never released.
// Chapter 2 is a growth chapter: map 21's quest is for the fire and water attributes.
class QuestButtonGroupTest : public ShellTest {
 protected:
  QuestButtonGroupTest() {
    AddRows<MstItemCommon>({{.id = 14001, .name = "橡果"}});
    AddRows<MstQuestChapterData>({{.chapterId = 1, .category = 1, .chapterName = "1章"},
                                  {.chapterId = 2, .category = ToInt(Category::GROW), .chapterName = "成長"}});
    AddRows<MstQuestMapData>({{9, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {21, 2}});
    std::vector<MstQuestQuestgroupData> groups;
    std::vector<MstQuestQuestoneData> quests;
    std::vector<Protocol::Quest> held;
    for (int index = 0; index < 12; ++index) {
      const int group = 1100 + index;
      groups.push_back({.questGroupId = group, .mapId = 11, .titleName = "第1話", .dispPriority = 12 - index});
      quests.push_back({.questOneId = group * 100 + 1, .questGroupId = group});
      held.push_back({.quest_id = group * 100 + 1});
    }
    groups.push_back({.questGroupId = 1200, .mapId = 12, .titleName = "第2話", .storyName = "長長的路"});
    for (int index = 0; index < 25; ++index) {
      quests.push_back({.questOneId = 120000 + index, .questGroupId = 1200, .dispPriority = 25 - index});
      held.push_back({.quest_id = 120000 + index});
    }
    groups.push_back({.questGroupId = 1300, .mapId = 13, .dispPriority = 1});
    groups.push_back({.questGroupId = 1301, .mapId = 13, .dispPriority = 2, .limitClearNum = 1});
    quests.push_back({.questOneId = 130001, .questGroupId = 1300});
    quests.push_back({.questOneId = 130101, .questGroupId = 1301});
    held.push_back({.quest_id = 130001});
    held.push_back({.quest_id = 130101, .clear_num = 1, .today_clear_num = 1});
    groups.push_back({.questGroupId = 1400, .mapId = 14});
    quests.push_back({.questOneId = 140001, .questGroupId = 1400});
    // Map 9: a quest of one play a day, played today, that a key item may open again twice.
    groups.push_back({.questGroupId = 1500, .mapId = 9});
    quests.push_back({.questOneId = 150001,
                      .questGroupId = 1500,
                      .limitClearNum = 1,
                      .recoveryKeyItemId = 14001,
                      .recoveryKeyItemNum = 1,
                      .recoveryMaxNum = 2});
    held.push_back({.quest_id = 150001, .clear_num = 1, .today_clear_num = 1});
    groups.push_back({.questGroupId = 2100, .mapId = 21});
    quests.push_back({.questOneId = 210001, .questGroupId = 2100, .attkMask = 1 | 4});
    held.push_back({.quest_id = 210001});
    AddRows(groups);
    AddRows(quests);
    BuildTables();
    DataManager::DmQuest().UpdateUserDataByServer(held);

    Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    view.emplace(Resources::Instantiate(kChapterSelectTemplate, panel));
    list().Init({&listener, [this](int questId) { chosen.push_back(questId); }});
    RunFrames();
  }

  QuestButtonGroupCtrl& list() const { return *view->questButtonGroup; }
  void Show(int mapId, int chapterId = 1, Category category = Category::STORY) {
    list().Setup({.selectData = {.chapterId = chapterId, .mapId = mapId, .questCategory = category},
                  .callback = {&listener, [this](int groupId) { current.push_back(groupId); }},
                  .timeStampInScene = TimeManager::Now()});
    RunFrames(10);
  }
  std::vector<int> ShownBars() const {
    std::vector<int> ids;
    for (const Group& bar : list().QuestGroupList()) {
      if (bar.root->IsActive()) ids.push_back(std::stoi(bar.root->Name()));
    }
    return ids;
  }
  static std::vector<int> ShownQuests(const Group& bar) {
    std::vector<int> ids;
    for (const auto& quest : bar.questGui) {
      if (quest.goBaseObj->IsActive()) ids.push_back(std::stoi(quest.buttonMain->GetNode().Name()));
    }
    return ids;
  }

  Tracked listener;
  std::optional<ChapterSelect> view;
  std::vector<int> chosen;
  std::vector<int> current;
};

TEST_F(QuestButtonGroupTest, ThePoolIsBuiltOnce) {
  ASSERT_EQ(list().QuestGroupList().size(), 10U);
  for (const Group& bar : list().QuestGroupList()) {
    EXPECT_EQ(bar.questGui.size(), 20U);
    EXPECT_FALSE(bar.root->IsActive());
  }
  const Node& first = list().GetButtonRectTransform();
  Show(11);
  Show(12);
  EXPECT_EQ(&list().GetButtonRectTransform(), &first);
  EXPECT_EQ(list().GetNode().ChildCount(), 10);
}

TEST_F(QuestButtonGroupTest, AMapShowsItsFirstTenGroupsByDisplayPriority) {
  Show(11);
  EXPECT_THAT(ShownBars(), ElementsAre(1111, 1110, 1109, 1108, 1107, 1106, 1105, 1104, 1103, 1102));
  EXPECT_TRUE(list().TwoOrMoreQuestGroup());
  // The first playable bar opens, and the hub hears of it.
  EXPECT_EQ(list().CurrentGroupId(), 1111);
  EXPECT_THAT(current, ElementsAre(1111, 1111));
}

TEST_F(QuestButtonGroupTest, TheListSortsCopiesAndLeavesTheTablesInTheirOrder) {
  Show(11);
  Show(12);
  const auto& tree = *DataManager::DmQuest().QuestStaticData;
  EXPECT_EQ(tree.mapDataMap.at(11)->questGroupList.front()->questGroupId, 1100);
  EXPECT_EQ(tree.mapDataMap.at(11)->questGroupList.back()->questGroupId, 1111);
  EXPECT_EQ(tree.groupDataMap.at(1200)->questOneList.front()->questId, 120000);
}

TEST_F(QuestButtonGroupTest, AGroupShowsItsFirstTwentyReleasedQuests) {
  Show(12);
  std::vector<int> expected;
  for (int index = 24; index >= 5; --index) expected.push_back(120000 + index);
  EXPECT_THAT(ShownQuests(list().QuestGroupList()[0]), ElementsAreArray(expected));
  EXPECT_EQ(list().QuestGroupList()[0].textChapterNum->Text(), "1章第2話");
  EXPECT_EQ(list().QuestGroupList()[0].textChapterName->Text(), "「長長的路」");
  EXPECT_FALSE(list().TwoOrMoreQuestGroup());
}

TEST_F(QuestButtonGroupTest, AMapThatIsNotPlayableGivesWayToTheHighestPlayableOne) {
  Show(14);
  EXPECT_EQ(list().SelectData().mapId, 13);
  EXPECT_THAT(ShownBars(), ElementsAre(1300, 1301));
}

TEST_F(QuestButtonGroupTest, AGroupWhosePlaysAreUsedUpIsGreyedButExplainsItself) {
  Show(13);
  const Group& limited = list().QuestGroupList()[1];
  EXPECT_FALSE(limited.button->ActEnable());
  EXPECT_TRUE(limited.markLockCtrl->IsActive());
  EXPECT_EQ(limited.Num_Count->Text(), "本日剩餘0次");
  EXPECT_FALSE(list().QuestGroupList()[0].Num_Count->GetNode().IsActive());
  Tap(*limited.root);
  EXPECT_EQ(Message(), std::string(QuestUtil::WindowWord01));
}

// A character story whose one bar, the last, is locked since she has not joined: its press tells what opens it.
TEST_F(QuestButtonGroupTest, TheLastLockedBarOfACharacterStoryExplainsItself) {
  AddRows<MstQuestChapterData>({{.chapterId = 3, .category = ToInt(Category::CHARA), .chapterName = "朋友"}});
  AddRows<MstQuestMapData>({{31, 3}});
  AddRows<MstQuestQuestgroupData>({{.questGroupId = 3100, .mapId = 31, .titleName = "第1話", .relCharaId = 9999}});
  AddRows<MstQuestQuestoneData>({{.questOneId = 310001, .questGroupId = 3100}});
  BuildTables();
  DataManager::DmQuest().UpdateUserDataByServer(std::vector<Protocol::Quest>{{.quest_id = 310001}});
  Show(31, 3, Category::CHARA);
  ASSERT_THAT(ShownBars(), ElementsAre(3100));
  const Group& last = list().QuestGroupList()[0];
  ASSERT_FALSE(last.button->ActEnable());
  Tap(*last.root);
  const CmnReleaseConditionWindowCtrl& conditions = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  ASSERT_TRUE(RunUntil([&] { return conditions.Window().FinishedOpen(); }));
  EXPECT_EQ(conditions.Window().m_TitleText->Text(), "解放條件");
}

// A friend who has not joined is judged at the friendship she would join with (1): the window ticks a clause of
// friendship 1 and leaves one of friendship 3 open. Her bars hold no released quest, so every one is locked.
TEST_F(QuestButtonGroupTest, ALockedBarOfAFriendNotJoinedJudgesHerFriendshipAsSheWouldJoin) {
  AddRows<MstQuestChapterData>({{.chapterId = 3, .category = ToInt(Category::CHARA), .chapterName = "朋友"}});
  AddRows<MstQuestMapData>({{32, 3}});
  AddRows<MstQuestQuestgroupData>({{.questGroupId = 3204, .mapId = 32, .dispPriority = 1, .relCharaId = 9999},
                                   {.questGroupId = 3201, .mapId = 32, .dispPriority = 2, .relCharaId = 9999},
                                   {.questGroupId = 3203, .mapId = 32, .dispPriority = 3, .relCharaId = 9999}});
  AddRows<MstQuestQuestoneData>({{.questOneId = 320401, .questGroupId = 3204},
                                 {.questOneId = 320101, .questGroupId = 3201},
                                 {.questOneId = 320301, .questGroupId = 3203}});
  BuildTables();
  DataManager::DmQuest().UpdateUserDataByServer(std::vector<Protocol::Quest>{{.quest_id = 320401}});
  Show(32, 3, Category::CHARA);
  ASSERT_THAT(ShownBars(), ElementsAre(3204, 3201, 3203));
  const CmnReleaseConditionWindowCtrl& conditions = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  const struct {
    int bar;
    std::string clause;
    bool met;
  } cases[] = {{1, "友好值Lv3", true}, {2, "朋友的加入& 友好值Lv2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bar);
    const Group& bar = list().QuestGroupList()[static_cast<std::size_t>(c.bar)];
    ASSERT_FALSE(bar.button->ActEnable());
    Tap(*bar.root);
    ASSERT_TRUE(RunUntil([&] { return conditions.Window().FinishedOpen(); }));
    EXPECT_EQ(TextAt(conditions.GetNode(), "Base/Window/Grid/OpenInfo_01/Txt_LockInfo"), c.clause);
    EXPECT_EQ(conditions.GetNode().At("Base/Window/Grid/OpenInfo_01/Mark_Clear"_path).IsActive(), c.met);
    conditions.Window().ForceClose();
    ASSERT_TRUE(RunUntil([&] { return conditions.Window().FinishedClose(); }));
  }
}

TEST_F(QuestButtonGroupTest, WithTwoGroupsTheOpenBarClosesAndWithOneItStaysOpen) {
  Show(13);
  Tap(*list().QuestGroupList()[0].root);
  EXPECT_EQ(list().CurrentGroupId(), 1300);
  Tap(*list().QuestGroupList()[0].root);
  // Open again: the second tap closed it, the next opens it.
  Tap(*list().QuestGroupList()[0].root);
  Show(12);
  const Group& single = list().QuestGroupList()[0];
  Tap(*single.root);
  EXPECT_TRUE(single.groupRt->IsActive());
  EXPECT_GT(single.groupRt->LocalScale().y, 0.5F);
}

// The tags that stand out of a bar's top edge lie inside the list on its first bar too.
TEST_F(QuestButtonGroupTest, TheFirstBarsTagsLieInsideTheList) {
  Show(12);
  const Group& first = list().QuestGroupList()[0];
  const Node& viewport = *first.root->Parent()->Parent()->Parent();
  ASSERT_EQ(viewport.Name(), "Viewport");
  for (const char* tag : {"All/BaseImage/Campaign", "All/BaseImage/Mark_EventGrow"}) {
    first.root->At(EnginePath(tag)).SetActive(true);
    RunFrames(2);
    EXPECT_LE(ui::ScreenRect(first.root->At(EnginePath(tag))).Max().y, ui::ScreenRect(viewport).Max().y + 0.5F) << tag;
  }
}

// A new quest's NEW mark and its glow stand on the bar's corner, clear of the quest's name beside them.
TEST_F(QuestButtonGroupTest, ANewQuestsMarkKeepsOffItsName) {
  Show(12);
  RunFrames(30);
  const QuestButtonGroupCtrl::GuiQuest& quest = list().QuestGroupList()[0].questGui[0];
  const Node& mark = quest.imageOption->GetNode();
  ASSERT_TRUE(mark.IsActiveInHierarchy()) << "an unplayed quest is new";
  quest.buttonMain->GetNode()
      .At<CguiTextCtrl>("BaseImage/QuestListBar_CmnInfo/QuestImfo/Txt_QuestName"_path)
      .SetText("風起的早晨");
  RunFrames(2);
  EXPECT_THAT(window_look::WordsUnder(mark), testing::IsEmpty());
}

// The bar of map 12's group marks a quest never cleared: hidden once all twenty-five are cleared, shown from one
// still to clear to all of them, as the quest list answers them.
TEST_F(QuestButtonGroupTest, AGroupsNewMarkShowsFromOneQuestNotClearedToAll) {
  constexpr int kQuests = 25;
  ExpectMarkEdges(
      "the quests not cleared", kQuests,
      [&](int notCleared) {
        std::vector<Protocol::Quest> progress;
        for (int index = 0; index < kQuests; ++index) {
          const bool cleared = index >= notCleared;
          progress.push_back({.quest_id = 120000 + index, .clear_num = cleared ? 1 : 0, .play_num = cleared ? 1 : 0});
        }
        DataManager::DmQuest().UpdateUserDataByServer(progress);
        Show(12);
      },
      [&] { return list().QuestGroupList()[0].Mark_New->IsActiveInHierarchy(); });
}

// The bar of map 12's group counts its quests completed, with every star, among all twenty-five, and marks the group
// complete at all of them; the others are cleared without every star, which the count leaves out.
TEST_F(QuestButtonGroupTest, AGroupsCompletedCountShowsNoneOneAndAll) {
  constexpr int kQuests = 25;
  constexpr int kEveryStar = 1 | 2 | 4;
  constexpr int kTwoStars = 1 | 2;
  const auto shownAt = [&](int completed) {
    std::vector<Protocol::Quest> progress;
    for (int index = 0; index < kQuests; ++index) {
      progress.push_back({.quest_id = 120000 + index,
                          .eval = index < completed ? kEveryStar : kTwoStars,
                          .clear_num = 1,
                          .play_num = 1});
    }
    DataManager::DmQuest().UpdateUserDataByServer(progress);
    Show(12);
    const Group& bar = list().QuestGroupList()[0];
    return std::pair{bar.Num_MissionComp->Text(), bar.Mark_Complete_Fnt->IsActiveInHierarchy()};
  };
  const struct {
    int completed;
    std::pair<std::string, bool> shown;
  } edges[] = {{0, {"0/25", false}}, {1, {"1/25", false}}, {kQuests - 1, {"24/25", false}}, {kQuests, {"25/25", true}}};
  for (const auto& [completed, shown] : edges) EXPECT_EQ(shownAt(completed), shown) << completed << " completed";
}

TEST_F(QuestButtonGroupTest, AQuestButtonStandsInTheMiddleOfItsBarInItsOwnColours) {
  Show(12);
  RunFrames(30);
  const QuestButtonGroupCtrl::GuiQuest& quest = list().QuestGroupList()[0].questGui[0];
  const Node& panel = *list().QuestGroupList()[0].groupRt;
  EXPECT_FLOAT_EQ(quest.goBaseObj->GetRect().Size().x, panel.GetRect().Size().x);
  EXPECT_NEAR(ui::ScreenRect(*quest.root).Center().x, ui::ScreenRect(panel).Center().x, 1);
  // The button keeps the picture's colour where the information switch keeps its state.
  EXPECT_EQ(quest.buttonMain->GetNode().At("BaseImage"_path).Require<ui::Image>().GetColor(), Color::White());
}

TEST_F(QuestButtonGroupTest, AUsedUpQuestWithRecoveriesLeftOffersTheRecoveryWindow) {
  Show(9);
  const auto& quest = list().QuestGroupList()[0].questGui[0];
  EXPECT_TRUE(quest.buttonMain->ActEnable());
  Tap(quest.buttonMain->GetNode());
  EXPECT_THAT(chosen, testing::IsEmpty());
  // Opened for this quest, though the player lacks the key item to spend.
  EXPECT_NE(CanvasManager::HdlSelQuestCountRecoveryWindowCtrl().OpenWindowTime, DateTime{});
}

TEST_F(QuestButtonGroupTest, APlayableQuestIsHandedToTheHub) {
  Show(12);
  Tap(list().QuestGroupList()[0].questGui[0].buttonMain->GetNode());
  EXPECT_THAT(chosen, ElementsAre(120024));
}

// A growth quest's bar and button show the attributes that it is for; a story quest's show none.
TEST_F(QuestButtonGroupTest, OnlyAGrowthQuestShowsItsAttributes) {
  const auto shown = [](const std::vector<Ref<CguiReplaceSpriteCtrl>>& icons) {
    return std::ranges::count_if(icons, [](const auto& icon) { return icon->GetNode().IsActive(); });
  };
  Show(21, 2, Category::GROW);
  const Group& growth = list().QuestGroupList()[0];
  EXPECT_EQ(shown(growth.IconAll), 2);
  EXPECT_EQ(shown(growth.questGui[0].IconAll), 2);
  Show(12);
  const Group& story = list().QuestGroupList()[0];
  EXPECT_EQ(shown(story.IconAll), 0);
  EXPECT_EQ(shown(story.questGui[0].IconAll), 0);
}

}  // namespace
