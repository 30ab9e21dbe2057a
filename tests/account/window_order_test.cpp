// The banners that slide in over the screens never cover a question: it is drawn above them where they meet. With
// QUORREL_PICTURES set to a folder, each meeting is kept as a picture there.
#include "data/mission/user_mission_one.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/icon_test.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/windows/advertise_banner_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

// Longer than any window or banner takes to come in.
constexpr int kSettle = 60;

class WindowOrder : public IconTest {
 protected:
  void SetUp() override {
    if (pictures_) gfx::Display::Get().SetTarget(platform::Screen::Current().Size());
    IconTest::SetUp();
  }

  // The topmost graphic that is drawn at the middle of the banner, or of where it meets the window's frame.
  static Ref<Node> DrawnOnTop(const Node& banner, const Node* frame = nullptr) {
    Rect where = ui::ScreenRect(banner);
    if (frame) {
      const Rect window = ui::ScreenRect(*frame);
      const Vec2 low = glm::max(window.Min(), where.Min());
      const Vec2 high = glm::min(window.Max(), where.Max());
      EXPECT_TRUE(low.x < high.x && low.y < high.y) << "the banner does not reach the window";
      where = Rect::Between(low, high);
    }
    Ref<Node> top;
    for (const ui::VisibleGraphic& shown : ui::VisibleGraphics()) {
      if (shown.rect.Contains(where.Center())) top = shown.graphic->GetNode();
    }
    return top;
  }

  void Keep(std::string_view name) {
    if (!pictures_) return;
    RunFrames();
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

 private:
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(WindowOrder, AQuestionOnTheTitleStandsAboveItsWelcomeBanner) {
  const DateTime now = TimeManager::Now();
  DataManager::DmServerMst().advertiseBannerDataList = {
      {1, 0, "Texture2D/AdvertiseBanner/advertise_welcome", "https://a.test/", now.AddDays(-1), now.AddDays(1)}};
  AdvertiseBannerCtrl& banners = CanvasManager::HdlAdevertiseBannerCtrl();
  banners.Init();
  banners.StartProgress();
  const Node& banner = banners.GetNode().Child(0).At("Banner"_path);
  ASSERT_TRUE(RunUntil([&] { return banner.IsActiveInHierarchy(); }, kSettle));
  RunFrames(kSettle);

  CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
  basic.Setup("結束確認", "確定要結束遊戲嗎？", PresetType::NO_YES, true);
  basic.Open();
  ASSERT_TRUE(RunUntil([&] { return basic.FinishedOpen(); }, kSettle));
  RunFrames(2);
  Keep("title-question");
  const Ref<Node> top = DrawnOnTop(banner, &*basic.m_WindowRectTransform);
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->IsWithin(basic.GetNode())) << top->Path();
}

TEST_F(WindowOrder, TheServersErrorStandsAboveTheMissionBanner) {
  UserMissionOne mission;
  mission.missionId = 1;
  mission.missionContents = "全體朋友的能力值合計達到80000";
  mission.numerator = 11529;
  mission.denominator = 80000;
  CanvasManager::HdlMissionProgressCtrl().PushProgress(Share(mission));
  const Node& banner = CanvasManager::HdlMissionProgressCtrl().GetNode().Child(0).At("MissionInfo"_path);
  ASSERT_TRUE(RunUntil([&] { return banner.IsActiveInHierarchy(); }, kSettle));

  CguiOpenWindowCtrl& error = CanvasManager::HdlOpenWindowServerError();
  error.Setup("錯誤", "與伺服器的連線中斷了。\n將返回標題畫面。\n\nCODE:60003", PresetType::OK, false);
  error.Open();
  ASSERT_TRUE(RunUntil([&] { return error.FinishedOpen(); }, kSettle));
  RunFrames(2);
  Keep("home-error");
  // The banner keeps to its row over the header, where the window's shade covers it.
  const Ref<Node> top = DrawnOnTop(banner);
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->IsWithin(error.GetNode())) << top->Path();
}

}  // namespace
