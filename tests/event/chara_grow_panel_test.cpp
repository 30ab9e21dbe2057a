/*
 * Drives the growth event's friend panel through touches and a scripted server, and checks which
 * friend becomes the event's partner. The fixture fills the master tables, installs the shell and
 * gives the player three friends; each test then builds the panel, and two of them tap cards in
 * its grid. A choice is judged on three sides: the requests the server received, the partner held
 * in the event data, and which side of the panel is active. Server replies are set before the tap
 * that needs them.
 */
#include "core/scene/scene_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_quest.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "event/chara_grow/sel_event_chara_grow_ctrl.h"
#include "render/render_texture/render_texture_chara.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

using ORVFW::Http::ActionTypeMask;

// The growth event 9 of chapter 41, whose one growth friend is the hero; the player owns the partner, the hero and
// the hero's group mate. The event's help was seen already.
class CharaGrowPanelTest : public CharaWorld {
 protected:
  static constexpr int kEvent = 9;

  CharaGrowPanelTest() {
    // The rows form one chain by id: chapter 41, map 411, quest group 4111, quest 41111. The group
    // and the event both carry kEvent and run from a day ago to twenty days ahead, so they are
    // open while the test runs. Rows go in before BuildTables.
    AddRows<ORVFW::Mst::MstQuestChapterData>({{.chapterId = 41, .category = 5}});
    AddRows<ORVFW::Mst::MstQuestMapData>({{.mapId = 411, .chapterId = 41}});
    AddRows<ORVFW::Mst::MstQuestQuestgroupData>({{.questGroupId = 4111,
                                                  .mapId = 411,
                                                  .startDatetime = ServerTimeInDays(-1),
                                                  .endDatetime = ServerTimeInDays(20),
                                                  .growthEventId = kEvent}});
    AddRows<ORVFW::Mst::MstQuestQuestoneData>({{41111, 4111}});
    AddRows<ORVFW::Mst::MstEventData>({{.eventId = kEvent,
                                        .eventCategory = ToInt(EventCategory::Growth),
                                        .eventChapterId = 41,
                                        .startDatetime = ServerTimeInDays(-1),
                                        .endDatetime = ServerTimeInDays(20),
                                        .dispCharaId = kPartner,
                                        .growthPresetId = 1}});
    AddRows<ORVFW::Mst::MstEventGrowthData>({{1, kHero, 0}});
    BuildTables();
    InstallShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    // These three friends are the whole grid, which the tests count on: three entries, two to a
    // row.
    for (const int chara : {kPartner, kHero, kHeroGroupMate}) Own({.chara_id = chara, .level = 1});
    RunFrames();
  }

  SelEventCharaGrowCtrl& Build() {
    Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
    Node& left = Node::CreatePanel("Left", hub);
    auto& panel = Node::CreatePanel("SelEventCharaGrow", hub).Add<SelEventCharaGrowCtrl>();
    panel.Init({.reqBackSequenceCB = Unowned([this] { ++choices; }),
                .chapterObject = left,
                .reqChapterSelectCB = Unowned([this] { ++quests; })},
               {.eventData = DataManager::DmEvent().GetEventData(kEvent)});
    // The choosing side is switched on by hand, so a test starts at the grid whichever side Init
    // left showing.
    panel.GuiData()->charaSelect.baseObj->SetActive(true);
    RunFrames(3);
    return panel;
  }
  // Touches the centre of the node's screen rectangle, so the node must be laid out and showing
  // beforehand. Frames run between press and release so that the panel sees them as separate
  // steps.
  void Tap(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
  // The card of that friend in the grid.
  static Node& Card(SelEventCharaGrowCtrl& panel, int charaId) {
    const auto& list = panel.DispCharaPackList();
    for (int entry = 0; entry < Count(list); ++entry) {
      if (list.at(entry)->id != charaId) continue;
      // Rows hold two cards, named "0" and "1". Entry 2, the third friend, is therefore row 1,
      // child "0".
      return panel.GuiData()->charaSelect.ScrollView->Items().at(entry / 2)->At(EnginePath(std::to_string(entry % 2)));
    }
    throw std::runtime_error("no card");
  }
  // Read afresh from the event data at each call, so it shows what was stored and not what the
  // panel displays.
  static int Partner() { return DataManager::DmEvent().GetEventData(kEvent)->SelectGrowthCharaData.Id(); }

  int choices = 0;
  int quests = 0;
};

TEST_F(CharaGrowPanelTest, AGrowthFriendIsMarkedAndNotPickedAndAnOwnedFriendIsPickedOnce) {
  SelEventCharaGrowCtrl& panel = Build();
  ASSERT_EQ(panel.DispCharaPackList().size(), 3U);
  EXPECT_EQ(panel.GuiData()->charaSelect.ScrollView->Items().size() >= 2, true) << "three friends take two rows";
  // Taken after Build, so chapter requests made while the panel was set up don't count towards the
  // one expected from the choice.
  const int questsBefore = quests;
  Tap(Card(panel, kHero));
  EXPECT_TRUE(server.Requests<SelectGrowthEventCharaIdCmd>().empty()) << "the event's own growth friend";
  EXPECT_FALSE(panel.IsSelecting());

  server.Answer<SelectGrowthEventCharaIdCmd>({.event_id = kEvent, .chara_id = kHeroGroupMate});
  Tap(Card(panel, kHeroGroupMate));
  // The choice may outlast the frames that Tap runs, so the checks wait until the panel has
  // stopped selecting.
  ASSERT_TRUE(RunUntil([&panel] { return !panel.IsSelecting(); }));
  ASSERT_EQ(server.Requests<SelectGrowthEventCharaIdCmd>().size(), 1U);
  EXPECT_EQ(server.Requests<SelectGrowthEventCharaIdCmd>().front().chara_id, kHeroGroupMate);
  EXPECT_EQ(Partner(), kHeroGroupMate);
  EXPECT_FALSE(panel.GuiData()->charaSelect.baseObj->IsActive()) << "the choice gives way to the quests";
  EXPECT_TRUE(panel.GuiData()->chapterSelect.baseObj->IsActive());
  EXPECT_TRUE(panel.GuiData()->chapterSelect.Icon_Chara->GetNode().IsActive());
  EXPECT_EQ(quests, questsBefore + 1);
  EXPECT_TRUE(panel.GuiData()->chapterSelect.Btn_Change->GetNode().IsActive())
      << "without a period, her quest uncleared";
}

// The event's host is made once, behind her words and everything else of the choice's side.
TEST_F(CharaGrowPanelTest, TheHostStandsBehindHerWordsAndIsMadeOnce) {
  SelEventCharaGrowCtrl& panel = Build();
  panel.UpdateDecoration();
  RunFrames(3);
  const auto& gui = panel.GuiData()->charaSelect;
  // Held from the first update to compare with the reference after the second: a host made anew
  // would be a different object.
  const Ref<RenderTextureChara> host = gui.renderTextureChara;
  ASSERT_TRUE(host);
  EXPECT_EQ(host->GetNode().Parent(), Ref<Node>(gui.CharSerif));
  EXPECT_EQ(gui.CharSerif->Children().front(), Ref<Node>(host->GetNode())) << "behind her words";
  panel.UpdateDecoration();
  RunFrames(3);
  EXPECT_EQ(gui.renderTextureChara, host);
}

// An accepted choice comes first, so that there is a known partner for the refused one to leave in
// place.
TEST_F(CharaGrowPanelTest, AChangeThatTheServerRefusesKeepsThePartner) {
  SelEventCharaGrowCtrl& panel = Build();
  server.Answer<SelectGrowthEventCharaIdCmd>({.event_id = kEvent, .chara_id = kPartner});
  Tap(Card(panel, kPartner));
  ASSERT_TRUE(RunUntil([&panel] { return !panel.IsSelecting(); }));
  ASSERT_EQ(Partner(), kPartner);

  // A successful choice hides the grid, so it is shown again before the next card can be tapped.
  panel.GuiData()->charaSelect.baseObj->SetActive(true);
  RunFrames(3);
  server.Refuse<SelectGrowthEventCharaIdCmd>(ActionTypeMask::RETRY);
  Tap(Card(panel, kHeroGroupMate));
  // A fixed run of frames gives the refusal time to arrive; the test makes no claim about
  // IsSelecting afterwards.
  RunFrames(30);
  EXPECT_EQ(Partner(), kPartner);
}

}  // namespace
