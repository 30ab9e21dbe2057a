// The master-skill growth screen over the sample world's veteran, fed by taps against the real sandbox. With
// QUORREL_PICTURES set to a folder, each case is kept as a picture there.
#include "chara/edit/master_skill/master_skill_screen.h"

#include <cstdlib>

#include "chara/edit/master_skill/sel_master_skill_ctrl.h"
#include "chara/edit/scene_chara_edit.h"
#include "core/scene/scene_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/master_skill/data_manager_master_skill.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/icon_test.h"

namespace {

constexpr int kFirstSkill = 80001;
constexpr int kNote = 17001;
constexpr int kNoteCoins = 500;
constexpr int kRetry = 1;

class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

class MasterSkillScreenTest : public IconTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    screen_.Init(*panel, host_);
    screen_.Enter({});
    ctrl_ = &screen_.Ctrl();
    RunFrames(30);
  }
  void TearDown() override { screen_.Destroy(); }

  SelMasterSkillCtrl& Ctrl() const { return *ctrl_; }
  SelMasterSkillCtrl::MasterSkillGui::RightObj& Right() const { return Ctrl().guiData->Right; }
  Node& Stepper() const { return Right().Exchange->GetNode(); }
  static const std::string& Text(const Ref<CguiTextCtrl>& text) { return text->GetNode().Require<ui::Label>().Text(); }
  static int SkillLevel(int id) { return DataManager::DmChara().GetUserMasterSkillData(id)->dynamicData.level; }

  Node& OpenedWindow() {
    CguiOpenWindowCtrl& window = *Ctrl().masterSkillGrowWindow->owCtrl;
    EXPECT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 60));
    return *window.m_WindowRectTransform;
  }
  void Plan(int count) {
    for (int i = 0; i < count; ++i) Tap(Stepper().At("Btn_Plus"_path));
  }
  // Until the gauge has settled, noting each level that the panel showed on the way.
  // With a name, the frame after the second level shown is kept as a picture.
  std::vector<std::string> Grow(const std::string& picture = "") {
    std::vector<std::string> levels;
    bool kept = false;
    EXPECT_TRUE(RunUntil(
        [&] {
          if (levels.empty() || levels.back() != Text(Right().LevelNumAfter))
            levels.push_back(Text(Right().LevelNumAfter));
          if (!picture.empty() && !kept && levels.size() >= 2) {
            kept = true;
            Keep(picture);
          }
          return !Ctrl().IsGrowing();
        },
        600));
    return levels;
  }
  void Keep(const std::string& name) {
    if (!pictures_) return;
    RunFrames(1);
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

  NoHost host_;
  MasterSkillScreen screen_;
  // The screen's, or the character scene's.
  SelMasterSkillCtrl* ctrl_ = nullptr;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(MasterSkillScreenTest, TheListShowsEveryOwnedSkillByIdWithTheFirstChosen) {
  Keep("master-skill");
  std::vector<int> ids;
  for (const auto& skill : Ctrl().MasterSkillPackDataList) ids.push_back(skill->id);
  EXPECT_THAT(ids, testing::IsSupersetOf({80001, 80002, 80003, 80004}));
  EXPECT_TRUE(std::ranges::is_sorted(ids));
  EXPECT_EQ(Ctrl().FocusIndex(), 0);
  EXPECT_EQ(Text(Right().SkillName), DataManager::DmChara().GetMasterSkillStaticData(kFirstSkill)->skillName);
  // Nothing planned: no cost, no way to confirm, and the minus stays at 0.
  EXPECT_EQ(Text(Right().UseCoinText), "-");
  EXPECT_FALSE(Right().ExecuteButton->ActEnable());
  Tap(Stepper().At("Btn_Minus"_path));
  EXPECT_EQ(Right().Exchange->GetCount(), 0);

  Tap(Ctrl().ScrollButtonList.at(1).BaseButton->GetNode());
  EXPECT_EQ(Ctrl().FocusIndex(), 1);
  EXPECT_FALSE(Ctrl().ScrollButtonList.at(0).CurrentFrame->IsActive());
  EXPECT_TRUE(Ctrl().ScrollButtonList.at(1).CurrentFrame->IsActive());
}

TEST_F(MasterSkillScreenTest, AFeedAcrossLevelsChargesOnceAndTheGaugeClimbsThroughEachLevel) {
  const int notes = Owned(kNote);
  const int coins = Owned(ItemDef::ITEM_ID_T_COIN);
  ASSERT_EQ(SkillLevel(kFirstSkill), 1);
  // 1000 experience: level 3 of the table 200 × (level − 1)², a fifth of the way to level 4.
  Plan(10);
  EXPECT_EQ(Text(Right().UseCoinText), FormatNumber(10 * kNoteCoins, "#,0"));
  EXPECT_THAT(Text(Right().LevelNumAfter), testing::HasSubstr("<color=#FF7B16FF>3</color>"));
  EXPECT_TRUE(Right().LevelNumBefore->GetNode().IsActive());
  EXPECT_TRUE(Right().ExpGageUp->GetNode().IsActive());
  Keep("master-skill-planned");

  Tap(Right().ExecuteButton->GetNode());
  Node& window = OpenedWindow();
  Keep("master-skill-confirm");
  EXPECT_EQ(TextAt(window, "ItemInfo/Num_AfterTxt"), FormatNumber(notes - 10, "#,0"));
  EXPECT_EQ(TextAt(window, "UseCoin/Num_AfterTxt"), FormatNumber(coins - 10 * kNoteCoins, "#,0"));
  Tap(window.At("ButtonR"_path));
  const std::vector<std::string> shown = Grow("master-skill-levelup");
  RunFrames(30);
  Keep("master-skill-grown");

  EXPECT_EQ(SkillLevel(kFirstSkill), 3);
  EXPECT_EQ(Owned(kNote), notes - 10);
  EXPECT_EQ(Owned(ItemDef::ITEM_ID_T_COIN), coins - 10 * kNoteCoins);
  // The panel showed each level on the way.
  EXPECT_THAT(shown, testing::IsSupersetOf({"2/5", "3/5"}));
  EXPECT_EQ(shown.back(), "3/5");
  EXPECT_FLOAT_EQ(Right().ExpGageNow->Fill(), 200.0F / 1000.0F);
  EXPECT_EQ(Right().Exchange->GetCount(), 0);
  EXPECT_EQ(Text(Right().ExpNextNum), "離下個Lv還有800");
}

TEST_F(MasterSkillScreenTest, CancellingTheConfirmationSendsNothing) {
  Plan(2);
  Tap(Right().ExecuteButton->GetNode());
  Tap(OpenedWindow().At("ButtonL"_path));
  RunFrames(30);
  EXPECT_TRUE(Ctrl().masterSkillGrowWindow->owCtrl->FinishedClose());
  EXPECT_FALSE(Ctrl().IsGrowing());
  EXPECT_EQ(SkillLevel(kFirstSkill), 1);
  EXPECT_EQ(Right().Exchange->GetCount(), 2);
}

TEST_F(MasterSkillScreenTest, ALostAnswerRetriedChargesOnce) {
  const int notes = Owned(kNote);
  const int coins = Owned(ItemDef::ITEM_ID_T_COIN);
  Plan(3);
  Tap(Right().ExecuteButton->GetNode());
  Node& window = OpenedWindow();
  sandbox->Fault("MasterSkillGrow drop");
  Tap(window.At("ButtonR"_path));
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(kRetry);
  Grow();
  EXPECT_EQ(SkillLevel(kFirstSkill), 2);
  EXPECT_EQ(Owned(kNote), notes - 3);
  EXPECT_EQ(Owned(ItemDef::ITEM_ID_T_COIN), coins - 3 * kNoteCoins);

  // A further feed's answer carries what the server holds: the lost answer's feed was charged there once too.
  Plan(1);
  Tap(Right().ExecuteButton->GetNode());
  Tap(OpenedWindow().At("ButtonR"_path));
  Grow();
  EXPECT_EQ(Owned(kNote), notes - 4);
  EXPECT_EQ(Owned(ItemDef::ITEM_ID_T_COIN), coins - 4 * kNoteCoins);
}

// The screen as the game shows it: in the character scene, entered through the scene manager with the game's own
// shells.
class MasterSkillSceneTest : public MasterSkillScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    UseTheGamesShells();
    auto args = MakeShared<SceneCharaEditArgs>();
    args->requestMode = CharaEditMode::MASTER_SKILL_GROW;
    SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit, args);
    ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneCharaEdit); }));
    RunFrames(30);
    ASSERT_TRUE(Scene().CurrentMode() == CharaEditMode::MASTER_SKILL_GROW);
    for (const Ref<SelMasterSkillCtrl>& ctrl : panel->Root().GetAllInChildren<SelMasterSkillCtrl>()) {
      if (ctrl->GetNode().IsActiveInHierarchy()) ctrl_ = ctrl.Get();
    }
    ASSERT_TRUE(ctrl_);
  }
  void TearDown() override {}
  static SceneCharaEdit& Scene() { return dynamic_cast<SceneCharaEdit&>(*SceneManager::Instance()->CurrentScene()); }
};

// The refusal's window enters the character scene anew, at its top menu: the feed is gone, the skill stays at its
// level and the notes and coins are kept.
TEST_F(MasterSkillSceneTest, ARefusedFeedSettlesOnTheUnchangedLevel) {
  const int notes = Owned(kNote);
  const int coins = Owned(ItemDef::ITEM_ID_T_COIN);
  Plan(4);
  Tap(Right().ExecuteButton->GetNode());
  Node& window = OpenedWindow();
  sandbox->Fault("MasterSkillGrow error 4");
  Tap(window.At("ButtonR"_path));
  ASSERT_TRUE(RunUntil(ServerErrorShown));
  const std::vector<Ref<Node>> buttons = ServerErrorButtons();
  ASSERT_EQ(buttons.size(), 1U);
  Tap(*buttons.front());
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneCharaEdit); }));
  RunFrames(30);
  EXPECT_EQ(Scene().CurrentMode(), CharaEditMode::TOP);
  EXPECT_EQ(SkillLevel(kFirstSkill), 1);
  EXPECT_EQ(Owned(kNote), notes);
  EXPECT_EQ(Owned(ItemDef::ITEM_ID_T_COIN), coins);
}

TEST_F(MasterSkillScreenTest, ASkillAtTheTopShowsTheMaxPanel) {
  // 32 notes take the first skill from nothing to its top level.
  Plan(40);
  EXPECT_EQ(Right().Exchange->GetCount(), 32);
  Tap(Right().ExecuteButton->GetNode());
  Tap(OpenedWindow().At("ButtonR"_path));
  Grow();
  EXPECT_EQ(SkillLevel(kFirstSkill), 5);
  EXPECT_TRUE(Right().InfoMax->IsActive());
  EXPECT_FALSE(Right().ExpInfo->IsActive());
  EXPECT_FALSE(Right().Exchange->GetNode().IsActive());
  EXPECT_FLOAT_EQ(Right().ExpGageNow->Fill(), 1);
  Keep("master-skill-top");
}

}  // namespace
