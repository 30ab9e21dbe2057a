// The battle HUD on its built-in templates: the holders and their one error, the refresh of DispGui frame by frame
// (what changes, and that a frame without change changes nothing), and the displays that the steps call.
#include "battle/view/hud/battle_hud.h"

#include <map>

#include <gmock/gmock.h>
#include <utf8.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/command/command_rules.h"
#include "battle/rules/state/training.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/hud/banner_labels.h"
#include "battle/view/hud/result_args_start.h"
#include "core/scene/scene_manager.h"
#include "core/screen/safe_area_scaler.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/quest/tactics.h"
#include "data/user/data_manager_user_info.h"
#include "engine/audio/mixer.h"
#include "engine/base/random.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/engine/audio/silent_sheet.h"
#include "tests/support/ui/shell_test.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class BattleHudTest : public ShellTest {
 protected:
  BattleHudTest() {
    state.battle = std::make_unique<Battle>(random, state.view);
    hud.emplace(state, setup, camera);
    hud->OnEnableScene();
    state.machine.Enter(STEP::CommandSelect);
    camera.cameraType = CameraType::Battle;
    audio::Mixer::Current().cuePlayed.Add(Unowned([this](const std::string& cue) { cues.push_back(cue); }));
  }

  GUI& gui() { return hud->guiData(); }
  // A text of the menu, by its place in the template.
  std::string MenuText(std::string_view path) { return hud->menuGui().root->At<CguiTextCtrl>(EnginePath(path)).Text(); }
  // Where the gauges put the damage numbers.
  Ref<Node> numDamage() { return GaugeHoldersView(*hud->frontPanel()).NumDamage; }
  Battle& b() { return state.b(); }
  // One frame of the scene's presentation: the refresh, then the widgets' own updates.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      hud->DispGui();
      RunFrames(1);
    }
  }
  std::vector<std::string> TakeCues() { return std::exchange(cues, {}); }

  Friends& Member(int number) {
    Friends& ply = b().NewChara<Friends>();
    ply.type = CharaDef::Type::FRIENDS;
    ply.number = number;
    ply.idx = number - 1;
    b().player.push_back(&ply);
    return ply;
  }

  SeededRandom random{3};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera camera{state};
  std::optional<BattleHud> hud;
  std::vector<std::string> cues;
};

std::string FailureOf(const std::function<void()>& bind) {
  try {
    bind();
  } catch (const Error& failure) {
    return failure.what();
  }
  return "";
}

TEST_F(BattleHudTest, TheHoldersBindTheirTemplatesWithTheGaugesBelowAndTheTacticsAbove) {
  EXPECT_EQ(gui().deck.Chara.size(), 5U);
  EXPECT_EQ(gui().deck.EffArtsOk.size(), 5U);
  EXPECT_EQ(gui().skillPopUps.StaySkill.size(), 5U);
  EXPECT_EQ(gui().skillPopUps.ScheduledSkillListAE.size(), 3U);
  EXPECT_EQ(gui().plasmShare.PlasmShareAE.size(), 5U);
  EXPECT_EQ(hud->menuGui().icnChara.size(), 5U);
  EXPECT_EQ(hud->infoGui().scrSkill.size(), 5U);
  EXPECT_EQ(hud->backGui().Chara.size(), 5U);
  Node& front = *hud->frontPanel();
  EXPECT_EQ(front.Child(0).Name(), "HpGage");
  EXPECT_EQ(front.Child(front.ChildCount() - 1).Name(), "AEImage_Tactics");
  // The waiting skills of the opponent start hidden within their shown group.
  EXPECT_TRUE(gui().skillPopUps.PvpStaySkillGroup->IsActive());
  EXPECT_FALSE(gui().skillPopUps.PvpStaySkill.front().ae->GetNode().IsActive());
  EXPECT_TRUE(gui().skillPopUps.EnemyScheduledSkill->IsActive());
}

TEST_F(BattleHudTest, TheDebugWindowWaitsEmptyAndHiddenUnderTheSystemWindows) {
  Node& debug = *hud->debugPanel();
  EXPECT_EQ(debug.Name(), "GUI_BattleDebug_Window");
  EXPECT_EQ(debug.Parent().Get(), &SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::SYSTEM));
  EXPECT_EQ(debug.SiblingIndex(), 0);
  EXPECT_FALSE(debug.IsActive());
  EXPECT_EQ(debug.ChildCount(), 0);
  EXPECT_FALSE(debug.Get<SafeAreaScaler>());
  // The battle's own windows wait above it, hidden too.
  EXPECT_GT(hud->menuPanel()->SiblingIndex(), 0);
  EXPECT_GT(hud->infoPanel()->SiblingIndex(), 0);
}

TEST_F(BattleHudTest, TheInformationWindowShowsEachValueOfTheStatusPageInItsBox) {
  InfoGUI& info = hud->infoGui();
  info.status.Show({.level = "30/40",
                    .levelFill = 0.5F,
                    .bond = "3/10",
                    .bondFill = 0.25F,
                    .bondEvent = "+1",
                    .eventShown = true,
                    .total = "9000",
                    .totalBoard = "+90",
                    .yasei = "8",
                    .hp = "100",
                    .hpBoard = "+10",
                    .hpEvent = "+11",
                    .atk = "200",
                    .atkBoard = "+20",
                    .atkEvent = "+22",
                    .def = "300",
                    .defBoard = "+30",
                    .defEvent = "+33",
                    .avoid = "4",
                    .avoidBoard = "+4",
                    .pelkano = "5"});
  Node& page = info.root->At("All/RightBase/Info_Status/Box01"_path);
  const std::pair<const char*, const char*> boxes[] = {{"Base_Lv/Gage_Lv/Num_Lv", "30/40"},
                                                       {"Base_Lv/Gage_HeartLv/Num_Lv", "3/10"},
                                                       {"Base_Lv/Gage_HeartLv/Num_EventEffect", "+1"},
                                                       {"Parameter/Info_Total/Num", "9000"},
                                                       {"Parameter/Info_Total/Num_BoardPlus", "+90"},
                                                       {"Parameter/Info_Yasei/Num", "8"},
                                                       {"Parameter/Info_HP/Num", "100"},
                                                       {"Parameter/Info_HP/Num_BoardPlus", "+10"},
                                                       {"Parameter/Info_HP/Num_EventEffect", "+11"},
                                                       {"Parameter/Info_Atack/Num", "200"},
                                                       {"Parameter/Info_Atack/Num_BoardPlus", "+20"},
                                                       {"Parameter/Info_Atack/Num_EventEffect", "+22"},
                                                       {"Parameter/Info_Guard/Num", "300"},
                                                       {"Parameter/Info_Guard/Num_BoardPlus", "+30"},
                                                       {"Parameter/Info_Guard/Num_EventEffect", "+33"},
                                                       {"Parameter/Info_ArtsLv/Num", "4"},
                                                       {"Parameter/Info_ArtsLv/Num_BoardPlus", "+4"},
                                                       {"Parameter/Info_Pelkano/Num", "5"}};
  for (const auto& [path, text] : boxes) EXPECT_EQ(page.At<CguiTextCtrl>(EnginePath(path)).Text(), text) << path;
  EXPECT_FLOAT_EQ(page.At<ui::Image>("Base_Lv/Gage_Lv/Img_Gage"_path).Fill(), 0.5F);
  EXPECT_FLOAT_EQ(page.At<ui::Image>("Base_Lv/Gage_HeartLv/Img_HeartGage"_path).Fill(), 0.25F);
  EXPECT_TRUE(page.At("Info_EventEffect"_path).IsActive());
  info.status.Show({});
  EXPECT_FALSE(page.At("Info_EventEffect"_path).IsActive());
}

TEST_F(BattleHudTest, AHolderNamesEveryPathThatItsTemplateLacksInOneError) {
  Node& front = Resources::Instantiate("SceneBattle/GUI/Prefab/GUI_BattleFront");
  front.At("TimeAll/Num_Turn"_path).DestroyNow();
  // A missing banner is one fault, not one for each of its texts; a missing list is one too.
  front.At("AEImage_Chain_Front"_path).DestroyNow();
  front.At("StaySkill"_path).DestroyNow();
  // A HUD without scheduled skills of its own side binds none.
  front.At("ScheduledSkill"_path).DestroyNow();
  const std::string failure = FailureOf([&front] { GUI gui(front); });
  EXPECT_THAT(failure, HasSubstr("3 missing: "));
  EXPECT_THAT(failure, HasSubstr("no node \"TimeAll/Num_Turn\""));
  EXPECT_THAT(failure, HasSubstr("no node \"AEImage_Chain_Front\""));
  EXPECT_THAT(failure, HasSubstr("no node \"StaySkill\""));
  EXPECT_THAT(failure, HasSubstr("(template GUI_BattleFront)"));
  EXPECT_THAT(failure, Not(HasSubstr("ChorusOption")));

  Node& whole = Resources::Instantiate("SceneBattle/GUI/Prefab/GUI_BattleFront");
  whole.At("ScheduledSkill"_path).DestroyNow();
  const GUI gui(whole);
  EXPECT_THAT(gui.skillPopUps.ScheduledSkillListAE, IsEmpty());
  EXPECT_EQ(gui.skillPopUps.EnemyScheduledSkillListAE.size(), 3U);
}

TEST_F(BattleHudTest, TheCommandBarHidesOutsidePlayAndComesBackFresh) {
  // A battle starts with the bar hidden; the first refresh in play brings it in fresh.
  EXPECT_FALSE(gui().bar.TimeAll->IsActive());
  hud->DispGui();
  EXPECT_TRUE(hud->Frame().panelFresh);
  Frame(2);
  EXPECT_TRUE(gui().bar.TimeAll->IsActive());
  EXPECT_TRUE(gui().bar.MenuAll->IsActive());
  EXPECT_FALSE(hud->Frame().panelFresh);

  state.machine.Enter(STEP::GameClear);
  Frame();
  EXPECT_FALSE(gui().bar.TimeAll->IsActive());
  EXPECT_FALSE(gui().bar.MenuAll->IsActive());
  EXPECT_FALSE(gui().actGauge.ActInfoAll->IsActive());
  EXPECT_FALSE(gui().deck.ActionCard->IsActive());

  // Back in play the bar shows again, with its gauge's animations reset, once.
  state.machine.Enter(STEP::CommandSelect);
  gui().actGauge.ActInfoFrontAE->GetNode().SetActive(true);
  gui().actGauge.ActInfoFrontAE->playLoop = true;
  hud->DispGui();
  EXPECT_TRUE(hud->Frame().panelFresh);
  EXPECT_TRUE(gui().bar.TimeAll->IsActive());
  EXPECT_TRUE(gui().bar.MenuAll->IsActive());
  EXPECT_TRUE(gui().actGauge.ActInfoAll->IsActive());
  EXPECT_FALSE(gui().actGauge.ActGageAE->GetNode().IsActive());
  EXPECT_FALSE(gui().actGauge.ActInfoFrontAE->GetNode().IsActive());
  EXPECT_EQ(gui().actGauge.ActInfo->alpha, 0);
  hud->DispGui();
  EXPECT_FALSE(hud->Frame().panelFresh);

  // The menu button stays behind the tutorial's panel.
  Node& panel = Node::Create("Tutorial");
  hud->tutorialPanel = panel;
  gui().bar.BtnMenu->GetNode().SetActive(false);
  Frame();
  EXPECT_FALSE(gui().bar.BtnMenu->GetNode().IsActive());
  panel.SetActive(false);
  Frame();
  EXPECT_TRUE(gui().bar.BtnMenu->GetNode().IsActive());
}

TEST_F(BattleHudTest, AGaugeRiseAnimatesOnceWithItsSoundsAndThenRests) {
  Frame();
  TakeCues();
  b().addAction = 150;
  b().playerSkillAdd = 1.5F;
  hud->DispGui();
  EXPECT_TRUE(gui().actGauge.ActGageAE->GetNode().IsActive());
  EXPECT_EQ(gui().actGauge.NumActBefore->Text(), "0");
  EXPECT_EQ(gui().actGauge.NumActAfter->Text(), "1");
  EXPECT_TRUE(gui().actGauge.NumActBefore->GetNode().IsActive());
  EXPECT_TRUE(gui().actGauge.ActGageExtra->GetNode().IsActive());
  EXPECT_EQ(gui().actGauge.ActGageExtra->Text(), "獲得點數1.5倍");
  EXPECT_TRUE(gui().actGauge.ActGageGageFlash->IsActive());
  RunFrames(1);
  EXPECT_THAT(TakeCues(), ElementsAre("prd_se_action_right_add_charge", "prd_se_action_right_add_gain"));
  EXPECT_EQ(b().oldAddAction, 0);

  // The first image travels while the animation plays; the change is shown once it has ended.
  ASSERT_TRUE(RunUntil([this] {
    hud->DispGui();
    return b().oldAddAction == 150;
  }));
  EXPECT_FALSE(gui().actGauge.ActGageAE->GetNode().IsActive());
  EXPECT_FALSE(gui().actGauge.ActGageExtra->GetNode().IsActive());
  Frame(2);
  EXPECT_THAT(TakeCues(), IsEmpty());
  for (const Ref<CguiImageCtrl>& image :
       {gui().actGauge.ActGageGage, gui().actGauge.ActGageGageAdd, gui().actGauge.ActGageGageAdd2})
    EXPECT_NEAR(image->GetImage().Fill(), 0.5F, 1e-5);
  EXPECT_EQ(gui().actGauge.NumActBefore->Text(), "1");
  EXPECT_EQ(gui().actGauge.NumActAfter->Text(), "1");
  // At rest the gauge shows its stock once, not as a range from it to itself.
  EXPECT_FALSE(gui().actGauge.NumActBefore->GetNode().IsActive());
  EXPECT_TRUE(gui().actGauge.NumActAfter->GetNode().IsActive());
  // With an action in stock the glows loop.
  EXPECT_TRUE(gui().actGauge.ActInfoFrontAE->GetNode().IsActive());
  EXPECT_TRUE(gui().actGauge.ActInfoFrontAE->playLoop);

  // Spending it sounds the use alone, without the gain's text.
  b().addCount = 1;
  hud->DispGui();
  RunFrames(1);
  EXPECT_THAT(TakeCues(), ElementsAre("prd_se_action_right_add_use"));
  EXPECT_FALSE(gui().actGauge.ActGageExtra->GetNode().IsActive());
  ASSERT_TRUE(RunUntil([this] {
    hud->DispGui();
    return b().oldAddAction == 50;
  }));
  // A gain that leaves the stock as it was fills the bar without a second number.
  b().addAction = 180;
  hud->DispGui();
  EXPECT_TRUE(gui().actGauge.ActGageAE->GetNode().IsActive());
  EXPECT_EQ(gui().actGauge.NumActAfter->Text(), "0");
  EXPECT_FALSE(gui().actGauge.NumActBefore->GetNode().IsActive());
}

// The gauge filled to its end, as the tutorial's lesson of the extra action fills it (half, then whole): its fill
// starts again from its left for the next action, and the one in stock shows as the gauge standing full behind it, with
// its number, so that the gauge reads full.
TEST_F(BattleHudTest, AFilledGaugeStandsFullBehindTheNextFillWithItsStock) {
  b().addAction = b().oldAddAction = addActionUse / 2;
  Frame();
  EXPECT_FALSE(gui().actGauge.ActGageGageFlash->IsActive());
  b().addAction = addActionUse;
  ASSERT_TRUE(RunUntil([this] {
    hud->DispGui();
    return b().oldAddAction == addActionUse;
  }));
  Frame(2);
  const auto& gauge = gui().actGauge;
  EXPECT_EQ(gauge.NumActAfter->Text(), "1");
  EXPECT_NEAR(gauge.ActGageGage->GetImage().Fill(), 0, 1e-5);
  const Node& full = *gauge.ActGageGageFlash;
  ASSERT_TRUE(full.IsActiveInHierarchy());
  const ui::Image* bar = full.Peek<ui::Image>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->Fill(), 1);
  // As long as the gauge's fill and drawn behind each of its fills.
  EXPECT_EQ(full.Parent(), gauge.ActGageGage->GetNode().Parent());
  EXPECT_EQ(full.GetRect().Size(), gauge.ActGageGage->GetNode().GetRect().Size());
  for (const Ref<CguiImageCtrl>& image : {gauge.ActGageGage, gauge.ActGageGageAdd, gauge.ActGageGageAdd2}) {
    EXPECT_LT(full.SiblingIndex(), image->GetNode().SiblingIndex());
  }
}

TEST_F(BattleHudTest, APendingGaugeChangeWaitsForTheChainBannersFirstSecondAndAHalf) {
  Frame();
  Node& banner = *gui().chain.ChainBackAE->GetNode().Parent();
  banner.SetActive(true);
  gui().chain.ChainBackAE->PlayAnimation(CguiAECtrl::AmimeType::START);
  b().addAction = 40;
  hud->DispGui();
  EXPECT_TRUE(hud->Frame().chainStart);
  EXPECT_TRUE(gui().actGauge.ActInfoAll->IsActive());
  EXPECT_FALSE(gui().actGauge.ActGageAE->GetNode().IsActive());
  gui().chain.ChainBackAE->GetImage().SetPlayTime(1.6F);
  hud->DispGui();
  EXPECT_TRUE(gui().actGauge.ActGageAE->GetNode().IsActive());
}

TEST_F(BattleHudTest, TheCardCounterShowsTheCardsLeftInTheGradationOfTheirCount) {
  const auto enabled = [](const GradedTextView& counter) {
    std::vector<bool> on;
    for (const Ref<GradationText>& effect : counter.effects) on.push_back(effect->IsEnabled());
    return on;
  };
  b().addCount = 1;
  b().plyCmd = {MakeShared<FriendsCommand>(), MakeShared<FriendsCommand>()};
  Frame();
  EXPECT_EQ(gui().actGauge.NumUseAfter.text->Text(), "2");
  EXPECT_THAT(enabled(gui().actGauge.NumUseAfter), ElementsAre(true, false, false));
  b().addCount = 2;
  b().plyCmd.clear();
  Frame();
  EXPECT_EQ(gui().actGauge.NumUseBefore.text->Text(), "2");
  EXPECT_EQ(gui().actGauge.NumUseAfter.text->Text(), "5");
  EXPECT_THAT(enabled(gui().actGauge.NumUseAfter), ElementsAre(false, false, true));
}

TEST_F(BattleHudTest, TheCommandBarCountsTheWavesAsTheyCome) {
  b().numberWave = 3;
  for (const auto& [wave, shown] : {std::pair{1, "WAVE 1/3"}, {2, "WAVE 2/3"}, {3, "WAVE 3/3"}}) {
    b().currentWave = wave;
    hud->ShowWaveCounter(b());
    EXPECT_EQ(gui().bar.numWave->Text(), shown);
  }
  // A battle resumed at its first wave, after another battle ended at its last, shows its own.
  hud->OnEnableScene();
  b().currentWave = 1;
  hud->ShowWaveCounter(b());
  EXPECT_EQ(gui().bar.numWave->Text(), "WAVE 1/3");
}

// A stored battle resumes in the wave that it was stored in, with no wave's start to write the counter.
TEST_F(BattleHudTest, AResumedBattleShowsTheWaveThatItWasStoredIn) {
  b().numberWave = 3;
  b().currentWave = 1;
  hud->ShowWaveCounter(b());
  hud->OnEnableScene();
  b().currentWave = 2;
  hud->OnStartSceneFade();
  EXPECT_EQ(gui().bar.numWave->Text(), "WAVE 2/3");
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Num01"), "2/3");
}

// A new battle fades in before its first wave starts: the counters show that wave, not the last one of the battle
// before, which the panels kept.
TEST_F(BattleHudTest, ANewBattleFadesInWithItsFirstWaveCounted) {
  b().numberWave = 2;
  b().currentWave = 2;
  hud->ShowWaveCounter(b());
  hud->OnEnableScene();
  b().currentWave = 0;
  hud->OnStartSceneFade();
  EXPECT_EQ(gui().bar.numWave->Text(), "WAVE 1/2");
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Num01"), "1/2");
  b().currentWave = 1;
  hud->ShowWaveCounter(b());
  EXPECT_EQ(gui().bar.numWave->Text(), "WAVE 1/2");
}

// The menu's row shows the icon of each member in its place, and nothing where the party has no member.
TEST_F(BattleHudTest, TheMenuShowsTheIconOfEachMemberInItsPlace) {
  std::vector<Shared<gfx::Texture>> icons;
  for (const int number : {1, 2, 4}) {
    Friends& member = Member(number);
    icons.push_back(gfx::Texture::OnTheDevice({64 + number, 64}));
    state.fighters.Of(member).icon = icons.back();
  }
  hud->OnStartSceneFade();
  const std::vector<Ref<CguiRawImageCtrl>>& row = hud->menuGui().icnChara;
  ASSERT_EQ(row.size(), 5U);
  const Shared<gfx::Texture> shown[] = {icons[0], icons[1], nullptr, icons[2], nullptr};
  for (std::size_t slot = 0; slot < row.size(); ++slot) {
    EXPECT_EQ(row[slot]->GetNode().IsActive(), shown[slot] != nullptr) << slot;
    EXPECT_EQ(row[slot]->GetRawImage().GetTexture(), shown[slot]) << slot;
  }
}

// A PvP battle fights no waves: its counters read "-/-" from the fade-in on, through its one wave's start.
TEST_F(BattleHudTest, APvpBattleCountsNoWaves) {
  b().pvpBattle = true;
  b().numberWave = 1;
  hud->OnStartSceneFade();
  EXPECT_EQ(gui().bar.numWave->Text(), "WAVE -/-");
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Num01"), "-/-");
  b().currentWave = 1;
  hud->ShowWaveCounter(b());
  EXPECT_EQ(gui().bar.numWave->Text(), "WAVE -/-");
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Num01"), "-/-");
}

// A training battle's menu counts the boss's defeats where others count waves: each revival as it comes, and the
// stored count of a resumed battle as it fades in.
TEST_F(BattleHudTest, ATrainingMenuCountsTheBossesDefeats) {
  b().trainingBattle = true;
  b().numberWave = 1;
  b().currentWave = 1;
  b().trainingMissionNum = 5;
  hud->ShowWaveCounter(b());
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Num01"), "0");
  ReviveTraining(b());
  ReviveTraining(b());
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Num01"), "2");
  hud->OnEnableScene();
  b().trainingRevive = 7;
  hud->OnStartSceneFade();
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Num01"), "7");
}

// A tactics duel that reaches its turn limit shows both scores on the verdict's banner, which plays once with its
// sound; the tie goes to the party. Any other battle has no verdict and shows nothing.
TEST_F(BattleHudTest, ATacticsDuelsVerdictShowsBothScores) {
  const Ref<AEImage> banner = gui().tactics.TacticsEndScoreAE;
  EXPECT_FALSE(JudgePvpTraining(b()).has_value());
  EXPECT_FALSE(banner->GetNode().IsActive());
  EXPECT_THAT(TakeCues(), IsEmpty());
  for (const auto& [player, versus, won] : {std::tuple{120, 120, true}, {1234, 98, true}, {7, 3010, false}}) {
    SCOPED_TRACE(player);
    hud->OnEnableScene();
    b().pvpTraining = -1;
    b().pvpTrainingScorePlayer = player;
    b().pvpTrainingScoreVersus = versus;
    EXPECT_EQ(JudgePvpTraining(b()), won);
    EXPECT_TRUE(banner->GetNode().IsActive());
    EXPECT_EQ(gui().tactics.TacticsEndOwnNum->Text(), std::to_string(player));
    EXPECT_EQ(gui().tactics.TacticsEndEnemyNum->Text(), std::to_string(versus));
    EXPECT_FALSE(banner->playLoop);
    EXPECT_FLOAT_EQ(banner->playOutTime(), banner->duration());
    EXPECT_THAT(TakeCues(), ElementsAre("prd_se_training_judge"));
    Frame(static_cast<int>(banner->duration() * 30) + 30);
    EXPECT_TRUE(banner->end());
  }
}

// Each wave plays the music that the quest names for it, and the result record takes the battle's music as it plays,
// for the victory's music that follows it; a wave without music of its own keeps what plays.
TEST_F(BattleHudTest, TheBattlePlaysEachWavesMusicAndTheResultRecordTakesIt) {
  for (const std::string title : {"prd_bgm0011", "prd_bgm0033"})
    WriteSilentCueBank(Upcall<SoundAssets>::Get().AssetPath() / "assets" / (title + ".acb"), {{title, 2500}});
  setup.battleArgs = MakeShared<SceneBattleArgs>();
  setup.bgmName = {"prd_bgm0011", "prd_bgm0033"};
  state.resultArgs = MakeShared<SceneBattleResultArgs>();
  setup.SetupWave(b(), 1);
  hud->OnEnableScene();
  EXPECT_EQ(state.resultArgs->bgm, "prd_bgm0011");
  RunFrames(5);
  EXPECT_THAT(TakeCues(), testing::Contains("prd_bgm0011"));
  setup.SetupWave(b(), 2);
  EXPECT_EQ(setup.bgm, "prd_bgm0033");
  RunFrames(5);
  EXPECT_THAT(TakeCues(), testing::Contains("prd_bgm0033"));
  setup.SetupWave(b(), 999);
  EXPECT_EQ(setup.bgm, "prd_bgm0033");
}

TEST_F(BattleHudTest, ARefreshWithoutChangeChangesNothing) {
  b().addAction = 120;
  b().addCount = 0;
  b().trainingBattle = true;
  gui().training.PvpTrainingScore->SetText("x");
  ASSERT_TRUE(RunUntil([this] {
    hud->DispGui();
    return b().oldAddAction == 120;
  }));
  Frame(3);
  EXPECT_EQ(gui().training.PvpTrainingScore->Text(), "");
  EXPECT_EQ(gui().training.PvpTrainingScoreV->Text(), "");
  EXPECT_TRUE(gui().training.TrainingScoreR->GetNode().Parent()->IsActive());
  EXPECT_FALSE(gui().training.TrainingScoreL->GetNode().Parent()->IsActive());

  // What the screen shows: every node's state, text and fill.
  const auto look = [this] {
    std::vector<std::string> lines;
    for (const Ref<Node>& node : hud->frontPanel()->Subtree(Search::kAll)) {
      std::string line = node->Path() + (node->IsActive() ? " on" : " off");
      if (const Ref<ui::Label> label = node->Get<ui::Label>()) line += " " + label->Text();
      if (const Ref<ui::Image> image = node->Get<ui::Image>()) line += fmt::format(" {:.3f}", image->Fill());
      lines.push_back(std::move(line));
    }
    return lines;
  };
  const std::vector<std::string> before = look();
  hud->DispGui();
  EXPECT_EQ(look(), before);
  hud->DispGui();
  EXPECT_EQ(look(), before);
}

TEST_F(BattleHudTest, TheCaptainsCautionComesAndGoes) {
  b().noCaptain = true;
  state.machine.Enter(STEP::WaveStart);
  Frame();
  EXPECT_TRUE(gui().banners.CaptainCautionAE->GetNode().IsActive());
  EXPECT_EQ(gui().banners.CaptainCautionAE->GetAnimeType(), CguiAECtrl::AmimeType::START);
  ASSERT_TRUE(RunUntil([this] {
    hud->DispGui();
    return gui().banners.CaptainCautionAE->GetAnimeType() == CguiAECtrl::AmimeType::LOOP;
  }));
  state.machine.Enter(STEP::GameClear);
  hud->DispGui();
  EXPECT_EQ(gui().banners.CaptainCautionAE->GetAnimeType(), CguiAECtrl::AmimeType::END);
  ASSERT_TRUE(RunUntil([this] {
    hud->DispGui();
    return !gui().banners.CaptainCautionAE->GetNode().IsActive();
  }));
}

TEST_F(BattleHudTest, TheWaitingSkillMarkShowsItsUsesAndSwitchesOnATouch) {
  Friends& used = Member(1);
  used.waitAction = Share(CharaStaticWaitSkill{.activationNum = 2});
  used.waitCount = 2;
  used.isWaitAct = true;
  Friends& free = Member(2);
  free.waitAction = Share(CharaStaticWaitSkill{.activationNum = -1});
  Friends& asleep = Member(3);
  asleep.waitAction = Share(CharaStaticWaitSkill{.activationNum = 3});
  asleep.buff.push_back(Share(Buff{.buffType = BuffType::SLEEP, .turn = 2}));
  for (const Friends* ply : b().player) hud->DispWaitAction(*ply);

  WaitMarkView& usedMark = gui().deck.Chara.at(0).StaySkill;
  EXPECT_FALSE(usedMark.BaseImage->GetNode().IsActive());
  EXPECT_EQ(usedMark.Txt_StaySkill->Text(), "<size=12>待機 </size> 0");
  WaitMarkView& freeMark = gui().deck.Chara.at(1).StaySkill;
  EXPECT_TRUE(freeMark.Img_Mugen->IsActive());
  EXPECT_EQ(freeMark.Txt_StaySkill->Text(), "<size=12>待機 </size>    ");
  WaitMarkView& asleepMark = gui().deck.Chara.at(2).StaySkill;
  EXPECT_TRUE(asleepMark.Mark_Lock_StaySkill->IsActive());
  EXPECT_EQ(asleepMark.Txt_StaySkill->Text(), "<size=12>待機 </size> 3");

  // Used up or asleep, a touch changes nothing; otherwise it switches the skill with a click.
  TakeCues();
  hud->DispWaitAction(usedMark.root);
  hud->DispWaitAction(asleepMark.root);
  EXPECT_TRUE(used.isWaitAct);
  EXPECT_FALSE(asleep.isWaitAct);
  hud->DispWaitAction(freeMark.root);
  EXPECT_TRUE(free.isWaitAct);
  RunFrames(1);
  EXPECT_THAT(TakeCues(), ElementsAre("prd_se_click"));
  EXPECT_EQ(freeMark.BaseImage->GetNode().Get<ui::Image>()->GetSprite(), freeMark.BaseImage->GetSpriteById(2));
  // Nor does it without a captain.
  b().noCaptain = true;
  hud->DispWaitAction(freeMark.root);
  EXPECT_TRUE(free.isWaitAct);
}

TEST_F(BattleHudTest, WaitingSkillsPopUpOneAtATimeWhileIconsAreFree) {
  std::vector<StaySkillView>& icons = gui().skillPopUps.StaySkill;
  icons.at(0).ae->GetNode().SetActive(true);
  icons.at(1).ae->GetNode().SetActive(true);
  hud->waitIcon = {{.paralysis = true}, {.silence = true}, {}, {}};
  hud->waitDisp = 0;
  // At most one every 0.066 s: three within about 0.2 s, and the fourth waits for a free icon.
  for (int frame = 0; frame < 15; ++frame) {
    hud->DispWaitSkill(icons);
    RunFrames(1);
  }
  EXPECT_TRUE(std::ranges::all_of(icons, [](const StaySkillView& icon) { return icon.ae->GetNode().IsActive(); }));
  EXPECT_EQ(hud->waitIcon.size(), 1U);
  EXPECT_TRUE(icons.at(2).grey->IsEnabled());
  EXPECT_TRUE(icons.at(2).Paralysis->GetNode().IsActive());
  EXPECT_FALSE(icons.at(3).grey->IsEnabled());
  EXPECT_EQ(icons.at(3).FrontAE->sourceClip(), icons.at(3).FrontClips->GetSourceClipById("SraySkill_Silence"));
  EXPECT_EQ(icons.at(4).FrontAE->sourceClip(), icons.at(4).FrontClips->GetSourceClipById("StaySkill"));

  icons.at(0).ae->GetNode().SetActive(false);
  for (int frame = 0; frame < 3; ++frame) {
    hud->DispWaitSkill(Side::Player);
    RunFrames(1);
  }
  EXPECT_THAT(hud->waitIcon, IsEmpty());
  EXPECT_TRUE(icons.at(0).ae->GetNode().IsActive());
  hud->HideWaitSkills(Side::Player);
  EXPECT_TRUE(std::ranges::none_of(icons, [](const StaySkillView& icon) { return icon.ae->GetNode().IsActive(); }));
}

TEST_F(BattleHudTest, AWaitingSkillPopsUpWithItsMembersIconOnItsSidesList) {
  Friends& member = Member(1);
  const Shared<gfx::Texture>& icon = gfx::Texture::White();
  state.fighters.Of(member).icon = icon;
  hud->AddWaitIcon(member, false, true);
  hud->DispWaitSkill(Side::Versus);
  EXPECT_TRUE(gui().skillPopUps.PvpStaySkill.front().ae->GetNode().IsActive());
  EXPECT_EQ(gui().skillPopUps.PvpStaySkill.front().Icon_Chara->GetNode().Get<ui::RawImage>()->GetTexture(), icon);
  EXPECT_FALSE(gui().skillPopUps.StaySkill.front().ae->GetNode().IsActive());
}

TEST_F(BattleHudTest, TheChainCounterTakesTheClipAndTheSoundOfItsCount) {
  b().chainCount = 3;
  TakeCues();
  hud->DispChainCount();
  EXPECT_TRUE(gui().chain.ChainCountAE->GetNode().IsActive());
  EXPECT_EQ(gui().chain.ChainCountAE->GetImage().sourceClip(), gui().chain.ChainCount.clips->GetSourceClipById("03"));
  EXPECT_EQ(gui().chain.ChainCount.Num->Text(), "3");
  RunFrames(1);
  EXPECT_THAT(TakeCues(), ElementsAre("prd_se_chain_3"));
  // It hides once its end has played.
  gui().chain.ChainCountAE->PlayAnimation(CguiAECtrl::AmimeType::END);
  ASSERT_TRUE(RunUntil([this] {
    hud->DispGui();
    return !gui().chain.ChainCountAE->GetNode().IsActive();
  }));
}

TEST_F(BattleHudTest, TheSmallTextsShowTheirValues) {
  gui().bar.CardInfo->SetText("BEAT");
  gui().bar.CardInfoV->SetText("TRY");
  hud->DispCardInfo();
  EXPECT_EQ(gui().bar.CardInfo->Text(), "");
  EXPECT_EQ(gui().bar.CardInfoV->Text(), "");
  hud->SetNumYaseiTotal(150);
  EXPECT_EQ(gui().bar.NumYaseiTotal->Text(), "150");
}

TEST_F(BattleHudTest, TheMasterSkillsAnswerMovesTheChoiceOnAndAlwaysClosesTheWindow) {
  b().playerSkill = 1;
  state.machine.subStep = SUBSTEP::Confirm;
  state.machine.stepCtr = 7;
  bool tutorialSkill = true;
  EXPECT_TRUE(hud->SkillWindow(1, tutorialSkill));
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Skill);
  EXPECT_EQ(state.machine.stepCtr, 0);
  EXPECT_FALSE(tutorialSkill);

  // An answer after the choice has moved on changes nothing.
  state.machine.stepCtr = 4;
  tutorialSkill = true;
  EXPECT_TRUE(hud->SkillWindow(0, tutorialSkill));
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Skill);
  EXPECT_EQ(state.machine.stepCtr, 4);
  EXPECT_TRUE(tutorialSkill);
}

// The deck's objects of the row of playing cards, for the row's update.
class RowObjects : public HudShare {
 public:
  explicit RowObjects(Node& row) : row_(row) {}
  Ref<Node> ActionCardObject(const CardInfo& card, bool arts) override {
    return row_.Find(EnginePath(fmt::format("Card{}{}", card.cid, arts ? "Arts" : "")));
  }
  Ref<Node> ActionChainMarker(int mark) override { return row_.Find(EnginePath(fmt::format("Mark{}", mark))); }

 private:
  Node& row_;
};

TEST_F(BattleHudTest, APlayedCommandTakesItsCardsAndMarkersOutOfTheRow) {
  Node& row = *gui().deck.ActionCard;
  for (const char* name : {"Card0", "Card0Arts", "Card100", "Card100Arts", "Card200", "Card200Arts", "Mark0", "Mark1"})
    Node::CreatePanel(name, row);
  RowObjects objects(row);
  hud->AddShare(objects);
  const auto command = [](int cid, int mark, int chain) {
    auto cmd = MakeShared<FriendsCommand>();
    cmd->card = Share(CardInfo{.cid = cid});
    cmd->mark = mark;
    cmd->chain = chain;
    return cmd;
  };
  // The first played; the second merged into it, holding the first marker; the third holds the next.
  const auto first = command(0, -1, 0);
  const auto merged = command(100, 0, 1);
  const auto next = command(200, 1, 1);
  first->rmvCmd.emplace_back(merged, nullptr);
  b().plyCmd = {first, next};
  b().plyCmdCtr = 1;
  hud->actionCardTime = 0.5F;
  hud->UpdateActionCard(*first);

  std::vector<std::string> left;
  for (const Ref<Node>& child : row.Children()) left.push_back(child->Name());
  EXPECT_THAT(left, ElementsAre("Card200", "Card200Arts"));
  EXPECT_EQ(merged->mark, -1);
  EXPECT_EQ(next->mark, -1);
  EXPECT_EQ(gui().deck.OrderCard->Find("Mark1"_path)->Parent()->Name(), "OrderCard");
  EXPECT_EQ(hud->actionCardTime, 0);

  // The rest of the row slides left by a card within a tenth of a second.
  state.machine.Enter(STEP::PlayerTurn);
  hud->DispGui();
  EXPECT_GT(row.Child(0).LocalPosition().x, 0);
  Frame(4);
  EXPECT_FLOAT_EQ(row.Child(0).LocalPosition().x, 0);
}

TEST_F(BattleHudTest, ATurnsEndTakesTheCardsThatItNeverPlayedOutOfTheRow) {
  Node& row = *gui().deck.ActionCard;
  for (const char* name : {"Card0", "Card0Arts", "Card100", "Card100Arts", "Mark0"}) Node::CreatePanel(name, row);
  RowObjects objects(row);
  hud->AddShare(objects);
  // The wave fell after the first command: the second, chained, never played; it keeps its cards, and its marker
  // until the next command would play.
  auto played = MakeShared<FriendsCommand>();
  played->card = Share(CardInfo{.cid = 0});
  auto left = MakeShared<FriendsCommand>();
  left->card = Share(CardInfo{.cid = 100});
  left->chain = 1;
  left->mark = 0;
  b().plyCmd = {played, left};
  b().plyCmdCtr = 1;
  hud->UpdateActionCard(*played);
  ASSERT_EQ(row.ChildCount(), 2);

  hud->ClearActionCards();
  EXPECT_EQ(row.ChildCount(), 0);
  EXPECT_EQ(left->mark, -1);
  EXPECT_EQ(gui().deck.OrderCard->Find("Card100"_path)->Parent()->Name(), "OrderCard");
}

// The numbers draw over the gauge, the bands and the cut-ins, and a total stands clear of its hits; the row of playing
// cards, five of them, stands above the field's highest gauge and beside the counters and the switches; the wave's
// count stays within its band; the extra-action gauge stands in the top band, clear of the banners and the switches.
TEST_F(BattleHudTest, TheNumbersTheRowAndTheWaveCountStandClearOfWhatCoversThem) {
  Node& front = *hud->frontPanel();
  const int numbers = front.At("NumDamage"_path).SiblingIndex();
  for (const char* over : {"ActInfoAll", "AEImage_OrederCutIn_R", "AEImage_OrederCutIn_B", "AEImage_OrederCutIn_G",
                           "AEImage_Chain_Front", "Anim_Wave", "Anim_Turn", "AEImage_RareEnemyIn"})
    EXPECT_GT(numbers, front.At(EnginePath(over)).SiblingIndex()) << over;

  Node& row = *gui().deck.ActionCard;
  for (int i = 0; i < 5; ++i) Resources::Instantiate("SceneBattle/GUI/Prefab/Battle_OrderMini_Tokui", row);
  state.machine.Enter(STEP::PlayerTurn);
  hud->actionCardTime = 1;
  Frame(3);
  ASSERT_TRUE(row.IsActiveInHierarchy());
  // A gauge stands no higher than 240 above the screen's centre (the screen's places count upwards).
  constexpr float kHighestGauge = 360 + 240;
  const Rect switches = ui::ScreenRect(*gui().bar.MenuAll);
  const Rect counters = ui::ScreenRect(front.At("TimeAll/Base"_path));
  for (const Ref<Node>& card : row.Children()) {
    const Rect shown = ui::ScreenRect(*card);
    EXPECT_GT(shown.y, kHighestGauge) << card->SiblingIndex();
    EXPECT_FALSE(shown.Overlaps(switches)) << card->SiblingIndex();
    EXPECT_FALSE(shown.Overlaps(counters)) << card->SiblingIndex();
  }

  // A hit's total shares the first hit's place and stands clear of the five places of the hits' numbers, also while it
  // pops in, larger, after the hits have landed.
  constexpr Vec3 kHitPlaces[] = {{0, 0, 0}, {50, 20, 0}, {-50, 20, 0}, {50, -20, 0}, {-50, -20, 0}};
  const auto number = [this](std::string_view kind, Vec3 place, const std::string& text) -> Node& {
    Node& shown = Resources::Instantiate(fmt::format("SceneBattle/GUI/Prefab/Battle_Num_Damage_{}", kind), numDamage());
    shown.SetLocalPosition(place);
    shown.At("AEImage/Content/Num"_path).Require<ui::Label>().SetText(text);
    return shown.At("AEImage/Content/Num"_path);
  };
  std::vector<Ref<Node>> hits;
  for (const Vec3& place : kHitPlaces) hits.emplace_back(&number("Normal", place, "746"));
  RunFrames(12);
  const Node& total = number("Tortal_Normal", kHitPlaces[0], "2238");
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames(1);
    for (const Ref<Node>& hit : hits)
      EXPECT_FALSE(ui::ScreenRect(total).Overlaps(ui::ScreenRect(*hit))) << hit->Path() << " at frame " << frame;
  }

  gui().banners.AnimWave->SetActive(true);
  RunFrames(1);
  const Rect band = ui::ScreenRect(gui().banners.AnimWaveAE->GetNode());
  for (const char* digit : {"Num_Wave_Current01", "Slash", "Num_Wave_Max01"}) {
    const Rect shown = ui::ScreenRect(gui().banners.AnimWave->At(EnginePath("WaveAll/" + std::string(digit))));
    EXPECT_GE(shown.y, band.y) << digit;
    EXPECT_LE(shown.Max().y, band.Max().y) << digit;
  }
  // The wave's count and the turn's number fade out with their bands, so that neither stays over the next banner.
  gui().banners.AnimTurn->SetActive(true);
  for (const Ref<AEImage>& ae : {gui().banners.AnimWaveAE, gui().banners.AnimTurnAE}) {
    ae->autoPlay = false;
    ae->SetPlayTime(2.65F);
  }
  RunFrames(1);
  for (const char* number : {"Anim_Wave/WaveAll", "Anim_Turn/Num_Turn"})
    EXPECT_LT(front.At(EnginePath(number)).Require<ui::CanvasGroup>().alpha, 0.1F) << number;

  // The extra-action gauge and the card counter stand in the top band, above the field's gauges.
  const Rect gauge = ui::ScreenRect(*gui().actGauge.ActInfoAll);
  const Rect counter = ui::ScreenRect(gui().actGauge.ActInfo->GetNode());
  EXPECT_GT(gauge.y, kHighestGauge);
  EXPECT_GT(counter.y, kHighestGauge);
  for (const Rect& top : {switches, counters}) {
    EXPECT_FALSE(gauge.Overlaps(top));
    EXPECT_FALSE(counter.Overlaps(top));
  }
  for (const char* band :
       {"AEImage_OrederCutIn_R", "AEImage_OrederCutIn_B", "AEImage_OrederCutIn_G", "Anim_Turn/AEImage",
        "Anim_Wave/AEImage", "AEImage_RareEnemyIn", "AEImage_BossIn", "AEImage_ChainCount"})
    EXPECT_FALSE(gauge.Overlaps(ui::ScreenRect(front.At(EnginePath(band))))) << band;
}

TEST_F(BattleHudTest, AQuestBattlesMenuMarksItsMissionsAndKeepsEachCounterUntilItsMoment) {
  b().currentWave = 2;
  b().numberWave = 3;
  setup.screen = {.waveCaption = "WAVE", .missionTitle = "任務", .missionLines = {"打倒全部敵人", "不讓朋友倒下"}};
  setup.battleArgs = MakeShared<SceneBattleArgs>();
  hud->OnEnableScene();
  hud->OnStartSceneFade();
  const MenuGUI& menu = hud->menuGui();
  for (std::size_t row = 0; row < menu.missionRows.size(); ++row) {
    const bool shown = row < 2;
    EXPECT_EQ(menu.missionRows[row].root->IsActive(), shown) << row;
    if (shown) EXPECT_TRUE(menu.missionRows[row].root->At("Img"_path).IsActive()) << row;
  }
  EXPECT_EQ(MenuText("Base/Window/Box03/Mission02/Txt"), "不讓朋友倒下");
  EXPECT_EQ(MenuText("Base/Window/Box01/Param02/Num02"), "1");

  // A turn's counter leaves the wave's as it was, and the bar's caption and the menu's count both follow the turn.
  hud->ShowTurnCounter(4, "回合 4", TurnBannerOf(4));
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Num01"), "2/3");
  EXPECT_EQ(MenuText("Base/Window/Box01/Param02/Num02"), "4");
  EXPECT_EQ(gui().bar.numTurn->Text(), "回合 4");
}

TEST_F(BattleHudTest, ABattleStartsWithItsMasterSkillMissionsAndSwitches) {
  auto master = MakeShared<MasterSkillPackData>(MasterSkillDynamicData{.id = 4, .level = 3});
  master->staticData = Share(MasterStaticSkill{.skillName = "重生之歌", .type = MasterStaticSkill::Type::RESURRECT});
  b().masterSkill = master;
  b().deck.tacticsSkill = Share(TacticsStaticSkill{.type = TacticsStaticSkill::Type::RCV_DAMAGE_ALLDAMAGE});
  b().trainingBattle = true;
  b().pvpTraining = 1;
  setup.screen = {.waveCaption = "擊倒數",
                  .missionTitle = "道場任務",
                  .missionLines = {"每打倒強敵3名將發動以下獎勵效果！", "　我方全體體力20％回復"},
                  .turnCaption = "回合 1/10",
                  .menuIconSpacing = 56,
                  .showWaveNumber = false};
  setup.battleArgs = MakeShared<SceneBattleArgs>();
  hud->OnEnableScene();

  EXPECT_EQ(gui().masterSkill.InfoPlayerSkillName->Text(), "重生之歌");
  EXPECT_EQ(gui().masterSkill.InfoPlayerSkillInfo->Text(), "選擇要復活的朋友");
  EXPECT_EQ(gui().masterSkill.LvPlayerSkill->Text(), "Lv.3");
  EXPECT_TRUE(gui().masterSkill.PlayerSkillBan->IsActive());
  // The master skill and the tactic show the badges of their kinds.
  const auto badge = [](const CguiReplaceSpriteCtrl& icon) {
    return icon.GetNode().Require<ui::Image>().GetSprite()->name;
  };
  EXPECT_EQ(badge(*gui().masterSkill.IconPlayerSkill), "icon_playerskill_02");
  EXPECT_EQ(badge(*gui().tactics.IconTacticsSkill), "icon_tacticsskill_02");
  MenuGUI& menu = hud->menuGui();
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Txt_01"), "擊倒數");
  EXPECT_EQ(MenuText("Base/Window/Box01/Param01/Num01"), "0");
  EXPECT_EQ(MenuText("Base/Window/Box03/Title"), "道場任務");
  ASSERT_EQ(menu.missionRows.size(), 4U);
  EXPECT_EQ(menu.missionRows[1].root->At<CguiTextCtrl>("Txt"_path).Text(), "　我方全體體力20％回復");
  EXPECT_FALSE(menu.missionRows[1].root->At("Img"_path).IsActive());
  EXPECT_FALSE(menu.missionRows[2].root->IsActive());
  EXPECT_EQ(menu.icnCharaBase->spacing, 56);

  // In PvP training the auto button is locked with its lamp lit, and says it cannot be released.
  EXPECT_TRUE(gui().bar.BtnAutoLock->IsActive());
  EXPECT_TRUE(gui().bar.BtnAutoLamp->IsActive());
  EXPECT_FALSE(gui().bar.BtnAuto->ActEnable());
  EXPECT_EQ(gui().bar.AnimAutoInfoTxt->Text(), "不可解除");
  EXPECT_FALSE(gui().bar.numWave->GetNode().IsActive());
  EXPECT_EQ(gui().bar.numTurn->Text(), "回合 1/10");
  EXPECT_EQ(gui().actGauge.NumUseAfter.text->Text(), "0");

  // A tutorial lesson before the last one offers no switches, and no tutorial battle the menu, which its panel keeps
  // away from the fade on.
  EXPECT_TRUE(gui().bar.BtnMenu->GetNode().IsActive());
  setup.battleArgs->tutorialSequence = TutorialUtil::Sequence::BATTLE_01;
  hud->ShowSwitches(setup);
  EXPECT_FALSE(gui().bar.BtnAuto->GetNode().IsActive());
  EXPECT_FALSE(gui().bar.BtnFast->GetNode().IsActive());
  EXPECT_FALSE(gui().bar.BtnMenu->GetNode().IsActive());
  setup.battleArgs->tutorialSequence = TutorialUtil::Sequence::BATTLE_03;
  hud->ShowSwitches(setup);
  EXPECT_TRUE(gui().bar.BtnAuto->GetNode().IsActive());
  EXPECT_FALSE(gui().bar.BtnMenu->GetNode().IsActive());
}

// The auto button's text shows its colour entry: the plain one while the button answers, the locked one while the lock
// stands, dimmed with the button; with no captain the plain one, dimmed.
TEST_F(BattleHudTest, TheAutoButtonsTextShowsTheColourOfItsState) {
  setup.battleArgs = MakeShared<SceneBattleArgs>();
  const Color dim{CguiBehaviour::DisableColor.r, CguiBehaviour::DisableColor.g, CguiBehaviour::DisableColor.b, 1};
  const struct {
    const char* what;
    int autoOrder;
    int pvpTraining;
    bool noCaptain;
    const char* colour;
    bool dimmed;
  } cases[] = {{"free", 0, 0, false, "NORMAL", false},
               {"locked", -1, 0, false, "DISABLE", true},
               {"free again", 1, 0, false, "NORMAL", false},
               {"in PvP training", 0, 1, false, "DISABLE", true},
               {"without a captain", 0, 0, true, "NORMAL", true}};
  for (const auto& c : cases) {
    b().autoOrder = c.autoOrder;
    b().pvpTraining = c.pvpTraining;
    b().noCaptain = c.noCaptain;
    hud->ShowSwitches(setup);
    const Color entry = gui().bar.BtnAutoTxtColors->GetGameObjectById(c.colour);
    EXPECT_EQ(gui().bar.BtnAutoTxt->GetLabel().GetColor(), c.dimmed ? entry * dim : entry) << c.what;
  }
}

TEST_F(BattleHudTest, TheResultRecordStartsFromTheBattleAndThePartyBeforeIt) {
  DataManager::DmUserInfo().level = 12;
  DataManager::DmUserInfo().exp = 340;
  const auto member = [](int level, std::int64_t exp, int kizuna, std::int64_t kizunaExp) {
    auto chara = MakeShared<CharaDynamicData>();
    chara->id = 1;
    chara->level = level;
    chara->exp = exp;
    chara->kizunaLevel = kizuna;
    chara->kizunaExp = kizunaExp;
    auto pack = MakeShared<CharaPackData>();
    pack->id = 1;
    pack->dynamicData = chara;
    return pack;
  };
  b().deck.deckData = {member(20, 55, 3, 70), CharaPackData::MakeInvalid(), nullptr, member(8, 0, 1, 5)};
  setup.battleArgs = MakeShared<SceneBattleArgs>();
  setup.battleArgs->questOneId = 10010101;
  setup.restart = true;
  state.resultArgs = MakeShared<SceneBattleResultArgs>();
  SceneBattleResultArgs& result = *state.resultArgs;
  result.resultVoiceFirst = "left over";
  result.tryCount = 5;
  // The HUD fills it at the enable, once the entry has built the battle.
  hud->OnEnableScene();

  EXPECT_EQ(result.battleArgs.questOneId, 10010101);
  EXPECT_TRUE(result.restart);
  EXPECT_FALSE(result.debug);
  EXPECT_FALSE(result.pvpDeck);
  EXPECT_EQ(result.userLevel, 12);
  EXPECT_EQ(result.userExp, 340);
  EXPECT_THAT(result.charaLevel, ElementsAre(20, 0, 0, 8));
  EXPECT_THAT(result.charaExp, ElementsAre(55, 0, 0, 0));
  EXPECT_THAT(result.kizunaLevel, ElementsAre(3, 0, 0, 1));
  EXPECT_THAT(result.kizunaExp, ElementsAre(70, 0, 0, 5));
  EXPECT_FALSE(result.isSkip);
  EXPECT_EQ(result.tryCount, 1);
  EXPECT_THAT(result.resultVoiceFirst, IsEmpty());
  EXPECT_EQ(result.battleEndStatus, DataManagerQuest::BattleEndStatus::INVALID);

  // A PvP battle hands on the opponent's party too, whose presence makes a PvP result.
  b().pvpBattle = true;
  FillResultArgs(result, setup, b());
  EXPECT_TRUE(result.pvpDeck);
}

// The texts of the HUD that the layout could not place whole.
std::vector<std::string> CutShort(const Node& root) {
  std::vector<std::string> cut;
  for (const Ref<ui::Label>& label : root.GetAllInChildren<ui::Label>()) {
    const std::string text = label->PlainText();
    if (text.empty() || !label->GetNode().IsActiveInHierarchy()) continue;
    const auto letters = static_cast<std::size_t>(utf8::distance(text.begin(), text.end()));
    if (label->Layout().letters.size() < letters) cut.push_back(text + " at " + label->GetNode().Path());
  }
  return cut;
}

// With QUORREL_PICTURES set to a folder, the HUD in play is kept there as a picture.
TEST_F(BattleHudTest, TheHudInPlayShowsItsTextsWhole) {
  const char* folder = std::getenv("QUORREL_PICTURES");
  if (folder) gfx::Display::Get().SetTarget({1280, 720});
  b().addAction = 250;
  b().addCount = 0;
  b().playerSkillAdd = 1.5F;
  b().chainCount = 3;
  hud->SetNumYaseiTotal(120);
  gui().bar.numWave->SetText("WAVE 2/3");
  gui().bar.numTurn->SetText("回合 4");
  Frame(3);
  hud->DispChainCount();
  hud->waitIcon = {{.icon = gfx::Texture::White(), .paralysis = true}, {.icon = gfx::Texture::White()}};
  for (int frame = 0; frame < 8; ++frame) {
    hud->DispWaitSkill(Side::Player);
    Frame();
  }
  EXPECT_TRUE(gui().actGauge.ActGageExtra->GetNode().IsActive());
  EXPECT_THAT(CutShort(*hud->frontPanel()), IsEmpty());
  if (folder) gfx::Display::Get().SavePng(fmt::format("{}/battle_hud.png", folder));
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// The start, the duel's and the result's banners, as the HUD binds them, show the text of their label, in the label's
// clip; a label without a text of its own shows the banner's plain text. One banner dressed again and again shows one
// text at a time.
TEST_F(BattleHudTest, ABannerShowsTheTextAndClipOfItsLabel) {
  struct Case {
    std::string banner;
    std::string label;
    std::string text;
  };
  const Case cases[] = {
      {"AEImage_BattleStart", "BATTLE", "戰鬥開始"},
      {"AEImage_BattleStart", "PVP", "對戰開始"},
      {"AEImage_BattleStart", "FRIENDS", "友誼對戰"},
      {"AEImage_BattleStart", "EventYasei", "解放之戰"},
      {"AEImage_BattleStart", "TRAINING", "道場修行開始"},
      {"AEImage_Tactics_Attack", "First", "先攻"},
      {"AEImage_Tactics_Attack", "Late", "後攻"},
      {"AEImage_Result", "LOSE", "對戰結束"},
      {"AEImage_Result", "WIN", "勝利！"},
      {"AEImage_Result", "TRAINING", "修行結束"},
      {"AEImage_Result", "WIN", "勝利！"},
      {"AEImage_BattleStart", "PVP", "對戰開始"},
  };
  const std::map<std::string, const BannerView*> bound = {{"AEImage_BattleStart", &gui().banners.BattleStart},
                                                          {"AEImage_Tactics_Attack", &gui().tactics.TacticsAttack},
                                                          {"AEImage_Result", &gui().banners.Result}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.banner + " " + test.label);
    Node& banner = hud->frontPanel()->At(EnginePath(test.banner));
    LabelBanner(*bound.at(test.banner), test.label);
    std::vector<std::string> shown;
    for (const Ref<Node>& text : banner.At("Content"_path).Children()) {
      if (text->IsActive()) shown.push_back(text->Get<ui::Label>()->Text());
    }
    EXPECT_THAT(shown, testing::ElementsAre(test.text));
    const Ref<CguiReplaceAECtrl> clips = banner.Get<CguiReplaceAECtrl>();
    ASSERT_TRUE(clips);
    EXPECT_EQ(banner.Get<AEImage>()->sourceClip(), clips->GetSourceClipById(test.label));
  }
}

}  // namespace
}  // namespace battle
