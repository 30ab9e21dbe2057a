// The dojo's windows over the sample world's veteran open at once, in the step that shows their panel, and so does
// the shared window of the day's enemy; the reward tiers' routine is over on the next frame while its window stays
// open, the rankings' once the panel has gone, and the panel goes once its windows have closed.
#include "core/scene/scene_manager.h"
#include "data/training/data_manager_training.h"
#include "engine/base/routine_host.h"
#include "engine/base/scope_guard.h"
#include "pvp/training/training_windows.h"
#include "tests/support/ui/icon_test.h"
#include "ui/training/training_enemy_info.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

class DojoWindowsTest : public IconTest {
 protected:
  Shared<TrainingPackData> Dojo() {
    DataManager::DmTraining().RequestGetTrainingInfo();
    if (!Answered()) return nullptr;
    return DataManager::DmTraining().GetTrainingPackData();
  }
  static CguiOpenWindowCtrl& Window(std::string_view name) {
    return SceneManager::Instance()
        ->GetBaseCanvas(SceneManager::CanvasType::SYSTEM)
        .FindDescendant(EnginePath(name))
        ->Require<CguiOpenWindowCtrl>();
  }
  void Close(CguiOpenWindowCtrl& window) {
    ASSERT_TRUE(RunUntil([&window] { return window.FinishedOpen(); }, 120));
    window.ForceClose();
    ASSERT_TRUE(RunUntil([&window] { return window.FinishedClose(); }, 120));
  }

  RoutineHost routines;
};

TEST_F(DojoWindowsTest, EachWindowOpensAtOnceAndThePanelGoesOnceItHasClosed) {
  const Shared<TrainingPackData> dojo = Dojo();
  ASSERT_TRUE(dojo && dojo->staticData && dojo->dynamicData);
  const int season = dojo->staticData->SeasonId();
  TrainingWindows windows;
  windows.SetupTabs(dojo->dynamicData->currentDayOfWeek);
  const RoutineHandle watch = routines.Start(windows.HideWhenClosed());
  const ScopeGuard stop([&watch] { watch.Stop(); });

  // The reward tiers need no answer: the window is opening as the routine starts, which is over on the next frame.
  const RoutineHandle tiers = routines.Start(windows.ItemDisp(dojo->staticData->rewardList));
  CguiOpenWindowCtrl& rewards = Window("Window_GetItem");
  EXPECT_TRUE(windows.IsShown());
  EXPECT_FALSE(rewards.FinishedClose()) << "the reward window opens at once";
  RunFrames(1);
  EXPECT_FALSE(tiers) << "the routine ends on the next frame";
  EXPECT_TRUE(windows.IsShown()) << "its window stays open";
  ASSERT_NO_FATAL_FAILURE(Close(rewards));
  EXPECT_TRUE(RunUntil([&windows] { return !windows.IsShown(); }, 5)) << "the panel goes with its window";

  // The enemy of the day, which the dojo and the party editor show.
  CguiOpenWindowCtrl& enemy = CanvasManager::HdlOpenWindowTrainingEnemyInfo();
  TrainingEnemyInfo::SetupInfo(ValueOr(dojo->staticData->dayOfWeekDataList, dojo->dynamicData->currentDayOfWeek).Get(),
                               nullptr);
  EXPECT_FALSE(enemy.FinishedClose()) << "the enemy's window opens at once";
  ASSERT_NO_FATAL_FAILURE(Close(enemy));

  // The rankings open in the step that has their answer and shows the panel, and end once the panel has gone.
  const struct {
    std::function<Routine()> routine;
    const char* window;
  } rankings[] = {{[&] { return windows.RankDisp(season); }, "Window_ScoreRank"},
                  {[&] { return windows.ScoreDisp(season); }, "Window_MyScore"},
                  {[&] { return windows.SeasonDisp(season); }, "Window_SeasonRank"}};
  for (const auto& [routine, name] : rankings) {
    const RoutineHandle shown = routines.Start(routine());
    ASSERT_TRUE(RunUntil([&windows] { return windows.IsShown(); }, 120)) << name;
    CguiOpenWindowCtrl& window = Window(name);
    EXPECT_FALSE(window.FinishedClose()) << name << " opens as its panel shows";
    ASSERT_NO_FATAL_FAILURE(Close(window)) << name;
    EXPECT_TRUE(RunUntil([&shown] { return !shown; }, 5)) << name << " ends once the panel has gone";
    EXPECT_FALSE(windows.IsShown()) << name;
  }
}

}  // namespace
