/*
 * Drives the side-story and other-stories panels as the hub would: a template is instantiated, the
 * panel gets its two parameter records, is decorated and then tapped. The panels answer in two
 * ways, by writing into the shared selection and by calling back, and the fixture counts the two
 * kinds of callback separately. Which tiles are open follows from the quest progress, which is set
 * before the panel is initialised.
 */
#include "core/scene/scene_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "quest/panels/sel_etcetra_story_ctrl.h"
#include "quest/panels/sel_side_story_ctrl.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"

namespace {

using QuestUtil::Category;

// The hub's base panel with one line's panel on its template, as the hub makes it.
class StoryPanelTest : public PanelWorld<ShellTest> {
 protected:
  // The template's root is kept in the fixture because the record for Init refers to it, so this
  // has to run before InitRecord.
  template <class Panel>
  Panel& Make(std::string_view templateName, std::string_view name) {
    Node& root = Resources::Instantiate(std::string("SceneQuest/GUI/Prefab/") + std::string(templateName), hub);
    prefab = root;
    return Node::CreatePanel(std::string(name), hub).Add<Panel>();
  }
  // This counter moves when a tapped map is accepted. The one in the setup record counts the
  // panel's own requests to be shown, so a test can tell a choice from a mere change of chapter.
  HubPanelInitParam InitRecord() {
    return {.reqNextSequenceCB = Unowned([this] { ++nextRequests; }), .prefabPath = prefab};
  }
  HubPanelSetupParam SetupRecord() {
    return {.reqNextSequenceCB = Unowned([this] { ++panelRequests; }), .selectData = selection};
  }
  static CmnReleaseConditionWindowCtrl& Conditions() { return CanvasManager::HdlCmnReleaseConditionWindowCtrl(); }
  // The rows exist in the release-condition window, so a test waits for it to finish opening
  // before it reads them.
  static std::string ConditionText(int row) {
    return Conditions().GetNode().At("Base/Window/Grid"_path).Child(row).At<CguiTextCtrl>("Txt_LockInfo"_path).Text();
  }

  // The hub is declared first because the panels and templates are created under it.
  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  Ref<Node> prefab;
  Shared<QuestUtil::SelectData> selection = MakeShared<QuestUtil::SelectData>();
  int nextRequests = 0;
  int panelRequests = 0;
};

TEST_F(StoryPanelTest, TheSideStoryOpensItsPlayableTilesAndExplainsTheLockedOnes) {
  // A record without a clear is enough to make map 221 playable, even though 21211, the release
  // quest of 22111, has no record here.
  Progress({Fresh(22111)});
  *selection = {.chapterId = 22, .mapId = 221, .questCategory = Category::SIDE_STORY};
  auto& panel = Make<SelSideStoryCtrl>("BrisaQuest_ChapterChange", "SelSideStoryCtrl");
  panel.Init(InitRecord(), SetupRecord());
  EXPECT_EQ(panelRequests, 1) << "set up, the panel asks to be shown";
  panel.UpdateDecoration();
  RunFrames(3);

  const auto& gui = panel.GuiData()->mapSelect;
  EXPECT_EQ(gui.Chapter->Text(), "日記1");
  EXPECT_FALSE(gui.Btn_Yaji_Left->GetNode().IsActive());
  const Node& tiles = *gui.ScrollView->Items().front();
  // The chapter has five maps, and one item of the list holds two of them, here 221 and 222.
  ASSERT_EQ(tiles.ChildCount(), 2);
  EXPECT_TRUE(tiles.Child(0).At("BaseImage/Mark_NowChapter"_path).IsActive());
  EXPECT_TRUE(tiles.Child(0).At("BaseImage/Mark_New"_path).IsActive());
  EXPECT_FALSE(tiles.Child(0).At("Mark_Lock"_path).IsActive());
  EXPECT_TRUE(tiles.Child(1).At("Mark_Lock"_path).IsActive()) << "only the first map is playable";

  // The second tile is map 222, whose quest 22211 waits for 22111. The condition therefore names
  // that quest by its group's title, A, and its own name, 相遇.
  Tap(tiles.Child(1));
  ASSERT_TRUE(RunUntil([] { return Conditions().Window().FinishedOpen(); }));
  EXPECT_EQ(ConditionText(0), "A 相遇 通關");
  EXPECT_EQ(nextRequests, 0);
  EXPECT_EQ(selection->mapId, 221);
  // The window has to be fully closed before the next tap, which is meant for the tiles behind it.
  Tap(Conditions().GetNode().At("Base/Window/BtnClose"_path));
  ASSERT_TRUE(RunUntil([] { return Conditions().Window().FinishedClose(); }));

  // The selection already holds 221. Without this reset the check after the tap would pass even if
  // the tap wrote nothing.
  selection->mapId = 0;
  Tap(tiles.Child(0));
  EXPECT_EQ(selection->mapId, 221);
  EXPECT_EQ(nextRequests, 1);
}

TEST_F(StoryPanelTest, TheSideStorysArrowsStepToTheNextChapterWithAPlayableMap) {
  // Two maps of chapter 23 get a record, 231 and 233, so the check below can tell the highest
  // playable map from the first one.
  Progress({Fresh(22111), Cleared(23111), Fresh(23311)});
  *selection = {.chapterId = 22, .mapId = 221, .questCategory = Category::SIDE_STORY};
  auto& panel = Make<SelSideStoryCtrl>("BrisaQuest_ChapterChange", "SelSideStoryCtrl");
  panel.Init(InitRecord(), SetupRecord());
  panel.UpdateDecoration();
  RunFrames(3);
  const auto& gui = panel.GuiData()->mapSelect;
  EXPECT_TRUE(gui.Btn_Yaji_Right->GetNode().IsActive());
  EXPECT_FALSE(gui.Btn_Yaji_Left->GetNode().IsActive()) << "chapter 21 has no playable map";
  Tap(gui.Btn_Yaji_Right->GetNode());
  EXPECT_EQ(selection->chapterId, 23);
  EXPECT_EQ(selection->mapId, 233) << "the highest playable map of the chapter";
  // One request came from the setup and one from the arrow.
  EXPECT_EQ(panelRequests, 2);
}

TEST_F(StoryPanelTest, TheOtherStoriesShowOnlyPlayableMapsWithTheirTimeLeft) {
  // Maps 231 and 233 have records. Map 232 between them has none, and its group starts only
  // tomorrow.
  Progress({Fresh(23111), Complete(23311)});
  *selection = {.questCategory = Category::EVENT};
  auto& panel = Make<SelEtcetraStoryCtrl>("EtceteraQuest_ChapterChange", "SelEtcetraStoryCtrl");
  panel.Init(InitRecord(), SetupRecord());
  panel.UpdateDecoration();
  RunFrames(3);
  EXPECT_EQ(selection->chapterId, 23) << "without a chapter, the first playable map's";

  const Node& cards = *panel.GuiData()->mapSelect.ScrollView->Items().front();
  ASSERT_EQ(cards.ChildCount(), 2);
  EXPECT_EQ(cards.Child(0).Name(), "231");
  EXPECT_EQ(cards.Child(0).At<CguiTextCtrl>("BaseImage/Txt_TitleGrid/Num_Chapter"_path).Text(), "第一話 ");
  EXPECT_TRUE(cards.Child(0).At("BaseImage/Mark_New"_path).IsActive());
  EXPECT_TRUE(cards.Child(0).At("BaseImage/EventTerm"_path).IsActive());
  // The expected text comes from the same formatter, so this checks which end time the card uses,
  // that of map 231 in five days, and not the wording.
  EXPECT_EQ(cards.Child(0).At<CguiTextCtrl>("BaseImage/EventTerm/Num_Term01"_path).Text(),
            TimeManager::MakeTimeResidueText(TimeManager::Now(), Map(231).HighEndTimeByGroup, false, true));
  EXPECT_EQ(cards.Child(1).Name(), "233") << "the map between them is not playable";
  EXPECT_TRUE(cards.Child(1).At("BaseImage/MissionInfo"_path).IsActive());
  // Both playable maps fit into the first item, so the first card of the next one has nothing to
  // show and is hidden.
  const Node& next = *panel.GuiData()->mapSelect.ScrollView->Items().at(1);
  EXPECT_FALSE(next.Child(0).IsActive());

  Tap(cards.Child(1));
  EXPECT_EQ(selection->mapId, 233);
  EXPECT_EQ(nextRequests, 1);
}

}  // namespace
