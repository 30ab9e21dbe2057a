/*
 * Opens the real chapter change window on a panel and checks its rows, marks, lock and answer
 * through taps. The constructor builds the tables and initialises the window; each test then calls
 * Hold to set the player's quest results and Open to set up the line, in that order, so that the
 * window is drawn from those results. The count passed to Setup chooses the difficulty, even for
 * normal and odd for hard.
 */
#include <gmock/gmock.h>

#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "quest/top/quest_chapter_change_window_ctrl.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"

namespace {

using Category = QuestStaticChapter::Category;

// Arc 1 of the main story: chapters 1001 and 1002, and 2001, the hard twin of 1001, whose first quest needs 1001111
// cleared.
class ChapterChangeWindowTest : public ShellTest {
 protected:
  ChapterChangeWindowTest() {
    AddRows<MstQuestChapterData>(
        {{.chapterId = 1001, .category = 1, .chapterName = "1章", .chapterTitle = "森林", .hardChapterId = 2001},
         {.chapterId = 1002, .category = 1, .chapterName = "2章", .chapterTitle = "小河"},
         {.chapterId = 2001, .category = 1, .chapterName = "1章", .chapterTitle = "森林"}});
    AddRows<MstQuestMapData>({{10011, 1001}, {10012, 1001}, {10021, 1002}, {20011, 2001}});
    AddRows<MstQuestQuestgroupData>({{.questGroupId = 100111, .mapId = 10011, .titleName = "入口"},
                                     {100121, 10012},
                                     {100211, 10021},
                                     {200111, 20011}});
    AddRows<MstQuestQuestoneData>({{.questOneId = 1001111, .questGroupId = 100111},
                                   {.questOneId = 1001211, .questGroupId = 100121},
                                   {.questOneId = 1002111, .questGroupId = 100211},
                                   {.questOneId = 2001111, .questGroupId = 200111, .relQuestId1 = 1001111}});
    BuildTables();
    Node& root = Resources::Instantiate(kQuestChapterChangeWindowTemplate);
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, root, false);
    window.Init(root, Unowned([this](int index) {
                  answers.push_back(index);
                  return true;
                }));
  }

  // 1001111 is cleared with every mission, and its map 10011 complete; 2001's quest is playable.
  static void Hold(bool releaseCleared) {
    // A quest with play_num alone is playable but not cleared. 2001111 is held in both variants,
    // so only the state of 1001111 decides whether hard mode is locked.
    std::vector<Protocol::Quest> quests = {{.quest_id = 1001211, .play_num = 1},
                                           {.quest_id = 1002111, .play_num = 1},
                                           {.quest_id = 2001111, .play_num = 1}};
    quests.push_back(releaseCleared ? Protocol::Quest{.quest_id = 1001111, .eval = 7, .clear_num = 1}
                                    : Protocol::Quest{.quest_id = 1001111, .play_num = 1});
    DataManager::DmQuest().UpdateUserDataByServer(quests);
  }
  void Open(int count = 0, int chapterId = 1002) {
    window.Setup(Category::STORY, count, chapterId);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([this] { return window.guiData->owCtrl->FinishedOpen(); }));
    RunFrames(30);
  }
  // Row 0 is the newest chapter; at() throws on an index outside the list.
  QuestChapterChangeWindowCtrl::ChapterChange& Row(int i) { return window.guiData->chapterChangeList.at(i); }
  static bool ReleaseWindowOpen() {
    // Also true while the window is still opening or closing, so waiting for it shows that the
    // window was called up, not that its animation is over.
    return !CanvasManager::HdlCmnReleaseConditionWindowCtrl().Window().FinishedClose();
  }

  QuestChapterChangeWindowCtrl window;
  std::vector<int> answers;
};

TEST_F(ChapterChangeWindowTest, ListsTheLinesChaptersNewestFirstWithTheirCompleteMaps) {
  Hold(true);
  Open();
  EXPECT_EQ(Row(0).Num_Chapter->Text(), "2章");
  EXPECT_EQ(Row(0).Num_Complete->Text(), "0/1");
  EXPECT_EQ(Row(1).Num_Chapter->Text(), "1章");
  EXPECT_EQ(Row(1).Txt_Chapter->Text(), "森林");
  // Map 10011 is complete through 1001111's eval of 7, while 10012's quest has only been played.
  // One of two maps isn't enough for the completion mark.
  EXPECT_EQ(Row(1).Num_Complete->Text(), "1/2");
  EXPECT_FALSE(Row(1).Mark_Complete_Fnt->IsActive());
  // Only two rows show: 2001 is the hard twin of 1001 and gets no row of its own in normal mode.
  EXPECT_FALSE(Row(2).baseObj->IsActive());
  // The current chapter's row is marked, and its check mark on the map, the second from the oldest, lit.
  EXPECT_TRUE(Row(0).Current->IsActive());
  EXPECT_FALSE(Row(1).Current->IsActive());
  // With two chapters, row 0 has mark 2 - 1 - 0 = 1. The tap below on row 1 moves the lit mark to
  // 2 - 1 - 1 = 0.
  EXPECT_TRUE(window.guiData->AEImage_CheckMark.at(1)->GetNode().IsActive());

  // A tap on a row has to move three things together: the current chapter, the row's marker and
  // the lit mark on the map.
  Tap(*Row(1).baseObj);
  EXPECT_EQ(window.GetCurrentChapterData()->chapterId, 1001);
  EXPECT_TRUE(Row(1).Current->IsActive());
  EXPECT_TRUE(window.guiData->AEImage_CheckMark.at(0)->GetNode().IsActive());
  EXPECT_FALSE(window.guiData->AEImage_CheckMark.at(1)->GetNode().IsActive());
}

TEST_F(ChapterChangeWindowTest, HardModeOpensOnceItsReleaseQuestIsCleared) {
  Hold(true);
  Open();
  EXPECT_FALSE(window.guiData->markLock->IsActive());
  Tap(window.guiData->Btn_Sel_Difficult->GetNode(), 30);
  // The count goes from 0 to 1, and odd means hard. Chapter 1002, current until now, has no
  // hardChapterId, so the window has to move to the twin of 1001.
  EXPECT_EQ(window.selectDifficultCount, 1);
  EXPECT_FALSE(window.IsNormalMode());
  // The hard difficulty starts on the twin of the line's first playable chapter.
  EXPECT_EQ(window.GetCurrentChapterData()->chapterId, 2001);
  EXPECT_TRUE(Row(0).Base_Hard->IsActive());
  EXPECT_FALSE(ReleaseWindowOpen());
}

TEST_F(ChapterChangeWindowTest, ALockedDifficultyExplainsItsReleaseQuest) {
  Hold(false);
  Open();
  ASSERT_TRUE(window.guiData->markLock->IsActive());
  // Put together from the release quest: relQuestId1 of 2001111 names 1001111, whose chapter is
  // "1章" and whose quest group is titled "入口", followed by "通關".
  EXPECT_EQ(window.guiData->markLock->GetText(), "1章入口通關");
  Tap(window.guiData->Btn_Sel_Difficult->GetNode());
  // The count staying at 0 shows that the locked button didn't switch the difficulty; the tap
  // leads to the explanation instead.
  EXPECT_EQ(window.selectDifficultCount, 0);
  ASSERT_TRUE(RunUntil(ReleaseWindowOpen));
  EXPECT_EQ(CanvasManager::HdlCmnReleaseConditionWindowCtrl()
                .GetNode()
                .At<ui::Label>("Base/Window/Grid/OpenInfo_01/Txt_LockInfo"_path)
                .Text(),
            "1章入口通關");
}

TEST_F(ChapterChangeWindowTest, AnOddCountOpensOnHardAndTheDecisionReportsTheChoice) {
  Hold(true);
  // Using 7 instead of 1 shows that only the parity of the count matters. The hard chapter's own
  // id is passed, and it stays the current chapter.
  Open(7, 2001);
  EXPECT_FALSE(window.IsNormalMode());
  EXPECT_EQ(window.GetCurrentChapterData()->chapterId, 2001);
  // Without the Mabrin line announced, neither arrow shows.
  EXPECT_FALSE(window.guiData->Btn_Yaji_Left->GetNode().IsActive());
  EXPECT_FALSE(window.guiData->Btn_Yaji_Right->GetNode().IsActive());
  Tap(window.guiData->baseObj->At("Base/Window/ButtonR"_path));
  // Matches the whole list, so a second answer to the same tap would fail too.
  EXPECT_THAT(answers, testing::ElementsAre(1));
}

}  // namespace
