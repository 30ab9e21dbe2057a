// The quest bar's common part and the campaign banner on the quest hub's own templates, over the sample world's
// veteran.
#include "ui/quest/quest_util_widgets.h"

#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "tests/support/ui/icon_test.h"
#include "ui/effects/text_effects.h"

namespace {

using QuestUtil::Category;

// Every test needs the veteran's quest records before it builds a bar or a banner, so the fixture
// fetches them once in SetUp. Bar and Param then give a bar from the real template and the values
// to set it up with.
class QuestUtilWidgetsTest : public IconTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base's SetUp returns only from that function; without this wrapper
    // the set-up would go on over a half-built world.
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    DataManager::DmQuest().RequestGetUserQuestInfo();
    ASSERT_TRUE(Answered());
  }
  QuestUtil::QuestListBarCmnInfo Bar() {
    Node& bar = Resources::Instantiate("SceneQuest/GUI/Prefab/Quest_ListBar_Quest", panel);
    RunFrames();
    return QuestUtil::QuestListBarCmnInfo(views::EnginePart(bar.At("Btn/BaseImage/QuestListBar_CmnInfo"_path)));
  }
  // The quest id must be in the quest data, as its pack is dereferenced here. A restGroupNum of -1
  // stands for a quest whose group has no limit of its own.
  static QuestUtil::QuestListBarCmnInfo::SetupParam Param(int questId, int chapterId, Category category,
                                                          int restGroupNum = -1) {
    return {.qsqo = DataManager::DmQuest().GetQuestOnePackData(questId)->questOne,
            .selectData = {.chapterId = chapterId, .questCategory = category},
            .questOneStatus = QuestOneStatus::NEW,
            .restGroupNum = restGroupNum,
            .enableChangeColor = true};
  }
  // Looks at the whole chain of parents, so a mark under a hidden container counts as hidden. The
  // checks that call IsActive instead ask about the node's own switch.
  static bool Shown(const Ref<CguiImageCtrl>& image) { return image->GetNode().IsActiveInHierarchy(); }
  static std::string TextOf(const Ref<CguiTextCtrl>& text) { return text->GetLabel().Text(); }
};

TEST_F(QuestUtilWidgetsTest, ABarShowsTheCostAfterTheCampaignAndTodaysPlaysWithTheirBuyBack) {
  const auto bar = Bar();
  // The growth quests' stamina campaign takes 2 off; the veteran has used today's three plays.
  bar.Setup(Param(30010102, 3001, Category::GROW));
  // The cost shown is 8 - 2 = 6, and the plays left are 3 - 3 = 0, which is what brings up the
  // buy-back mark.
  EXPECT_EQ(TextOf(bar.textQuestName), "飯糰小徑　中級");
  EXPECT_EQ(TextOf(bar.numStamina), "6");
  EXPECT_EQ(TextOf(bar.numDifficult), "9");
  EXPECT_EQ(TextOf(bar.Num_Count), "本日剩餘0次");
  EXPECT_TRUE(Shown(bar.Mark_NumPlus));
  EXPECT_FALSE(Shown(bar.Mark_Story));
  EXPECT_FALSE(Shown(bar.Mark_Complete));
  // The buy-back mark stands clear of the mission marks beside it.
  RunFrames();
  const Rect plus = ui::ScreenRect(bar.Mark_NumPlus->GetNode());
  for (const auto& mark : bar.goMissionFlagSub) {
    // A hidden mark would make the overlap check below say nothing, so each mark must be on show
    // first.
    ASSERT_TRUE(Shown(mark));
    EXPECT_FALSE(plus.Overlaps(ui::ScreenRect(mark->GetNode()))) << mark->GetNode().Path();
  }
  // Within a group that has a limit of its own, the bar shows no count.
  bar.Setup(Param(30010102, 3001, Category::GROW, 2));
  EXPECT_FALSE(bar.Num_Count->GetNode().IsActive());
}

TEST_F(QuestUtilWidgetsTest, TheMissionMarksShowOnlyForAPlayedQuestAndAStoryHidesItsDifficulty) {
  const auto bar = Bar();
  // The marks are hidden together through their common parent, so the parent's own switch is what
  // gets checked.
  const Node& marks = *bar.goMissionFlagSub[0]->GetNode().RawParent();
  bar.Setup(Param(10010101, 1001, Category::STORY));
  EXPECT_TRUE(marks.IsActive());
  for (const auto& mark : bar.goMissionFlagSub) {
    EXPECT_TRUE(Shown(mark));
    // Compares the sprite objects and not their names, which relies on Named giving the same
    // object for the same name.
    EXPECT_EQ(mark->GetImage().GetSprite().Get(), ui::Sprite::Named("questbar_missionmemori_act").Get());
  }
  // The hard chapter's last quest, never played, costs more than the veteran holds.
  bar.Setup(Param(20010302, 2001, Category::STORY));
  EXPECT_FALSE(marks.IsActive());
  EXPECT_EQ(TextOf(bar.numStamina), "80");

  bar.Setup(Param(60010111, 6001, Category::CHARA));
  EXPECT_TRUE(Shown(bar.Mark_Story));
  EXPECT_FALSE(bar.DifficultInfo->IsActive());
}

TEST_F(QuestUtilWidgetsTest, TheBannerShowsALineOnlyWithItsTimeAndKeepsItsPlaceWithinShorterLists) {
  Node& select = Resources::Instantiate("SceneQuest/GUI/Prefab/ChapterSelect", panel);
  RunFrames();
  QuestUtil::CampaignInfo banner(select.At("Right/Campaign"_path));
  // One line with no time for it: the banner hides as a whole instead of showing a line without
  // its time.
  banner.DispCampaign({"獲得道具追加！"}, {});
  EXPECT_FALSE(banner.go->IsActive());
  banner.DispCampaign({"消耗體力減少！", "獲得道具追加！"}, {"還有1日", "還有2日"});
  EXPECT_TRUE(banner.go->IsActive());
  EXPECT_EQ(banner.Txt_Campaign->GetLabel().Text(), "消耗體力減少！");
  EXPECT_EQ(banner.Txt_CampaignTime->GetLabel().Text(), "還有1日");
  // Place 5 lies outside a list of two, as if a longer list had been on show before. The banner
  // brings it back to 1 and takes both the line and its time from there.
  banner.count = 5;
  banner.DispCampaign({"消耗體力減少！", "獲得道具追加！"}, {"還有1日", "還有2日"});
  EXPECT_EQ(banner.count, 1);
  EXPECT_EQ(banner.Txt_Campaign->GetLabel().Text(), "獲得道具追加！");
  EXPECT_EQ(banner.Txt_CampaignTime->GetLabel().Text(), "還有2日");
  banner.ResetCampaign();
  EXPECT_EQ(banner.count, 0);
  EXPECT_FALSE(banner.start);
}

TEST_F(QuestUtilWidgetsTest, TheChapterSelectsBannerCyclesThroughItsLinesAndBackToTheFirst) {
  Node& select = Resources::Instantiate("SceneQuest/GUI/Prefab/ChapterSelect", panel);
  RunFrames();
  QuestUtil::CampaignInfo banner(select.At("Right/Campaign"_path));
  const auto line = [&banner] { return banner.Txt_Campaign->GetLabel().Text(); };
  banner.DispCampaign({"消耗體力減少！", "獲得道具追加！"}, {"還有1日", "還有2日"});
  EXPECT_TRUE(banner.start);
  EXPECT_TRUE(RunUntil([&] { return line() == "獲得道具追加！"; }, 600));
  // Read in the very frame in which the line was seen to change, so the line and its time must
  // change together.
  EXPECT_EQ(banner.Txt_CampaignTime->GetLabel().Text(), "還有2日");
  EXPECT_TRUE(RunUntil([&] { return line() == "消耗體力減少！"; }, 600));
}

// The banner is told only when its lines change, so a cycle under way goes on with the lines told last.
TEST_F(QuestUtilWidgetsTest, ABannerToldNewLinesInMidCycleGoesOnWithThem) {
  Node& select = Resources::Instantiate("SceneQuest/GUI/Prefab/ChapterSelect", panel);
  RunFrames();
  QuestUtil::CampaignInfo banner(select.At("Right/Campaign"_path));
  const auto line = [&banner] { return banner.Txt_Campaign->GetLabel().Text(); };
  banner.DispCampaign({"消耗體力減少！", "獲得道具追加！"}, {"還有1日", "還有2日"});
  RunFrames(2);
  banner.DispCampaign({"經驗值增加！", "金幣增加！"}, {"還有3日", "還有4日"});
  // No frame has run since the new lines were told: the first of them replaces the old text at
  // once.
  EXPECT_EQ(line(), "經驗值增加！");
  // Waits for any change and not for the expected text. If the cycle still held the old lines, the
  // old text would end the wait and fail the next check, instead of slipping by unseen.
  EXPECT_TRUE(RunUntil([&] { return line() != "經驗值增加！"; }, 600));
  EXPECT_EQ(line(), "金幣增加！");
  EXPECT_EQ(banner.Txt_CampaignTime->GetLabel().Text(), "還有4日");
  EXPECT_TRUE(RunUntil([&] { return line() != "金幣增加！"; }, 600));
  EXPECT_EQ(line(), "經驗值增加！");
}

TEST_F(QuestUtilWidgetsTest, TheStaminaCostTakesTheDiscountColoursOnlyUnderACampaign) {
  const auto bar = Bar();
  const Ref<CguiGradientCtrl> gradient = bar.numStamina->GetNode().Get<CguiGradientCtrl>();
  ASSERT_TRUE(gradient);
  // If both outlines had the same colour, the checks below would pass whichever one the bar chose.
  ASSERT_NE(gradient->GetOutlineById("DISCOUNT"), gradient->GetOutlineById("NORMAL"));
  bar.Setup(Param(30010102, 3001, Category::GROW));
  EXPECT_EQ(bar.numStamina->GetLabel().OutlineColor(), gradient->GetOutlineById("DISCOUNT"));
  // The bar still wears the discount colours from the set-up before, so this also checks that they
  // are taken back.
  bar.Setup(Param(10010101, 1001, Category::STORY));
  EXPECT_EQ(bar.numStamina->GetLabel().OutlineColor(), gradient->GetOutlineById("NORMAL"));
}

}  // namespace
