/*
 * Checks the windows that list a quest's rewards before and after it is cleared, along with the
 * small rules for their sprites, labels and rows. The fixture fills and builds the tables, then
 * binds the first window to its node under the shared quest window. Each window test sets up a
 * quest with three rewards, closes the window and sets it up again with one reward, so that
 * anything left from the first filling shows.
 */
#include "quest/showings/hub_item_windows.h"

#include <gmock/gmock.h>

#include "data/mst/mst_item.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "tests/support/ui/shell_test.h"

namespace {

using Kind = ItemDef::Kind;

TEST(HubItemWindows, EachRewardKindHasItsSpriteAndLabel) {
  struct Case {
    Kind kind;
    int sprite;
    std::string_view label;
  };
  // INVALID falls back to the sprite and label of an ordinary item, so an unknown kind still shows
  // something.
  for (const Case& c : std::vector<Case>{{Kind::CHARA, 1, "朋友"},
                                         {Kind::PHOTO, 4, "相片"},
                                         {Kind::FURNITURE, 2, "家具"},
                                         {Kind::STONE, 3, "道具"},
                                         {Kind::INVALID, 3, "道具"}}) {
    EXPECT_EQ(HubItemWindows::RewardKindOf(c.kind).spriteIndex, c.sprite) << EnumName(c.kind);
    EXPECT_EQ(HubItemWindows::RewardKindOf(c.kind).label, c.label);
  }
}

TEST(HubItemWindows, TheAfterClearListHasOneRowMoreThanHalfItsRewards) {
  // The rule is n / 2 + 1 in whole numbers: 3 gives 2, while 4 gives 3, the last row being empty.
  EXPECT_EQ(HubItemWindows::AfterClearRowCount(0), 1);
  EXPECT_EQ(HubItemWindows::AfterClearRowCount(3), 2);
  EXPECT_EQ(HubItemWindows::AfterClearRowCount(4), 3);
}

// Quest 1111 gives three rewards, quest 1112 one.
class HubItemWindowsTest : public ShellTest {
 protected:
  HubItemWindowsTest() {
    AddRows<MstItemCommon>({{.id = 14001, .name = "橡果"}, {.id = 14002, .name = "松果"}});
    AddRows<MstQuestChapterData>({{.chapterId = 1, .category = 1, .chapterName = "1章"}});
    AddRows<MstQuestMapData>({{.mapId = 11, .chapterId = 1, .mapName = "霧之森"}});
    AddRows<MstQuestQuestgroupData>({{111, 11}});
    AddRows<MstQuestQuestoneData>({{.questOneId = 1111, .questGroupId = 111, .rewardGroupId = 8},
                                   {.questOneId = 1112, .questGroupId = 111, .rewardGroupId = 9}});
    // The second number of each key is the reward group, which ties the rows to a quest's
    // rewardGroupId; the first sets the rows of a group apart. Item 14001 is twice in group 8 and
    // must stay two rewards, 5 and 2.
    AddRows<MstQuestRewardgroupData>(
        {{{{1, 8}}, 14001, 5}, {{{2, 8}}, 14002, 1}, {{{3, 8}}, 14001, 2}, {{{4, 9}}, 14002, 3}});
    // Has to follow all the rows above, since Quest looks its ids up in the built data.
    BuildTables();
    Node& window = CanvasManager::HdlQuestWindowCtrl();
    before.Init(window.At("Window_ItemInfo"_path));
  }

  static const QuestStaticQuestOne& Quest(int id) { return *DataManager::DmQuest().QuestStaticData->oneDataMap.at(id); }

  ItemInfoWindowCtrl before;
};

TEST_F(HubItemWindowsTest, TheBeforeClearWindowShowsOnlyTheLastQuestsRewards) {
  before.Setup(Quest(1111));
  ASSERT_TRUE(RunUntil([this] { return before.guiData->owCtrl->FinishedOpen(); }));
  EXPECT_EQ(before.guiData->owCtrl->m_TitleText->Text(), "1章霧之森通關獲得");
  ASSERT_EQ(before.guiData->itemIcons.size(), 3U);
  EXPECT_EQ(before.guiData->itemIcons[0].Num_Txt->Text(), "x5");
  EXPECT_EQ(before.guiData->itemIcons[0].Txt_Kind->Text(), "道具");
  Tap(before.guiData->owCtrl->GetNode().At("Base/Window/ButtonC"_path));
  // Waits for the close to finish, so that the second Setup starts from a closed window.
  ASSERT_TRUE(RunUntil([this] { return before.guiData->owCtrl->FinishedClose(); }));

  before.Setup(Quest(1112));
  RunFrames();
  ASSERT_EQ(before.guiData->itemIcons.size(), 1U);
  EXPECT_EQ(before.guiData->itemIcons[0].Num_Txt->Text(), "x3");
  // The list of icons alone could shrink while old ones stay on the grid, so the grid's children
  // are counted too.
  EXPECT_EQ(before.guiData->Grid->ChildCount(), 1);
}

// After a clear, two rewards a row: three rewards fill the first row and half the second, whose other cell stays empty;
// one reward leaves the first row's second cell empty too, though the window showed three before.
TEST_F(HubItemWindowsTest, TheAfterClearWindowShowsOneCellAReward) {
  ItemInfoWindowAfterCtrl after;
  after.Init(CanvasManager::HdlQuestWindowCtrl().At("Window_ItemInfo_After"_path));
  // Reads the window anew at each call, row by row, and writes a hidden cell as "-", so that an
  // old text in it is not taken for a reward.
  const auto shown = [&after] {
    std::vector<std::string> cells;
    for (const Ref<Node>& row : after.guiData->ScrollView->Items()) {
      // Rows that the present quest does not need may still be in the list, but inactive.
      if (!row->IsActive()) continue;
      for (const char* slot : {"0", "1"}) {
        Node& cell = row->At(EnginePath(slot));
        cells.push_back(cell.IsActive() ? cell.At<ui::Label>("BaseImage/NumBase/Num_Txt"_path).Text() : "-");
      }
    }
    return cells;
  };
  after.Setup(Quest(1111));
  ASSERT_TRUE(RunUntil([&after] { return after.guiData->owCtrl->FinishedOpen(); }));
  EXPECT_THAT(shown(), testing::ElementsAre("x5", "x1", "x2", "-"));
  Tap(after.guiData->owCtrl->GetNode().At("Base/Window/ButtonC"_path));
  ASSERT_TRUE(RunUntil([&after] { return after.guiData->owCtrl->FinishedClose(); }));

  after.Setup(Quest(1112));
  RunFrames();
  // One reward needs 1 / 2 + 1 = 1 row, so the second row of the first filling must be gone from
  // view.
  EXPECT_THAT(shown(), testing::ElementsAre("x3", "-"));
}

}  // namespace
