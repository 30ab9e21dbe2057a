// The quest hub's own windows over the sample world's veteran, filled as the hub fills them, keep their frames on the
// screen and their texts in their boxes on a usual, a square and a wide screen: what a quest gives before and after it
// is cleared, the growth block's schedule and the choice of a main-story chapter. With QUORREL_PICTURES set to a
// folder, each is kept as a picture there.
#include "data/quest/data_manager_quest.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_chapter_change_window_ctrl.h"
#include "tests/support/ui/window_look.h"

namespace {

using QuestWindowGallery = window_look::Gallery;

// The last quests of the first and third maps of the main story, which give the maps' rewards.
constexpr int kFirstMapsLast = 10010103;
constexpr int kThirdMapsLast = 10010303;
constexpr int kSecondChapter = 1002;

const QuestStaticQuestOne& Quest(int id) { return *DataManager::DmQuest().QuestStaticData->oneDataMap.at(id); }

TEST_P(QuestWindowGallery, WhatAQuestGivesFitsBeforeAndAfterItIsCleared) {
  Node& windows = CanvasManager::HdlQuestWindowCtrl();
  ItemInfoWindowCtrl before;
  before.Init(windows.At("Window_ItemInfo"_path));
  ItemInfoWindowAfterCtrl after;
  after.Init(windows.At("Window_ItemInfo_After"_path));
  for (const int quest : {kFirstMapsLast, kThirdMapsLast}) {
    before.Setup(Quest(quest));
    Look(*before.guiData->owCtrl, fmt::format("quest-rewards-{}", quest));
    EXPECT_FALSE(before.guiData->itemIcons.empty()) << quest;
    Close(*before.guiData->owCtrl);

    after.Setup(Quest(quest));
    Look(*after.guiData->owCtrl, fmt::format("quest-rewards-after-{}", quest));
    // Each reward's set lies inside the list, which would cut it.
    const Rect list = ui::ScreenRect(after.guiData->ScrollView->GetNode().At("Viewport"_path));
    for (const Ref<IconItemCtrl>& icon : after.guiData->ScrollView->GetNode().GetAllInChildren<IconItemCtrl>()) {
      const Node& set = *icon->GetNode().RawParent()->RawParent()->RawParent();
      if (!set.IsActiveInHierarchy()) continue;
      const Rect shown = ui::ScreenRect(set);
      EXPECT_TRUE(list.Contains(shown.Min() + window_look::kSlack) && list.Contains(shown.Max() - window_look::kSlack))
          << quest << " " << set.Path();
    }
    Close(*after.guiData->owCtrl);
  }
}

TEST_P(QuestWindowGallery, TheGrowthScheduleFitsTheScreen) {
  QuestScheduleWindowCtrl schedule;
  schedule.Init(CanvasManager::HdlQuestWindowCtrl().At("Window_Schedule"_path));
  schedule.Setup(nullptr);
  Look(*schedule.guiData->owCtrl, "quest-schedule");
  EXPECT_EQ(schedule.guiData->owCtrl->m_TitleText->Text(), "開放時間");
  Close(*schedule.guiData->owCtrl);
}

// With the veteran's progress, which the hub asks for when it is entered.
TEST_P(QuestWindowGallery, TheChapterChoiceFitsTheScreen) {
  DataManager::DmQuest().RequestGetUserQuestInfo();
  ASSERT_TRUE(Answered());
  RoutineHost routines;
  QuestChapterChangeWindowCtrl window;
  Node& root = QuestChapterChangeWindowCtrl::CreateWindowObject();
  window.Init(root, Unowned([](int /*index*/) { return true; }));
  window.Setup(QuestStaticChapter::Category::STORY, 0, kSecondChapter);
  ASSERT_TRUE(RunUntil([&] { return window.guiData->owCtrl->FinishedOpen(); }));
  // The rows fade in.
  RunFrames(30);
  Look(*window.guiData->owCtrl, "quest-chapters");
  const auto& rows = window.guiData->chapterChangeList;
  EXPECT_TRUE(std::ranges::any_of(rows, [](const auto& row) { return row.Txt_Chapter->Text() == "起霧的草原"; }));
  Close(*window.guiData->owCtrl);
  root.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Screens, QuestWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
