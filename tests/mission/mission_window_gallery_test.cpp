// The prize of the special daily mission and the message after it, over the sample world's veteran, keep their frames
// on the screen and their texts in their boxes on a usual, a square and a wide screen. With QUORREL_PICTURES set to a
// folder, each is kept as a picture there.
#include "engine/scene/engine_path.h"
#include "mission/list/mission_special_window.h"
#include "tests/support/ui/window_look.h"

namespace {

using MissionWindowGallery = window_look::Gallery;

TEST_P(MissionWindowGallery, TheSpecialMissionsPrizeFitsTheScreen) {
  // A handful of the sample's acorns, as a lucky bag draws them.
  constexpr int kAcorns = 14001;
  GuiMissionSpecialWindow window;
  RoutineHost routines;
  const RoutineHandle shown = routines.Start(window.StartSpecialMissionResult(ItemData(kAcorns, 5)));
  const Ref<Node> prize = CanvasManager::OverlayWindowPanel().FindDescendant("AEImage_RandomItemGet"_path);
  ASSERT_TRUE(prize);
  // Until the prize has come and waits for a tap.
  RunFrames(90);
  Look(*prize, "special-mission-prize");
  Tap(prize->At("TouchPanel"_path));
  CguiOpenWindowCtrl& told = CanvasManager::HdlOpenWindowBasic();
  Look(told, "special-mission-told");
  EXPECT_EQ(told.m_MassageText->Text(), "已獲得「特別每日任務」的獎勵");
  Tap(told.m_WindowRectTransform->At("ButtonC"_path));
  EXPECT_TRUE(RunUntil([&] { return !shown; }, 120));
}

INSTANTIATE_TEST_SUITE_P(Screens, MissionWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
