// The hits that the timeline lands show on the battle's screen: a quest enemy's gauge has no damage flash to restart
// and takes its number all the same, an opponent's gauge restarts its flash, a fighter whose model is switched off
// loses its gauge, a huge model with parts takes a plain huge enemy's gauge, and a fallen enemy's drop joins the
// continue window's treasure boxes.
#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/endings/continue_offer.h"
#include "battle/flow/hits/hit_timeline.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/deck_views.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/battle_hud.h"
#include "data/item/item_statics.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "render/chara/chara_model_handle.h"
#include "tests/support/ui/shell_test.h"
#include "ui/ae/ae_image.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace battle {
namespace {

class TimelineOnTheGauges : public ShellTest {
 protected:
  TimelineOnTheGauges() {
    state.battle = std::make_unique<Battle>(random, state.view);
    hud.emplace(state, setup, hudCamera);
    hud->OnEnableScene();
    field = Resources::Instantiate("SceneBattle/FieldSceneBattle");
    fieldCamera = field->At("Camera"_path).Require<gfx::Camera>();
    deck.Setup(hud->deck(), {hud->masterSkill(), hud->tactics(), hud->banners()}, hud->backGui(), *field, fieldCamera);
    deck.onOpens = {&*hud, &BattleHud::OnDeckOpens};
    gauges.Setup(*hud->frontPanel(), fieldCamera, hud->skillPopUps());
    deck.SetGauges(gauges);
    hud->AddShare(deck);
    hud->AddShare(gauges);
    deck.OnEnableScene();
    gauges.OnEnableScene();
    state.view.Add(gauges);
    continueOffer.OnCreateSceneWait();
    continueOffer.OnEnableScene();
  }

  Battle& b() { return state.b(); }

  template <class T>
  T& Fighter(std::vector<T*>& side, CharaDef::Type type, int number) {
    T& chr = b().NewChara<T>();
    chr.type = type;
    chr.number = number;
    chr.idx = number - 1;
    chr.wave = 1;
    chr.charaId = 300 + number;
    chr.maxHp = chr.nowHp = chr.newHp = 1000;
    chr.maxKp = 100;
    side.push_back(&chr);
    return chr;
  }

  // One hit of `damage` from `actor` on `target`, played to its end; `fells` when it is the target's fall.
  void Strike(Chara& actor, Chara& target, int damage = 100, bool fells = false) {
    auto act = Share(Action{});
    act->chara = &actor;
    act->target = &target;
    act->actParam = Share(CharaStaticAction{});
    Shared<Tag> tag = TagOf(target, fells ? 1 : 0);
    tag->hp = damage;
    act->act.push_back({.dmg = &entry, .tag = {tag}, .tim = 0.1F});
    timeline.Start(act);
    for (int frame = 0; frame < 60 && timeline.StepOf(*act) != CMDSTEP::End; ++frame) {
      RunFrames();
      timeline.UpdateAction(act, true);
    }
    EXPECT_EQ(timeline.StepOf(*act), CMDSTEP::End);
  }

  int Numbers() { return static_cast<int>(GaugeHoldersView(*hud->frontPanel()).NumDamage->ChildCount()); }
  std::string LastNumber() {
    const Node& numbers = *GaugeHoldersView(*hud->frontPanel()).NumDamage;
    return DamageNumberView(numbers.Child(numbers.ChildCount() - 1)).Num->Text();
  }

  SeededRandom random{3};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera hudCamera{state};
  std::optional<BattleHud> hud;
  Ref<Node> field;
  Ref<gfx::Camera> fieldCamera;
  CommandDeck deck{state};
  FieldGauges gauges{state, deck};
  BattleCamera camera{state};
  FieldUpkeep upkeep{state, camera};
  ContinueOffer continueOffer{state, upkeep};
  HitTimeline timeline{state, camera, upkeep, &continueOffer};
  CharaDamageParam entry;
};

TEST_F(TimelineOnTheGauges, AQuestEnemysGaugeHasNoFlashAndTakesItsNumber) {
  Friends& member = Fighter(b().player, CharaDef::Type::FRIENDS, 1);
  Enemy& enemy = Fighter(b().emyWave, CharaDef::Type::ENEMY, 1);
  b().enemy.push_back(&enemy);
  gauges.CreateGauges(b());
  gauges.CreateWaveGauges(b());
  ASSERT_TRUE(gauges.GaugeOf(enemy));
  Strike(member, enemy);
  EXPECT_EQ(enemy.nowHp, 900);
  ASSERT_EQ(Numbers(), 1);
  EXPECT_EQ(LastNumber(), "100");
  // And the other way round, on a party member's quest gauge.
  Strike(enemy, member);
  EXPECT_EQ(member.nowHp, 900);
  EXPECT_EQ(Numbers(), 2);
}

// An enemy's bar shows what each hit has left of its HP, on the command camera's view of the field.
TEST_F(TimelineOnTheGauges, AnEnemysBarShowsWhatEachHitLeaves) {
  Friends& member = Fighter(b().player, CharaDef::Type::FRIENDS, 1);
  Enemy& enemy = Fighter(b().emyWave, CharaDef::Type::ENEMY, 1);
  b().enemy.push_back(&enemy);
  gauges.CreateGauges(b());
  gauges.CreateWaveGauges(b());
  state.fighters.Of(enemy).obj = Node::Create("Enemy");
  const Ref<Node> gauge = gauges.GaugeOf(enemy);
  ASSERT_TRUE(gauge);
  const FieldGaugeView view(*gauge);
  for (const auto& [damage, left] : {std::pair(100, 0.9F), std::pair(250, 0.65F)}) {
    Strike(member, enemy, damage);
    gauges.DispFieldGauges({.cameraType = CameraType::Command, .commandCamera = true});
    EXPECT_FLOAT_EQ(view.hpBar->Fill(), left) << damage;
  }
}

// A fallen fighter's model is switched off once it has faded, while its node stays in the field: its gauge goes with
// the model, on every side, and comes back with it.
TEST_F(TimelineOnTheGauges, AFighterWhoseModelIsSwitchedOffLosesItsGauge) {
  // The party's gauges show in the command camera only at the highest speed.
  state.superSpeed = true;
  Friends& member = Fighter(b().player, CharaDef::Type::FRIENDS, 1);
  Friends& opponent = Fighter(b().versus, CharaDef::Type::INVALID, 1);
  Enemy& enemy = Fighter(b().emyWave, CharaDef::Type::ENEMY, 1);
  b().enemy.push_back(&enemy);
  gauges.CreateGauges(b());
  gauges.CreateWaveGauges(b());
  const GuiFrame command{.cameraType = CameraType::Command, .commandCamera = true};
  struct Case {
    const char* side;
    Chara* fighter;
  };
  for (const auto& [side, fighter] : {Case{"enemy", &enemy}, Case{"opponent", &opponent}, Case{"member", &member}}) {
    SCOPED_TRACE(side);
    CharaModelHandle& model = Node::Create("Model").Add<CharaModelHandle>();
    FighterView& view = state.fighters.Of(*fighter);
    view.obj = &model.GetNode();
    view.model = &model;
    const Ref<Node> gauge = gauges.GaugeOf(*fighter);
    ASSERT_TRUE(gauge);
    gauges.DispFieldGauges(command);
    EXPECT_TRUE(gauge->IsActive()) << "standing";
    model.SetModelActive(false);
    gauges.DispFieldGauges(command);
    EXPECT_TRUE(model.GetNode().IsActive());
    EXPECT_FALSE(gauge->IsActive()) << "model switched off";
    model.SetModelActive(true);
    gauges.DispFieldGauges(command);
    EXPECT_TRUE(gauge->IsActive()) << "model back";
  }
}

// A huge model with parts on the field takes the gauges of its parts: a plain huge enemy of the same wave shows none
// while that model stands, and shows its own once the model is switched off.
TEST_F(TimelineOnTheGauges, AHugeModelWithPartsHidesAPlainHugeEnemysGauge) {
  struct Case {
    int otherHuge;
    bool otherShown;
    bool plainShown;
  };
  const GuiFrame command{.cameraType = CameraType::Command, .commandCamera = true};
  for (const Case& c :
       {Case{2, true, false}, Case{3, true, false}, Case{2, false, true}, Case{1, true, true}, Case{0, true, true}}) {
    SCOPED_TRACE(testing::Message() << "other huge " << c.otherHuge << (c.otherShown ? ", shown" : ", switched off"));
    b().emyWave.clear();
    Enemy& plain = Fighter(b().emyWave, CharaDef::Type::ENEMY, 1);
    Enemy& other = Fighter(b().emyWave, CharaDef::Type::ENEMY, 2);
    plain.huge = 1;
    other.huge = c.otherHuge;
    gauges.CreateWaveGauges(b());
    for (Enemy* enemy : {&plain, &other}) {
      CharaModelHandle& model = Node::Create("Model").Add<CharaModelHandle>();
      state.fighters.Of(*enemy).obj = &model.GetNode();
      state.fighters.Of(*enemy).model = &model;
      model.SetModelActive(enemy == &plain || c.otherShown);
    }
    gauges.DispFieldGauges(command);
    const Ref<Node> gauge = gauges.GaugeOf(plain);
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->IsActive(), c.plainShown);
  }
}

// A part of an enemy keeps the break picture of its gauge, as a boss does, and shows it in place of its bar once it
// has broken; a plain enemy's gauge has none.
TEST_F(TimelineOnTheGauges, ABrokenPartsGaugeShowsItsBreakInPlaceOfItsBar) {
  Enemy& body = Fighter(b().emyWave, CharaDef::Type::ENEMY, 1);
  Enemy& part = Fighter(b().emyWave, CharaDef::Type::PARTS, 2);
  part.body = &body;
  part.hasModel = false;
  gauges.CreateWaveGauges(b());
  CharaModelHandle& model = Node::Create("Model").Add<CharaModelHandle>();
  state.fighters.Of(body).obj = &model.GetNode();
  state.fighters.Of(body).model = &model;
  state.fighters.Of(part).parts = Node::Create("PartNode");
  model.SetModelActive(true);
  EXPECT_FALSE(FieldGaugeView(*gauges.GaugeOf(body)).HpGage_Break);
  const Ref<Node> gauge = gauges.GaugeOf(part);
  ASSERT_TRUE(gauge);
  const FieldGaugeView view(*gauge);
  ASSERT_TRUE(view.HpGage_Break);
  part.nowHp = part.escapeHp - 1;
  gauges.DispFieldGauges({.cameraType = CameraType::Command, .commandCamera = true});
  EXPECT_TRUE(view.HpGage_Break->IsActive());
  EXPECT_FALSE(view.hpBar->GetNode().IsActive());
}

// The glows of an opponent's MP bar, for a full gauge, for a doubled one and for one that gains no MP, each with the
// animation that its gauge's template gives it, pulse over their whole animations from their start once shown; the
// doubled one's is the plain glow, but for an opponent whose arts is fully grown the colour of its kind.
TEST_F(TimelineOnTheGauges, TheGlowsOfAnOpponentsMpBarPulseInTheColourOfItsGrownArts) {
  using Card = CharaDef::OrderCardType;
  struct Case {
    bool versus;
    bool artsMax;
    Card synergy;
    std::string clip;
  };
  int number = 0;
  for (const Case& c : {Case{false, true, Card::BEAT, "NORMAL"}, Case{true, false, Card::BEAT, "NORMAL"},
                        Case{true, true, Card::BEAT, "MAX_R"}, Case{true, true, Card::ACTION, "MAX_B"},
                        Case{true, true, Card::TRY, "MAX_G"}}) {
    SCOPED_TRACE(c.clip);
    Chara& chr = c.versus ? static_cast<Chara&>(Fighter(b().versus, CharaDef::Type::INVALID, ++number))
                          : Fighter(b().emyWave, CharaDef::Type::ENEMY, ++number);
    chr.arts = Share(CharaStaticAction{});
    chr.arts->authParam.SynergyFlag = c.synergy;
    chr.artsMax = c.artsMax;
    if (c.versus)
      gauges.CreateGauges(b());
    else
      gauges.CreateWaveGauges(b());
    const Ref<Node> gauge = gauges.GaugeOf(chr);
    ASSERT_TRUE(gauge);
    const FieldGaugeView view(*gauge);
    ASSERT_TRUE(view.kpAE);
    ASSERT_TRUE(view.AEImage_MAX_MPdouble);
    EXPECT_EQ(view.AEImage_MAX_MPdouble->sourceClip(), view.AEImage_MAX_MPdoubleClips->GetSourceClipById(c.clip));
    for (AEImage* glow : {view.kpAE.Get(), view.AEImage_MAX_MPdouble.Get()}) {
      EXPECT_FALSE(glow->GetNode().IsActive());
      EXPECT_TRUE(glow->autoPlay);
      EXPECT_TRUE(glow->playLoop);
      EXPECT_FLOAT_EQ(glow->playOutTime(), glow->duration());
      EXPECT_GT(glow->duration(), 0) << glow->GetNode().Name() << " has no animation of its own";
    }
    if (c.versus) continue;
    // An enemy's mark of MP that does not grow hides with its gauge part, its glow ready under it.
    ASSERT_TRUE(view.kpNoMPAE);
    EXPECT_FALSE(view.kpNoMP->IsActive());
    AEImage& fresh = *view.kpNoMPAE;
    EXPECT_TRUE(fresh.autoPlay);
    EXPECT_TRUE(fresh.playLoop);
    EXPECT_FLOAT_EQ(fresh.playOutTime(), fresh.duration());
    EXPECT_FLOAT_EQ(fresh.playTime(), 0);
    EXPECT_GT(fresh.duration(), 0);
  }
}

TEST_F(TimelineOnTheGauges, AnOpponentsGaugeRestartsItsDamageFlash) {
  b().pvpBattle = true;
  Friends& member = Fighter(b().player, CharaDef::Type::FRIENDS, 1);
  Friends& opponent = Fighter(b().versus, CharaDef::Type::INVALID, 1);
  gauges.CreateGauges(b());
  const Ref<Node> gauge = gauges.GaugeOf(opponent);
  ASSERT_TRUE(gauge);
  AEImage& flash = *FieldGaugeView(*gauge).dmgAE;
  ASSERT_GT(flash.playTime(), 0);
  Strike(member, opponent);
  EXPECT_EQ(opponent.nowHp, 900);
  EXPECT_EQ(Numbers(), 1);
  EXPECT_LT(flash.playTime(), flash.duration());
}

TEST_F(TimelineOnTheGauges, AFallenEnemysDropJoinsTheContinueWindowsTreasureBoxes) {
  Friends& member = Fighter(b().player, CharaDef::Type::FRIENDS, 1);
  Enemy& plain = Fighter(b().emyWave, CharaDef::Type::ENEMY, 1);
  Enemy& rich = Fighter(b().emyWave, CharaDef::Type::ENEMY, 2);
  rich.dropItem = ItemData(9001, 1, ItemCommonData::CreateDirect(9001, "寶石", "", 0, ItemDef::Rarity::STAR3, 99));
  gauges.CreateGauges(b());
  gauges.CreateWaveGauges(b());
  const ContinueGUI& gui = *continueOffer.Gui();
  auto shown = [&gui] {
    return std::ranges::count_if(gui.dropItem,
                                 [](const Ref<CguiReplaceSpriteCtrl>& box) { return box->GetNode().IsActive(); });
  };
  ASSERT_GE(gui.dropItem.size(), 2U);
  Strike(member, plain, 2000, true);
  EXPECT_EQ(shown(), 0);
  Strike(member, rich, 100);
  EXPECT_EQ(shown(), 0);
  Strike(member, rich, 2000, true);
  EXPECT_EQ(rich.nowHp, -1);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(gui.dropItem.front()->GetNode().IsActive());
}

}  // namespace
}  // namespace battle
