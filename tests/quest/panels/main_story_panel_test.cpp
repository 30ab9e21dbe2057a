/*
 * Runs the real main-story panel over a small map built node by node, and reads the results off
 * those nodes. The panel gets the selection through a callback and writes the map it settles on
 * back into the same shared object. Filling the panel updates its map data and then lets a few
 * frames run, so that the nodes are checked after they have caught up. Which points, lines and
 * modes are open follows from the quest progress that the tests set.
 */
#include "core/scene/scene_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/raw_image.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/ui/shell_test.h"

namespace {

using QuestUtil::Category;

// The main story's point select over a map of two chapters, the first with three points along two lines.
class MainStoryPanelTest : public PanelWorld<ShellTest> {
 protected:
  // The body runs after the members declared below are initialised, so the map, the chapter and
  // the selection already exist here.
  MainStoryPanelTest() {
    *selection = {.chapterId = 21, .mapId = 213, .questCategory = Category::STORY};
    Node& bg = Node::CreatePanel("Bg", map);
    Picture("Tex_Bg", bg, {0, 0}).GetRect().SetSizeDelta({2470, 720});
    Node::CreatePanel("MainStory_02", map);
    Node& tex = Node::CreatePanel("Tex", chapter);
    Node& lines = Node::CreatePanel("Line", chapter);
    for (int i = 1; i <= 3; ++i) {
      // The points stand at x = -100, 400 and 900. Their names, 1_001 to 3_003, equal the picture
      // names of maps 211 to 213 in the quest tables, which is how a map finds its point.
      points.push_back(Picture(fmt::format("{}_{:03}", i, i), tex, {-600.0F + 500 * i, 0}));
      if (i == 1) continue;
      // A line is numbered by the point it starts from: i = 2 makes Line01 from the first point to
      // the second. The control point is the start itself.
      auto& line = Node::CreatePanel(fmt::format("Line{:02}", i - 1), lines).Add<BezierLine>();
      line.m_start = line.m_controll = points.at(i - 2);
      line.m_end = points.at(i - 1);
    }
  }

  static Node& Picture(std::string name, Node& parent, Vec2 at) {
    Node& node = Node::Create(std::move(name), parent);
    // Setting the position needs a rect, and a second one must not be added to a node that was
    // created with it.
    if (!node.HasRect()) node.AddRect();
    node.GetRect().SetAnchoredPosition(at);
    node.Add<ui::RawImage>();
    node.Add<CguiRawImageCtrl>();
    return node;
  }

  SelMainStoryCtrl& Build() {
    auto& panel = Node::CreatePanel("SelMainStoryCtrl", hub).Add<SelMainStoryCtrl>();
    SelMainStoryCtrl::InitParam init;
    init.prefabPath = pointSelect;
    // This hands out the fixture's own shared selection, not a copy, so a test can read what the
    // panel changed in it.
    init.getSelectDataCB = Unowned([this] { return selection; });
    init.checkQuestTopCB = Unowned([] { return false; });
    init.getSelectDifficultCountCB = Unowned([] { return 0; });
    panel.Init(std::move(init), {});
    panel.SetMapBoxObject(box);
    panel.SetMapData(SelMainStoryCtrl::SetupMapGUI(map, IMapData::CreateCarObjList(box)));
    panel.GuiData()->pointSelect.baseObj->SetActive(true);
    return panel;
  }
  void Fill(SelMainStoryCtrl& panel) {
    // A tap leaves the name of the tapped node in the fixture, where the test compares it with a
    // map id.
    panel.UpdateMapdata(21, Category::STORY, Unowned([this](Node& area) { tapped = area.Name(); }));
    RunFrames(3);
  }

  // Members are initialised in the order of their declaration, and the later ones hang under the
  // earlier: the point select under the hub, the map under the box, the chapter under the map.
  // Moving one above its parent would use a reference that is not bound yet.
  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  Node& pointSelect = Resources::Instantiate("SceneQuest/GUI/Prefab/PointSelect", hub);
  Node& box = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::BACK, "MAP_BOX");
  Node& map = Node::CreatePanel("GUI_Map_StoryQuest", box);
  Node& chapter = Node::CreatePanel("MainStory_01", map);
  std::vector<Ref<Node>> points;
  Shared<QuestUtil::SelectData> selection = MakeShared<QuestUtil::SelectData>();
  std::string tapped;
};

TEST_F(MainStoryPanelTest, TheChaptersPointsAreNamedByTheirMapsAndTheVehicleStandsOnTheSelectedOne) {
  // Maps 211 and 212 have quest records and 213 has none, which makes 212 the newest playable map.
  Progress({Cleared(21111), Fresh(21112), Fresh(21211)});
  SelMainStoryCtrl& panel = Build();
  Fill(panel);
  const SelMainStoryCtrl::GuiMapData& data = *panel.MapData();

  EXPECT_EQ(selection->mapId, 212) << "map 213 is not playable, the one below it is";
  EXPECT_TRUE(chapter.IsActive());
  EXPECT_FALSE(map.At("MainStory_02"_path).IsActive());
  ASSERT_EQ(data.mapPointList.size(), 3U);
  // The pictures were created as 1_001 and so on. The update renames them to the ids of their
  // maps, and that name is what a tap reports.
  const std::vector<std::string> names = {"211", "212", "213"};
  for (int i = 0; i < 3; ++i) {
    const SelMainStoryCtrl::MapPoint& point = data.mapPointList.at(i);
    EXPECT_EQ(point.pointObj->Name(), names.at(i));
    EXPECT_EQ(point.pointRtf->GetRect().SizeDelta(), Vec2(200));
    EXPECT_EQ(point.Mark_NewPoint->GetNode().IsActive(), i == 1) << "the newest playable map";
  }
  ASSERT_EQ(data.mapLineList.size(), 2U);
  EXPECT_EQ(data.mapLineList.at(0)->GetColor(), Color::White());
  EXPECT_NE(data.mapLineList.at(1)->GetColor(), Color::White()) << "the line to map 213 waits for it";
  EXPECT_EQ(data.mapCar->GetNode().Position(), data.mapPointList.at(1).pointObj->Position());

  const auto& info = panel.GuiData()->pointSelect.chapterInfoList.at(0);
  EXPECT_TRUE(info.baseObj->IsActive());
  EXPECT_EQ(info.Txt_ChapterName->Text(), "主線劇情第1章");
  EXPECT_EQ(info.Txt_Info->Text(), "起霧的草原");

  Tap(*data.mapPointList.at(0).pointRtf);
  EXPECT_EQ(tapped, "211");
}

TEST_F(MainStoryPanelTest, AChapterMissingFromItsLinesListTakesTheFirstBandOfThePage) {
  Progress({Cleared(21111)});
  SelMainStoryCtrl& panel = Build();
  const Node& bg = map.At("Bg"_path);
  Fill(panel);
  EXPECT_EQ(bg.LocalPosition().y, 0) << "the line's first chapter";
  panel.UpdateMapdata(21, Category::MABRIN, nullptr);
  EXPECT_EQ(bg.LocalPosition().y, 0) << "arc 1.5 does not list chapter 21";
}

TEST_F(MainStoryPanelTest, HardModeOpensOnceItsReleaseQuestIsCleared) {
  struct Case {
    std::vector<Protocol::Quest> progress;
    bool locked;
  };
  // The first quest of hard chapter 24 waits for 21211. A fresh record of that quest keeps the
  // lock; only the clear takes it away.
  const std::vector<Case> cases = {{{Cleared(21111), Fresh(21211)}, true}, {{Cleared(21111), Cleared(21211)}, false}};
  SelMainStoryCtrl& panel = Build();
  const auto& gui = panel.GuiData()->pointSelect;
  // One panel goes through both cases, the locked one first, so the second case also shows that an
  // update removes a lock that was already on display.
  for (const auto& [progress, locked] : cases) {
    Progress(progress);
    panel.UpdatePointSelect();
    RunFrames(45);
    EXPECT_EQ(gui.markLock->GetNode().IsActive(), locked);
    // The text is the same in both cases. It joins the chapter's name and the group's title, 1章
    // and 1-2, and leaves out the quest's own name.
    EXPECT_EQ(gui.markLock->GetText(), "1章1-2通關");
    EXPECT_FALSE(gui.Mark_Hard->IsActive());
  }
}

}  // namespace
