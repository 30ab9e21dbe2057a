// The mission banner lies above the shared windows, so it must keep clear of their titles on every shape of screen.
#include "data/mission/user_mission_one.h"
#include "engine/platform/screen.h"
#include "tests/support/ui/icon_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/cmn_item_window_ctrl.h"
#include "ui/item_windows/get_multi_item_window_ctrl.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

constexpr int kAcorn = 14001;

class MissionBanner : public IconTest, public testing::WithParamInterface<Vec2Int> {
 protected:
  void SetUp() override {
    platform::Screen::Current().SetNativeSize(GetParam());
    IconTest::SetUp();
  }

  // Once the window is open, a notice of the longest kind slides in over it.
  void ExpectTitleShows(CguiOpenWindowCtrl& window, std::string_view name) {
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 60)) << name;
    UserMissionOne mission;
    mission.missionId = ++lastMissionId_;
    mission.missionContents = "全體朋友的能力值合計達到80000";
    mission.numerator = 11529;
    mission.denominator = 80000;
    CanvasManager::HdlMissionProgressCtrl().PushProgress(Share(mission));
    const Node& banner = CanvasManager::HdlMissionProgressCtrl().GetNode().Child(0).At("MissionInfo");
    ASSERT_TRUE(RunUntil([&] { return banner.IsActiveInHierarchy(); }, 60)) << name;
    RunFrames(20);

    const Rect covered = ui::ScreenRect(banner);
    const Node& title = window.m_TitleText->GetNode();
    // The box of a line stands out of its letters by the leading, half above and half below.
    const float scale = ui::ScreenRect(title).height / title.GetRect().Size().y;
    const float leading = (ui::kLineHeight - 1) * window.m_TitleText->GetLabel().Layout().fontSize * scale / 2;
    int letters = 0;
    for (const ui::VisibleGraphic& shown : ui::VisibleLabels()) {
      if (&shown.graphic->GetNode() != &title) continue;
      ++letters;
      const Rect ink = {shown.rect.x, shown.rect.y + leading, shown.rect.width, shown.rect.height - 2 * leading};
      EXPECT_FALSE(covered.Overlaps(ink)) << fmt::format(
          "the banner, up to {} from the bottom, covers the title of {} from {}", covered.y, name, ink.y + ink.height);
    }
    EXPECT_EQ(letters, 1) << name;
    window.ForceClose();
    ASSERT_TRUE(RunUntil([&] { return window.FinishedClose(); }, 60)) << name;
  }

 private:
  int lastMissionId_ = 0;
};

TEST_P(MissionBanner, LeavesTheTitlesOfTheTallestWindowsFree) {
  GetMultiItemWindowCtrl& many = CanvasManager::HdlGetItemSetWindowCtrl();
  many.Setup({{kAcorn, 2}},
             {.titleText = "確認", .messageText = "已獲得任務「新手」\n的獎勵", .innerTitleText = "獲得的物品"});
  many.Open();
  ExpectTitleShows(many.Window(), "the rewards");

  CanvasManager::HdlCmnItemWindowCtrl().OpenBuyInfoWindow(DataManager::DmItem().GetUserItemData(kAcorn));
  ExpectTitleShows(CanvasManager::HdlSellItemInfoWindowCtrl(), "the sale");

  CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
  feed.Open(CmnFeedPageWindowCtrl::Type::SHOP_ESCORT, "說明", {Item(2001)->GetIconName()}, nullptr);
  ExpectTitleShows(feed.Window(), "the pages");
}

INSTANTIATE_TEST_SUITE_P(Screens, MissionBanner,
                         testing::Values(Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(1680, 720)));

}  // namespace
