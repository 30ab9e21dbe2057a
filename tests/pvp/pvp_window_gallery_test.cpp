// The windows of the PvP room over the sample world's veteran, filled from the sandbox's answers as their screens fill
// them, keep their frames on the screen and their texts in their boxes on a usual, a square and a wide screen: the
// dojo's enemy of the day, its reward tiers, its weekday and season rankings and the own best scores, the ranking of
// the players' status totals, a PvP season's rewards and the defences of the days away, and the dojo's recovery of a
// spent play. With QUORREL_PICTURES set to a folder, each is kept as a
// picture there.
#include <map>
#include <ranges>

#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/training/data_manager_training.h"
#include "engine/base/scope_guard.h"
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
  // As the dojo runs it while it is shown.
  const RoutineHandle watch = routines.Start(windows.HideWhenClosed());
  const ScopeGuard stop([&watch] { watch.Stop(); });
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

// The confirmation's slots are the party editor's: each member's photos show their kinds with her pocket's level, an
// empty or invalid pocket its blank marker and no level, and the slots beyond the party stay empty; the battle screens'
// attribute circles light for the members' attributes.
TEST_P(PvpWindowGallery, TheOpponentsPhotosShowTheirKindsAndTheirPocketsLevels) {
  const Shared<PvpPackData> pack = Season();
  ASSERT_TRUE(pack);
  ASSERT_FALSE(pack->dynamicData->enemyInfoList.empty());
  PvpDynamicData::EnemyInfo enemy = *pack->dynamicData->enemyInfoList.front();
  std::map<PhotoDef::Type, Shared<PhotoPackData>> photos;
  for (const auto& [id, photo] : DataManager::DmPhoto().GetUserPhotoMap()) {
    if (!photo->IsInvalid() && photo->staticData) photos.try_emplace(photo->staticData->baseData.type, photo);
  }
  ASSERT_TRUE(photos.contains(PhotoDef::Type::PARAMETER) && photos.contains(PhotoDef::Type::ABILITY));
  DeckInfo& deck = enemy.deckInfo;
  ASSERT_GE(Count(deck.deckData), 2);
  deck.deckData.resize(2);
  deck.equipPhotoList = {
      {photos.at(PhotoDef::Type::PARAMETER), nullptr, PhotoPackData::MakeInvalid(), photos.at(PhotoDef::Type::ABILITY)},
      {}};
  Node& root = Resources::Instantiate(pvp::kDeckWindowTemplate, CanvasManager::SystemMiddleArea());
  pvp::GUIEnemyWindow confirmation(root.At("Window"_path));
  confirmation.Fill(enemy, *pack, {}, pvp::DisAdvantageType::None);
  const pvp::PvpDeckWindowView view(root.At("Window"_path));
  ASSERT_EQ(Count(view.members), 5);
  const auto shows = [](const CharaDeckGUI::PhotoKindView& pocket, int sprite) {
    return pocket.kind->GetNode().Require<ui::Image>().GetSprite() == pocket.kind->GetSpriteById(sprite);
  };
  const std::vector<CharaDynamicData::PPParam>& steps = deck.deckData.at(0)->dynamicData->PhotoPocket();
  const std::vector<CharaDeckGUI::PhotoKindView>& first = view.members.at(0).photoKinds;
  ASSERT_GE(Count(first), 4);
  ASSERT_GE(Count(steps), 4);
  struct Pocket {
    int sprite;
    bool blank;
    std::string level;
  };
  const std::vector<Pocket> expected{{2, false, std::to_string(steps.at(0).Step)},
                                     {-1, true, ""},
                                     {-1, true, ""},
                                     {1, false, std::to_string(steps.at(3).Step)}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(shows(first.at(k), expected.at(k).sprite)) << k;
    EXPECT_EQ(first.at(k).status->GetNode().IsActive(), expected.at(k).blank) << k;
    EXPECT_EQ(first.at(k).level->Text(), expected.at(k).level) << k;
  }
  // The two members' attributes light their circles, and only those.
  pvp::AttributeCounts attributes{};
  for (const Shared<CharaPackData>& chara : deck.deckData) {
    pvp::CountAttribute(attributes, chara->staticData->baseData.attribute);
  }
  ASSERT_EQ(Count(view.enemyInfoList), 6);
  for (int i = 0; i < 6; ++i) {
    const EnemyAttributeInfo& circle = view.enemyInfoList.at(i);
    EXPECT_EQ(circle.Attr_Circle->IsEnabled(), attributes.at(i) > 0) << i;
    EXPECT_EQ(circle.Attr_Icon->GetColor(),
              circle.Attr_ColorCtrl->GetGameObjectById(attributes.at(i) > 0 ? "ACTIVE" : "NORMAL"))
        << i;
  }
  EXPECT_FALSE(view.members.at(0).PhotoIconView->IsActive());
  EXPECT_TRUE(view.members.at(0).PhotoIconKind->IsActive());
  for (int slot = 1; slot < 5; ++slot) {
    for (const CharaDeckGUI::PhotoKindView& pocket : view.members.at(slot).photoKinds | std::views::take(4)) {
      EXPECT_TRUE(shows(pocket, -1)) << slot;
      EXPECT_TRUE(pocket.status->GetNode().IsActive()) << slot;
      EXPECT_EQ(pocket.level->Text(), "") << slot;
    }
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
