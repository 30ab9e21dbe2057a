// The command phase's screen over the real HUD, deck and pop-ups: the turn's counters, a member's wild-power bonus, and
// the master skill's question answered through its window.
#include "battle/flow/command/command_view.h"

#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/command/hud_input.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/status/status_display.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "engine/audio/mixer.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/label.h"
#include "render/chara/chara_model_handle.h"
#include "tests/support/engine/audio/silent_sheet.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace battle {
namespace {

// With QUORREL_PICTURES set to a folder, the screens are kept there as pictures.
struct Pictures {
  // The member initializer of folder runs before this body although folder is declared below, so
  // the environment has been read here. Without the variable the display's target is left as it
  // was.
  Pictures() {
    if (folder) gfx::Display::Get().SetTarget({1280, 720});
  }
  // With pictures on, a call runs one frame more than with them off, so what follows it in a test
  // must not depend on an exact frame count.
  void Keep(World& world, const std::string& name) const {
    if (!folder) return;
    world.RunFrame();
    gfx::Display::Get().SavePng(std::string(folder) + "/" + name + ".png");
  }
  // Null when the variable is unset. Set but empty still counts as set, since only the pointer is
  // tested.
  const char* folder = std::getenv("QUORREL_PICTURES");
};

// Wires the view to a state, a battle and real parts, already in the command step with a party of
// three, so that a test only has to call the view and read the widgets.
class CommandViewTest : public ShellTest {
 protected:
  // The order follows the arguments: a part is emplaced before another one dereferences it,
  // because dereferencing an empty optional is undefined. The camera therefore comes before the
  // HUD, and the view, which takes most of the others, comes last.
  CommandViewTest() {
    state.resultArgs = MakeShared<SceneBattleResultArgs>();
    state.battle = std::make_unique<Battle>(random, state.view);
    camera.emplace(state);
    hud.emplace(state, setup, *camera);
    hud->OnEnableScene();
    deck.emplace(state);
    popUps.emplace(state, *deck, *camera);
    upkeep.emplace(state, *camera);
    gauges.emplace(state, *deck);
    status.emplace(state, *gauges);
    view.emplace(state, setup, *hud, *deck, *popUps, *upkeep, *status);
    state.machine.Enter(STEP::CommandSelect);
    // The index counts from 0 and the number from 1, so player[1] has idx 1 and number 2. The
    // tests pair player[k] with the deck's Chara[k].
    for (int k = 0; k < 3; ++k) {
      Friends& member = b().NewChara<Friends>();
      member.type = CharaDef::Type::FRIENDS;
      member.number = k + 1;
      member.idx = k;
      b().player.push_back(&member);
    }
    RunFrames();
  }

  Battle& b() const { return state.b(); }
  GUI& gui() { return hud->guiData(); }

  // Declared first, so that the display has its picture size before the constructor's body builds
  // the screens.
  Pictures pictures;
  // A fixed seed. Declared ahead of the state, it is destroyed after the battle that the state
  // owns and that was built with it.
  SeededRandom random{3};
  BattleSceneState state;
  BattleSetup setup;
  // These are optionals because they are built in the constructor's body, in an order other than
  // that of their declaration. Destruction goes by the declaration, so the view goes first.
  std::optional<BattleHud> hud;
  std::optional<CommandDeck> deck;
  std::optional<PopUps> popUps;
  std::optional<BattleCamera> camera;
  std::optional<FieldUpkeep> upkeep;
  std::optional<FieldGauges> gauges;
  std::optional<StatusDisplay> status;
  std::optional<CommandView> view;
};

// The two numbers run on the same view, 42 before 7, so the banner's second digit has to be
// switched off again and not merely left off.
TEST_F(CommandViewTest, TheTurnShowsInTheCounterTheMenuAndTheBanner) {
  b().turnCount = 42;
  view->ShowTurn("回合 42", TurnBannerOf(42));
  EXPECT_EQ(gui().bar.numTurn->Text(), "回合 42");
  EXPECT_EQ(hud->menuGui().root->At<CguiTextCtrl>("Base/Window/Box01/Param02/Num02"_path).Text(), "42");
  EXPECT_TRUE(gui().banners.AnimNumTurn2->GetNode().IsActive());
  // Lets the HUD refresh and the banner's animation advance for a few frames before the picture is
  // taken.
  for (int k = 0; k < 3; ++k) {
    hud->DispGui();
    RunFrames();
  }
  pictures.Keep(world, "command-turn");
  b().turnCount = 7;
  view->ShowTurn("回合 7", TurnBannerOf(7));
  EXPECT_FALSE(gui().banners.AnimNumTurn2->GetNode().IsActive()) << "one digit";
}

// The value is a whole number of tenths: 125 reads 12.5%. Zero is no bonus at all, so the text
// becomes empty instead of 0.0%, and the plus and the icon hide.
TEST_F(CommandViewTest, AMembersBonusShowsInTenthsOfAPercentWithItsPlus) {
  Node& text = gui().deck.Chara[1].root->At("Card/Num_Yasei"_path);
  view->ShowWildPowerBonus(*b().player[1], 125);
  EXPECT_EQ(text.Require<CguiTextCtrl>().Text(), "12.5%");
  EXPECT_TRUE(text.At("Txt_Plus"_path).IsActive());
  EXPECT_TRUE(text.At("Img_Kp"_path).IsActive());
  view->ShowWildPowerBonus(*b().player[1], 0);
  EXPECT_EQ(text.Require<CguiTextCtrl>().Text(), "");
  EXPECT_FALSE(text.At("Txt_Plus"_path).IsActive());
  EXPECT_FALSE(text.At("Img_Kp"_path).IsActive());
}

// A member's bonus that comes in again (her command taken back) restarts every shown bonus's pulse, so that all the
// icons of one level beat together.
TEST_F(CommandViewTest, EveryMembersBonusPulsesInStepOnceOneComesIn) {
  const auto icon = [this](int slot) -> Node& { return gui().deck.Chara[slot].root->At("Card/Num_Yasei/Img_Kp"_path); };
  // The deck is shown.
  for (Node* shown = &icon(0); shown; shown = shown->RawParent()) shown->SetActive(true);
  // Tries the first and the last slot as the late one, so a pulse that merely follows one fixed
  // slot would fail in one of the rounds.
  for (const int late : {0, 2}) {
    for (int k = 0; k < 3; ++k) view->ShowWildPowerBonus(*b().player[k], 125);
    // The others are well into their pulse when the late bonus returns: 7 + 5 = 12 frames for slot
    // 0 and 7 + 17 = 24 for slot 2. Had only the late icon restarted, the scales would differ.
    RunFrames(7);
    view->ShowWildPowerBonus(*b().player[late], 0);
    RunFrames(5 + 6 * late);
    view->ShowWildPowerBonus(*b().player[late], 125);
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames();
      for (int k = 0; k < 3; ++k)
        ASSERT_FLOAT_EQ(icon(k).LocalScale().x, icon(late).LocalScale().x)
            << k << " beside " << late << ", frame " << frame;
    }
    // Icons that all stand still would also agree in scale, so this shows that the comparison
    // above was made on a moving pulse.
    ASSERT_GT(icon(late).LocalScale().x, 1.0F) << "it pulses";
    // Clears all bonuses so that the next round starts from hidden icons.
    for (int k = 0; k < 3; ++k) view->ShowWildPowerBonus(*b().player[k], 0);
  }
}

// The bonus and its plus show the colour of its level: from a pale cream below 20% to red from 60%.
TEST_F(CommandViewTest, AMembersBonusShowsTheColourOfItsLevel) {
  Node& text = gui().deck.Chara[1].root->At("Card/Num_Yasei"_path);
  const struct {
    int shown;
    Color colour;
  } cases[] = {{125, Color::FromBytes(255, 251, 235)},
               {250, Color::FromBytes(247, 251, 90)},
               {450, Color::FromBytes(255, 153, 7)},
               {650, Color::FromBytes(255, 78, 0)},
               {199, Color::FromBytes(255, 251, 235)}};
  // One label goes through all the rows. The last, 199, lies just under the 20% limit and follows
  // the red of 650, so the colour must also go back down.
  for (const auto& [shown, colour] : cases) {
    view->ShowWildPowerBonus(*b().player[1], shown);
    for (Node* label : {&text, &text.At("Txt_Plus"_path)}) {
      EXPECT_EQ(label->Require<ui::Label>().GetColor(), colour) << shown << " " << label->Name();
    }
  }
}

TEST_F(CommandViewTest, TheMasterSkillsQuestionIsAnsweredThroughItsWindow) {
  b().playerSkill = static_cast<int>(SkillType::MOVE_POINT_ADD);
  b().playerSkillExec = 0;
  state.machine.subStep = SUBSTEP::Confirm;
  view->OpenSkillWindow({.message = "效果\n\n<color=orange>確定要使用嗎？</color>", .positive = true});
  // The window opens over several frames; its title is read and its button pressed only once it
  // stands open.
  ASSERT_TRUE(RunUntil([this] { return view->SkillWindowOpened(); }));
  EXPECT_EQ(CanvasManager::HdlOpenWindowBasic().m_TitleText->Text(), "確認使用隊長技能");
  pictures.Keep(world, "command-skill-question");
  Choose("ButtonR");
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Skill) << "YES";
}

TEST_F(CommandViewTest, ATouchOnAFieldGaugeFindsItsFighter) {
  const Ref<Node> field = Resources::Instantiate("SceneBattle/FieldSceneBattle");
  // This local hides the fixture's member of the same name. It is set up with the camera of a
  // field instantiated here.
  FieldGauges gauges(state, *deck);
  gauges.Setup(*gui().root, field->At("Camera"_path).Require<gfx::Camera>(), hud->skillPopUps());
  gauges.OnEnableScene();
  for (int k = 0; k < 2; ++k) {
    Enemy& enemy = b().NewChara<Enemy>();
    enemy.type = CharaDef::Type::ENEMY;
    enemy.idx = k;
    enemy.number = k + 1;
    enemy.wave = 1;
    enemy.maxHp = enemy.nowHp = 1000;
    b().enemy.push_back(&enemy);
    b().emyWave.push_back(&enemy);
  }
  gauges.CreateWaveGauges(b());
  const BattleInput::GaugeOwner owner = GaugeOwnerOf(state, gauges);
  // Asserted first, because a missing gauge would make the lookups below meaningless. Two enemies
  // are needed to show that the lookup tells gauges apart, and a node outside them yields null.
  ASSERT_TRUE(gauges.TouchGageOf(*b().emyWave[1]));
  EXPECT_EQ(owner(gauges.TouchGageOf(*b().emyWave[1])), b().emyWave[1]);
  EXPECT_EQ(owner(gauges.TouchGageOf(*b().emyWave[0])), b().emyWave[0]);
  EXPECT_EQ(owner(Node::Create("Elsewhere")), nullptr);
}

// A chosen member says its own line of choice.
TEST_F(CommandViewTest, AChosenMemberSaysItsLineOfChoice) {
  SoundAssets& sounds = Upcall<SoundAssets>::Wire<SoundAssets>();
  const std::string sheet = SoundManager::CharaIdToSheet(1);
  const std::string line = SoundManager::CreateVoiceNameByType(sheet, VOICE_TYPE::ACT01);
  // The bank is written before the sheet is loaded and holds just the one cue that the choice is
  // expected to play.
  WriteSilentCueBank(sounds.AssetPath() / "assets" / (sheet + ".acb"), {{line, 500}}, "VOICE");
  SoundManager::LoadCueSheet(sheet);
  std::vector<std::string> played;
  audio::Mixer::Current().cuePlayed.Add(Unowned([&](const std::string& cue) { played.push_back(cue); }));
  CharaModelHandle& model = Node::Create(sheet).Add<CharaModelHandle>();
  model.loadVoiceCueSheetName = sheet;
  state.fighters.Of(*b().player[0]).model = model;
  FriendsCommand cmd;
  cmd.chara = b().player[0];
  view->ShowChosen(cmd);
  // Exactly one cue in all: a second line, or the same one twice, would fail as well.
  EXPECT_THAT(played, testing::ElementsAre(line));
}

}  // namespace
}  // namespace battle
