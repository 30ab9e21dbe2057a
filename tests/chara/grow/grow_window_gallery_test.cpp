// Windows of the growth screen over the sample world's veteran: where a step's items come from, for one item with its
// quests and shops and for several side by side, the news of a trait that a step unlocked, and a friend's growth
// rewards, keep their frames on the screen and their texts in their boxes on a usual, a square and a wide screen. With
// QUORREL_PICTURES set to a folder, each is kept as a picture there.
#include "chara/grow/grow_flow.h"
#include "chara/grow/grow_item_windows.h"
#include "chara/grow/growth_reward_rules.h"
#include "chara/grow/window_growth_achievement_reward.h"
#include "chara/grow/window_tokusei_info.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/quest/data_manager_quest.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/window_look.h"
#include "ui/shell/canvas_manager.h"

namespace {

// The growth screen's part: the veteran's first friend on the first tab; it goes nowhere.
class StayingHost final : public GrowItemWindows::Host {
 public:
  int CurrentCharaId() const override { return DataManager::DmChara().GetUserCharaMap().begin()->first; }
  int SelectedTab() const override { return 0; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

// The frame of the growth screen as far as the trait news asks it: the flow's state and the guide's touch.
class ResultFrame final : public chara_grow::SelCharaGrowHost {
 public:
  int CurrentCharaId() const override { return charaId; }
  chara_grow::EffectStatus GetEffectStatus() const override { return status; }
  void SetEffectStatus(chara_grow::EffectStatus next) override { status = next; }
  void CharaGrowSetup(int /*charaId*/, bool /*resetTab*/) override {}
  void UpdateCharaParameter() override {}
  void RefreshTabFrame() override {}
  void DisableStrengthButtons() override {}
  void StartSequence(chara_grow::TabType /*tab*/, Routine /*sequence*/) override {}
  void StartEffect(RoutineHandle& /*slot*/, Routine /*effect*/) override {}
  Ref<RenderTextureChara> Figure() const override { return nullptr; }
  bool IsTutorialMode() const override { return false; }
  void SetTouchRect(bool /*value*/) override {}
  void OpenItemWindow(std::vector<ItemInput> /*itemList*/, bool /*isMulti*/, int /*index*/) override {}
  chara_grow::WindowTokuseiInfo& TraitWindow() override { return *window; }

  int charaId = 0;
  chara_grow::EffectStatus status{};
  chara_grow::WindowTokuseiInfo* window = nullptr;
};

using GrowWindowGallery = window_look::Gallery;

// A miracle's bud, which quests drop and a shop sells, and the sample's growth items beside it.
TEST_P(GrowWindowGallery, TheItemSourcesFitTheScreen) {
  const std::vector<ItemInput> needs = {{12001, 4}, {14004, 2}, {13001, 10}, {13002, 3}, {13011, 6}};
  // The veteran's progress, which marks the quests that she can play.
  DataManager::DmQuest().RequestGetUserQuestInfo();
  ASSERT_TRUE(Answered());
  StayingHost host;
  GrowItemWindows windows(host);
  windows.OpenItemWindow({needs.front()}, false, 0);
  CguiOpenWindowCtrl& single = *windows.Single().owCtrl;
  Look(single, "grow-item-sources");
  Close(single);

  windows.OpenItemWindow(needs, true, 0);
  CguiOpenWindowCtrl& many = *windows.Multiple().owCtrl;
  Look(many, "grow-items-sources");
  EXPECT_EQ(many.m_TitleText->Text(), "素材可獲得處");
  windows.OnClickWindowItemIcon(2);
  Look(many, "grow-items-sources-third");
  Close(many);
}

// The news of a trait and of a miracle trait that a step unlocked, for each of the veteran's friends who has both.
TEST_P(GrowWindowGallery, TheTraitNewsFitsTheScreen) {
  Node& root = chara_grow::MakeTabWindows(chara_grow::WindowTokuseiInfo::kWindows, CanvasManager::SystemPanel());
  chara_grow::WindowTokuseiInfo news(root.At("Window_TokuseiInfo"_path));
  news.HideUnused();
  ResultFrame frame;
  frame.window = &news;
  RoutineHost routines;
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaMap().begin()->second;
  for (const chara_grow::TraitNews kind : EnumValues<chara_grow::TraitNews>()) {
    const RoutineHandle told = routines.Start(news.Tell(&frame, kind, chara->staticData));
    Look(*news.owCtrl, fmt::format("grow-trait-news-{}", EnumName(kind)));
    Tap(news.owCtrl->m_WindowRectTransform->At("ButtonC"_path));
    ASSERT_TRUE(RunUntil([&] { return !told; }, 120)) << EnumName(kind);
  }
  root.Destroy();
}

// The growth achievements whose rewards wait, the receivable first, for the veteran's friend with the most of them.
TEST_P(GrowWindowGallery, TheGrowthRewardsFitTheScreen) {
  DataManager::DmChMission().RequestGetMissionList();
  ASSERT_TRUE(Answered());
  ResultFrame frame;
  int most = 0;
  for (const auto& [id, owned] : DataManager::DmChara().GetUserCharaMap()) {
    const int listed = Count(chara_grow::RewardRows(*DataManager::DmChMission().GetDynamicCharaMissionData(id)));
    if (listed > most) std::tie(frame.charaId, most) = std::pair(id, listed);
  }
  ASSERT_GT(most, 0) << "a friend of the veteran has rewards to receive";
  WindowGrowthAchievementReward rewards(frame);
  rewards.Open();
  CguiOpenWindowCtrl& window = *rewards.Window().owCtrl;
  Look(window, "grow-rewards");
  EXPECT_FALSE(rewards.Window().CautionText->GetNode().IsActive()) << "the list is not empty";
  Close(window);
}

INSTANTIATE_TEST_SUITE_P(Screens, GrowWindowGallery, testing::ValuesIn(window_look::kScreens), window_look::ScreenName);

}  // namespace
