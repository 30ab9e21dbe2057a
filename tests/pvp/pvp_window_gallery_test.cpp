// The windows of the PvP room over the sample world's veteran, filled from the sandbox's answers as their screens fill
// them, keep their frames on the screen and their texts in their boxes on a usual, a square and a wide screen: the
// dojo's enemy of the day, its reward tiers, its weekday and season rankings and the own best scores, the ranking of
// the players' status totals, a PvP season's rewards and the defences of the days away, and the dojo's recovery of a
// spent play. With QUORREL_PICTURES set to a folder, each is kept as a
// picture there.
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/training/data_manager_training.h"
#include "engine/scene/engine_path.h"
#include "pvp/lobby/pvp_enemies.h"
#include "pvp/lobby/pvp_notices.h"
#include "pvp/lobby/pvp_reward_window.h"
#include "pvp/lobby/pvp_rules.h"
#include "pvp/lobby/pvp_views.h"
#include "pvp/ranking/pelka_status_ranking_window_ctrl.h"
#include "pvp/training/recovery_window.h"
#include "pvp/training/training_windows.h"
#include "tests/support/ui/window_look.h"
#include "ui/shell/scene_panel.h"
#include "ui/training/training_enemy_info.h"
#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"

namespace {

class PvpWindowGallery : public window_look::Gallery {
 protected:
  // The season of the dojo as the sandbox tells it.
  Shared<TrainingPackData> Dojo() {
    DataManager::DmTraining().RequestGetTrainingInfo();
    EXPECT_TRUE(Answered());
    return DataManager::DmTraining().GetTrainingPackData();
  }

  // The first PvP season as the sandbox tells it; settled, as on entering it from the lobby.
  Shared<PvpPackData> Season(bool settle = false) {
    constexpr int kSeason = 1;
    DataManager::DmPvp().RequestGetPvpInfo(settle, kSeason);
    EXPECT_TRUE(Answered());
    return DataManager::DmPvp().GetPvpPackDataBySeasonID(kSeason);
  }

  // Enough days for the sandbox to draw a few attacks on her party.
  static constexpr int kDaysAway = 3;
  static constexpr bool kSettle = true;

  RoutineHost routines;
};

// The enemy of each weekday that the season trains on.
TEST_P(PvpWindowGallery, TheDojosEnemyOfTheDayFitsTheScreen) {
  const Shared<TrainingPackData> dojo = Dojo();
  ASSERT_TRUE(dojo);
  ASSERT_FALSE(dojo->staticData->dayOfWeekDataList.empty());
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowTrainingEnemyInfo();
  for (const auto& [day, data] : dojo->staticData->dayOfWeekDataList) {
    TrainingEnemyInfo::SetupInfo(data.Get(), nullptr);
    Look(window, fmt::format("dojo-enemy-{}", EnumName(day)));
    EXPECT_EQ(window.m_TitleText->Text(), "敵人資訊");
    Close(window);
  }
}

TEST_P(PvpWindowGallery, TheDojosWindowsFitTheScreen) {
  const Shared<TrainingPackData> dojo = Dojo();
  ASSERT_TRUE(dojo);
  const int season = dojo->staticData->SeasonId();
  TrainingWindows windows;
  windows.SetupTabs(dojo->dynamicData->currentDayOfWeek);
  Node& system = SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::SYSTEM);
  const auto look = [&](Routine shown, std::string_view name) {
    routines.Start(std::move(shown));
    CguiOpenWindowCtrl* window = OpenUnder(system);
    ASSERT_TRUE(window) << name;
    Look(*window, name);
    Close(*window);
    ASSERT_TRUE(RunUntil([&] { return !windows.IsShown(); }, 120)) << name;
  };
  look(windows.ItemDisp(dojo->staticData->rewardList), "dojo-rewards");
  // The weekday ranking, and over it the party of its first player.
  routines.Start(windows.RankDisp(season));
  CguiOpenWindowCtrl* ranking = OpenUnder(system);
  ASSERT_TRUE(ranking);
  Look(*ranking, "dojo-weekday-ranking");
  const Ref<Node> party = window_look::ShownLabel(*ranking->m_WindowRectTransform, "隊伍");
  ASSERT_TRUE(party);
  Tap(*party);
  CguiOpenWindowCtrl* partyWindow = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Ref<CguiOpenWindowCtrl>& window : system.GetAllInChildren<CguiOpenWindowCtrl>()) {
          if (window.Get() != ranking && window->FinishedOpen()) partyWindow = window.Get();
        }
        return partyWindow != nullptr;
      },
      120));
  Look(*partyWindow, "dojo-ranked-party");
  Close(*partyWindow);
  Close(*ranking);
  ASSERT_TRUE(RunUntil([&] { return !windows.IsShown(); }, 120));
  look(windows.ScoreDisp(season), "dojo-best-scores");
  look(windows.SeasonDisp(season), "dojo-season-ranking");
}

TEST_P(PvpWindowGallery, TheStatusRankingFitsTheScreen) {
  ScenePanel panel(SceneManager::CanvasType::SYSTEM, PelkaStatusRankingWindowCtrl::GUI::kPlaces[0].templatePath);
  PelkaStatusRankingWindowCtrl& ranking = panel->Add<PelkaStatusRankingWindowCtrl>();
  ranking.Initialize();
  ranking.Open({});
  CguiOpenWindowCtrl* window = OpenUnder(*panel);
  ASSERT_TRUE(window);
  Look(*window, "status-ranking");
  Close(*window);
}

TEST_P(PvpWindowGallery, ASeasonsRewardsFitTheScreen) {
  const Shared<PvpPackData> pack = Season();
  ASSERT_TRUE(pack);
  Node& root = Resources::Instantiate(pvp::kRewardWindowTemplate, CanvasManager::SystemMiddleArea());
  pvp::GUIRewardWindow rewards(root.At("Window"_path));
  const Ref<CguiOpenWindowCtrl> window = rewards.Setup(pack, TimeManager::Now());
  window->Open();
  Look(*window, "pvp-rewards");
  const auto& tabs = window->m_WindowRectTransform->At<CguiTabGroupCtrl>("TabGroup"_path).Tabs();
  ASSERT_GE(tabs.size(), 2U);
  Tap(tabs.at(1)->GetNode());
  Look(*window, "pvp-rewards-defence");
  Close(*window);
  root.Destroy();
}

// The confirmation before a battle, for each opponent that the sandbox draws for the veteran.
TEST_P(PvpWindowGallery, TheOpponentsFitTheScreen) {
  const Shared<PvpPackData> pack = Season();
  ASSERT_TRUE(pack);
  const auto& opponents = pack->dynamicData->enemyInfoList;
  ASSERT_FALSE(opponents.empty());
  Node& root = Resources::Instantiate(pvp::kDeckWindowTemplate, CanvasManager::SystemMiddleArea());
  pvp::GUIEnemyWindow confirmation(root.At("Window"_path));
  for (int index = 0; index < Count(opponents); ++index) {
    confirmation.Fill(*opponents.at(index), *pack, {}, pvp::DisAdvantageType::None);
    CguiOpenWindowCtrl& window = *confirmation.Window();
    window.Setup("和此隊伍對戰", "", CguiOpenWindowCtrl::PresetType::CANCEL_OK, true);
    window.Open();
    Look(window, fmt::format("pvp-opponent-{}", index + 1));
    Close(window);
  }
  root.Destroy();
}

// The days that passed since her last look at the season, with the attacks the sandbox drew on each, as the lobby tells
// them on entering it (which settles the season).
TEST_P(PvpWindowGallery, TheDefencesOfThePassedDaysFitTheScreen) {
  ASSERT_TRUE(Season(kSettle));
  clock.Advance(TimeSpan::FromDays(kDaysAway));
  RunFrames();
  const Shared<PvpPackData> pack = Season(kSettle);
  ASSERT_TRUE(pack);
  const PvpDynamicData::SelectorEffect told = pack->dynamicData->GetSelectorEffect();
  ASSERT_TRUE(told.isHappenDefenseBonus);
  ASSERT_FALSE(told.defenseResultList.empty()) << "others attacked her party while she was away";
  Node& root = Resources::Instantiate(pvp::kDefenseWindowTemplate, CanvasManager::SystemMiddleArea());
  pvp::GUIDefenseResultWindow days(root.At("Window"_path));
  const Ref<CguiOpenWindowCtrl> window = days.Setup(told.defenseResultList);
  window->Open();
  Look(*window, "pvp-defences");
  EXPECT_EQ(window->m_TitleText->Text(), "防禦獎勵");
  Close(*window);
  root.Destroy();
}

// The dojo's recovery of a spent play, with its caution that counts down to the day's end.
TEST_P(PvpWindowGallery, TheDojosRecoveryFitsTheScreen) {
  const Shared<TrainingPackData> dojo = Dojo();
  ASSERT_TRUE(dojo);
  // As the dojo places it.
  Node& root = Resources::Instantiate(SelQuestCountRecoveryWindowCtrl::kTemplate);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, root);
  const SelQuestCountRecoveryWindowCtrl::Window window(root);
  training::ShowRecovery(window, *dojo);
  training::ShowRecoveryCaution(window, TimeManager::Now());
  window.owCtrl->Setup(std::nullopt, std::nullopt, CguiOpenWindowCtrl::PresetType::CANCEL_OK, true);
  window.owCtrl->Open();
  Look(*window.owCtrl, "dojo-recovery");
  Close(*window.owCtrl);
  root.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Screens, PvpWindowGallery, testing::ValuesIn(window_look::kScreens), window_look::ScreenName);

}  // namespace
