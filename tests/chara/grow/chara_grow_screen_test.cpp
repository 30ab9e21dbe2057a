// The friend growth screen over the sample world's veteran: the list, the main view of one friend and its total.
// With QUORREL_PICTURES set to a folder, each case is kept as a picture there.
#include "chara/grow/chara_grow_screen.h"

#include <cstdlib>

#include "chara/grow/sel_chara_grow_ctrl.h"
#include "chara/grow/sel_chara_grow_level.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/render/display.h"
#include "tests/support/ui/icon_test.h"

namespace {

constexpr int kKaede = 1;
constexpr int kRedFirstPanel = 1001;
constexpr int kAppleDango = 13011;  // 600 experience for a red friend, 160 coins.

class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

class CharaGrowScreenTest : public IconTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    screen_.Init(*panel, host_);
  }
  void TearDown() override { screen_.Disable(); }

  void EnterOn(int charaId) {
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growCharaId = charaId;
    screen_.Enter({.args = args, .atOnce = true});
    RunFrames(40);
  }
  SelCharaGrowCtrl& Ctrl() const { return screen_.Ctrl(); }
  const SelCharaGrowCtrl::CharaGrowMain& Main() const { return Ctrl().GuiData()->charaGrowMain; }
  static const std::string& Text(const Ref<CguiTextCtrl>& text) { return text->GetNode().Require<ui::Label>().Text(); }
  void Keep(const std::string& name) {
    if (!pictures_) return;
    RunFrames(1);
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

  NoHost host_;
  CharaGrowScreen screen_;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(CharaGrowScreenTest, TheListShowsEveryOwnedFriendAndBackLeavesTheScreen) {
  screen_.Enter({});
  RunFrames(30);
  Keep("chara-grow-list");
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Top);
  EXPECT_EQ(Count(Ctrl().DispCharaPackList()), Count(DataManager::DmChara().GetUserCharaMap()));
  bool left = false;
  screen_.OnClickMenuReturn({&root, [&left] { left = true; }});
  RunFrames(30);
  EXPECT_TRUE(left);
}

TEST_F(CharaGrowScreenTest, TheTotalIsHerOwnParametersPlusWhatTheBoardAddsToHerAttribute) {
  EnterOn(kKaede);
  Keep("chara-grow-main");
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Main);
  EXPECT_EQ(Text(Main().statusInfo.Num_Status), "9395");
  EXPECT_EQ(Text(Main().statusInfo.Num_Lv), "Lv.40/50");
  // 體力 +40 weighs 32.
  DataManager::DmPelkaBoard().UpdateUserDataByServer({kRedFirstPanel});
  Ctrl().CharaGrowSetup(kKaede, false);
  EXPECT_EQ(Text(Main().statusInfo.Num_Status), "9427");
  // Back in the main view goes to the list and uses the press up.
  EXPECT_TRUE(Ctrl().OnClickMenuReturn(nullptr));
  RunFrames(30);
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Top);
}

TEST_F(CharaGrowScreenTest, DuringTheGuideOnlyThePointedTabOpens) {
  screen_.SetTutorial(true);
  EnterOn(kKaede);
  EXPECT_FALSE(Ctrl().OnSelectTab(1));
  Ctrl().GetTabRectTransform(SelCharaGrowCtrl::TabType::WildRelease);
  EXPECT_TRUE(Ctrl().OnSelectTab(1));
  EXPECT_TRUE(Ctrl().TouchRect());
  EXPECT_FALSE(Ctrl().TouchRect());
}

TEST_F(CharaGrowScreenTest, TwoDangoAtTheStartOfLevelFortyPreviewLevelFortyOneForThreeHundredAndTwentyCoins) {
  const Shared<CharaPackData> kaede = DataManager::DmChara().GetUserCharaData(kKaede);
  kaede->dynamicData->exp = 0;
  EnterOn(kKaede);
  auto& level = dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  level.OnTouchLvUpIcon(kAppleDango);
  level.OnTouchLvUpIcon(kAppleDango);
  RunFrames(2);
  Keep("chara-grow-level-chosen");
  EXPECT_EQ(level.SelectLvUpItemIdList().size(), 2U);
  EXPECT_EQ(Text(level.Tab().Num_Lv_R), "<color=#FF7B16FF>41</color>/50");
  EXPECT_EQ(Text(level.Tab().Num_Lv_L), "40/50");
  EXPECT_EQ(Text(level.Tab().Num_Exp_Next), "距離下一Lv800");
  EXPECT_EQ(Text(Main().cmn.needGoldText), "320");
  EXPECT_TRUE(Main().cmn.ButtonR->ActEnable());
  // What level 41 adds at ★3.
  const PrjUtil::ParamPreset after = PrjUtil::CalcParamByChara(*kaede->dynamicData, 41, 3);
  const PrjUtil::ParamPreset before = PrjUtil::CalcParamByChara(*kaede->dynamicData, 40, 3);
  EXPECT_EQ(after.hp - before.hp, 75);
  EXPECT_EQ(after.atk - before.atk, 26);
  EXPECT_EQ(after.def - before.def, 16);
  // Clear all: nothing chosen, nothing to pay, nothing to confirm.
  Tap(Main().cmn.ButtonL->GetNode());
  EXPECT_TRUE(level.SelectLvUpItemIdList().empty());
  EXPECT_EQ(Text(Main().cmn.needGoldText), "-");
  EXPECT_FALSE(Main().cmn.ButtonR->ActEnable());
  EXPECT_FALSE(level.Tab().Num_Lv_L->GetNode().IsActive());
}

TEST_F(CharaGrowScreenTest, AConfirmedFeedIsSentAndPlayedAndTheViewShowsHerNewLevel) {
  EnterOn(kKaede);
  auto& level = dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  level.OnTouchLvUpIcon(kAppleDango);
  level.OnTouchLvUpIcon(kAppleDango);
  const int dango = Owned(kAppleDango);
  Tap(Main().cmn.ButtonR->GetNode());
  ASSERT_TRUE(RunUntil([&] { return level.LvUpWindow().owCtrl->FinishedOpen(); }, 60));
  Keep("chara-grow-level-confirm");
  EXPECT_EQ(Text(level.LvUpWindow().Num_CoinUse), "320");
  level.OnSelectLvUpWindowButtonCallback(1);
  ASSERT_TRUE(RunUntil([&] { return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::Execute; }, 120));
  ASSERT_TRUE(RunUntil([&] { return Ctrl().GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::None; }, 900));
  EXPECT_EQ(Owned(kAppleDango), dango - 2);
  const CharaDynamicData& dd = *DataManager::DmChara().GetUserCharaData(kKaede)->dynamicData;
  EXPECT_GT(dd.level, 40);
  EXPECT_EQ(Text(Main().statusInfo.Num_Lv), "Lv." + std::to_string(dd.level) + "/50");
  EXPECT_TRUE(level.SelectLvUpItemIdList().empty());
}

}  // namespace
