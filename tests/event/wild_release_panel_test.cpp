/*
 * Checks the wild-release event's panel: when it builds its block, when it opens the help, and how
 * it refills the block for another event. The fixture supplies two events that differ in friends
 * and coins, so the counts of shown icons and coins tell which event fills the block. Build only
 * starts the panel, and each hand-over raises `shown`, for which the tests wait by running frames.
 * The stored help record outlives a panel, so the number of NewFlgUpdateCmd requests shows whether
 * the help was opened again. A last test needs no fixture and checks the fixed help pages by kind.
 */
#include "core/scene/scene_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "event/common/event_panel_parts.h"
#include "event/wild_release/sel_event_wild_release_ctrl.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"

namespace {

using ORVFW::Mst::MstEventData;
using ORVFW::Mst::MstEventGrowthData;

// Two wild-release events of chapter 23: event 8 with two friends and one coin, event 9 with three friends and two.
class WildReleasePanelTest : public PanelWorld<ShellTest> {
 protected:
  WildReleasePanelTest() {
    const auto event = [](int id, int preset, int coin2) {
      return MstEventData{.eventId = id,
                          .eventCategory = ToInt(EventCategory::WildRelease),
                          .eventChapterId = 23,
                          .eventCoinId = 30101,
                          .eventCoinId2 = coin2,
                          .startDatetime = TimeInDays(-1),
                          .endDatetime = TimeInDays(20),
                          .growthPresetId = preset};
    };
    AddRows<MstEventData>({event(8, 1, 0), event(9, 2, 30102)});
    // The first number of each row is the preset: preset 1 has two rows and preset 2 has three,
    // which gives event 8 two icons and event 9 three. A second coin id of 0 leaves event 8 with
    // one coin.
    AddRows<MstEventGrowthData>({{1, 1, 0}, {1, 4, 0}, {2, 1, 0}, {2, 4, 0}, {2, 7, 0}});
    BuildTables();
  }

  // It returns without waiting for the hand-over, so that a test can see the panel before its
  // block exists. GuiData is empty until then, and the counting helpers below must not be called.
  SelEventWildReleaseCtrl& Build(int eventId) {
    auto& panel = Node::CreatePanel("SelEventWildRelease", hub).Add<SelEventWildReleaseCtrl>();
    panel.Init({.reqNextSequenceCB = Unowned([this] { ++shown; }), .chapterObject = left},
               {.eventData = DataManager::DmEvent().GetEventData(eventId)});
    return panel;
  }
  static int ShownIcons(const SelEventWildReleaseCtrl& panel) {
    int shown = 0;
    for (const auto& icon : panel.GuiData()->questSelect.Icon_Chara_List) shown += icon->GetNode().Parent()->IsActive();
    return shown;
  }
  static int ShownCoins(const SelEventWildReleaseCtrl& panel) {
    int shown = 0;
    // A coin counts only when everything above it is active too, whereas ShownIcons asks for the
    // icon's parent alone and would count icons in a hidden block.
    for (const auto& coin : panel.GuiData()->questSelect.itemOwnBases) shown += coin.baseObj->IsActiveInHierarchy();
    return shown;
  }
  static bool HelpOpen() { return CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().IsActiveInHierarchy(); }

  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  Node& left = Node::CreatePanel("Left", hub);
  int shown = 0;
};

TEST_F(WildReleasePanelTest, TheFirstOpeningBuildsAFrameLaterOpensTheHelpOnceAndLaterOpeningsOnlyRefill) {
  server.Answer<NewFlgUpdateCmd>();
  SelEventWildReleaseCtrl& panel = Build(8);
  EXPECT_FALSE(panel.GuiData().has_value()) << "the build waits a frame";
  EXPECT_EQ(shown, 0);
  ASSERT_TRUE(RunUntil([this] { return shown == 1; }));
  ASSERT_TRUE(panel.GuiData().has_value());
  EXPECT_EQ(ShownIcons(panel), 2);
  EXPECT_TRUE(HelpOpen());
  ASSERT_TRUE(Answered());
  ASSERT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1U);
  // Only the help's bit is compared, so other bits of the phase may be set without failing the
  // test.
  EXPECT_EQ(DataManager::DmEvent().GetReleaseEffects(8).value().TutorialPhase & EventPanelParts::kHelpSeenBit,
            EventPanelParts::kHelpSeenBit);
  panel.UpdateDecoration();
  EXPECT_EQ(ShownCoins(panel), 1);

  // Another event of the kind: refilled at once, in the same block, with no help of its own.
  Node& block = *panel.GuiData()->questSelect.baseObj;
  // Dest hides the block but keeps it, so the Setup that follows can fill the same node and hand
  // over without a frame passing. The address compared below proves that it is the same one.
  panel.Dest();
  EXPECT_FALSE(block.IsActive());
  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(9)});
  EXPECT_EQ(shown, 2) << "a built block hands over in the same frame";
  EXPECT_EQ(&*panel.GuiData()->questSelect.baseObj, &block);
  EXPECT_TRUE(block.IsActive());
  EXPECT_EQ(ShownIcons(panel), 3);
  panel.UpdateDecoration();
  EXPECT_EQ(ShownCoins(panel), 2);
  // A help opened by mistake would send its record within these frames, and the count would rise
  // above 1.
  RunFrames(5);
  EXPECT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1U);
}

TEST_F(WildReleasePanelTest, AnEventWhoseHelpWasSeenOpensWithoutIt) {
  server.Answer<NewFlgUpdateCmd>();
  SelEventWildReleaseCtrl& first = Build(8);
  ASSERT_TRUE(RunUntil([this] { return shown == 1; }));
  ASSERT_TRUE(Answered());
  // The window does not close with the panel, so it is hidden by hand; otherwise HelpOpen would
  // still see the first panel's help at the end.
  CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().SetActive(false);
  first.GetNode().Destroy();
  RunFrames(1);

  // No answer is scripted for this build, because the record stored by the first one should keep
  // it from sending anything.
  SelEventWildReleaseCtrl& again = Build(8);
  ASSERT_TRUE(RunUntil([this] { return shown == 2; }));
  EXPECT_TRUE(again.GuiData().has_value());
  EXPECT_FALSE(HelpOpen());
  EXPECT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1U);
}

TEST(EventHelpPagesTest, EachKindWithFixedPagesNamesThemInOrder) {
  const EventPanelParts::HelpPages* pages = EventPanelParts::HelpPagesOf(EventPanel::Kind::kWildRelease);
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->count, 2);
  // Pages count from 1 and the number is written with two digits, so page 2 ends in "_02".
  EXPECT_EQ(EventPanelParts::HelpPagePath(*pages, 2),
            "Texture2D/Tutorial_Window/Event_Release/tutorial_releaseevent_02");
  EXPECT_EQ(EventPanelParts::HelpPagePath(*EventPanelParts::HelpPagesOf(EventPanel::Kind::kTower), 1),
            "Texture2D/Tutorial_Window/HardEvent/tutorial_hardevent_01");
  EXPECT_EQ(EventPanelParts::HelpPagesOf(EventPanel::Kind::kCharaGrow)->count, 3);
  // A kind without fixed pages gives null, so a caller has to check the pointer before it reads a
  // count or a path.
  EXPECT_EQ(EventPanelParts::HelpPagesOf(EventPanel::Kind::kCoop), nullptr) << "the co-op event names its own";
}

}  // namespace
