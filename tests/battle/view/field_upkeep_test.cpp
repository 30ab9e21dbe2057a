// The field's upkeep over the authored party's battle on the stepped clock: the effects that it tracks, flies and
// swaps, the parts of an enemy that break and come back, and the motions of a fall and a revival.
#include "battle/flow/command/battle_input.h"
#include "battle/flow/endings/pause_overlays.h"
#include "battle/rules/buffs/buff_landing.h"
#include "battle/view/hud/battle_hud.h"
#include "render/layers/game_layers.h"
#include "tests/support/battle/field_world.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/ae/clip_script.h"

namespace battle {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FieldUpkeepTest : public FieldWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(FieldWorld::SetUp());
    ASSERT_NO_FATAL_FAILURE(Open());
    state.machine.step = STEP::CommandSelect;
    for (const std::string name :
         {"Ef_info_monster_die", "Ef_info_monster_appear", "Ef_info_revival", "Ef_buff_ice_small", "Ef_buff_ice_middle",
          "Ef_buff_ice_large", "Ef_buff_ice_middle_boss", "Ef_buff_stun_lp", "Ef_info_tessine_glowmote",
          "Ef_buff_heal"})
      EffectManager::ReqLoadEffect(name, AssetManager::OWNER::Battle);
    ASSERT_TRUE(RunUntil([] { return ORVFW::Ab::Manager::IsDone(); }));
  }

  // An ailment on `chr` placed by the first enemy.
  static void Afflict(Chara& chr, BuffType type, int count = 1) {
    chr.buff.push_back(Share(Buff{.buffType = type, .count = count, .chrTyp = CharaDef::Type::ENEMY, .chrIdx = 0}));
  }

  static std::vector<std::string> Names(const std::vector<Shared<EffectData>>& effects) {
    std::vector<std::string> names;
    for (const Shared<EffectData>& eff : effects) names.push_back(eff->EffectName);
    return names;
  }

  // A part of the first enemy that can come back, drawn with its body at a node of its own.
  Enemy& AddPart() {
    Enemy& part = b().NewChara<Enemy>();
    part.hasModel = false;
    part.type = CharaDef::Type::PARTS;
    part.body = b().emyWave.front();
    part.partsType = CharaDef::PartsType::SUBUNIT;
    part.deathEffect = "Ef_info_monster_die";
    part.nowHp = part.maxHp = 100;
    b().emyWave.push_back(&part);
    ViewOf(part).parts = Node::Create("PartNode");
    ViewOf(part).parts->SetPosition({1, 2, 3});
    return part;
  }
};

TEST_F(FieldUpkeepTest, TracksTheAppearEffectOfAReturningPartUntilItHasFinished) {
  Enemy& part = AddPart();
  part.nowHp = -1;
  Upkeep();
  EXPECT_TRUE(part.death);
  EXPECT_THAT(Names(upkeep.effectData), Contains("Ef_info_monster_die"));
  ASSERT_TRUE(RunUntil([this] {
    upkeep.UpdateEffect();
    return upkeep.effectData.empty();
  }));

  // It comes back: its appear effect plays where the part is, and goes once it has played.
  part.nowHp = 50;
  Upkeep();
  EXPECT_FALSE(part.death);
  ASSERT_THAT(Names(upkeep.effectData), Contains("Ef_info_monster_appear"));
  const Shared<EffectData> appear = upkeep.effectData.back();
  EXPECT_EQ(appear->effectObject->Position(), Vec3(1, 2, 3));
  ASSERT_TRUE(RunUntil([this] {
    upkeep.UpdateEffect();
    return upkeep.effectData.empty();
  }));
  RunFrames();
  EXPECT_FALSE(appear->effectObject);
}

// The rules' tales of an effect reach the field through the scene's view: a heal with its effect plays it on the
// healed member, one without plays none, nor one on a member while the deck shows, and a part without a model shows an
// effect where the part is. An effect on a
// fighter stands under the battle's effect root on the model's layer and is carried by the model, neither turned nor
// scaled with it: an enemy faces the other way, and its effects would show turned round.
TEST_F(FieldUpkeepTest, PlaysTheRulesEffectsOnTheFightersUnderTheEffectRoot) {
  Friends& member = *b().player.front();
  Enemy& enemy = *b().emyWave.front();
  member.width = 1;
  enemy.width = 3;
  enemy.hugeX = 0.5F;
  enemy.offZ = 0.25F;
  const std::size_t before = upkeep.effect->Children().size();
  state.view.ShowHeal(member, 120, false);
  EXPECT_EQ(upkeep.effect->Children().size(), before);

  const struct {
    Chara* chr;
    float scale;
    Vec3 offset;
  } cases[] = {{&member, 0.6F, Vec3(0)}, {&enemy, 1.5F, Vec3(0.5F, 0, 0.25F)}};
  for (const auto& [chr, scale, offset] : cases) {
    SCOPED_TRACE(chr->charaId);
    Node& model = ModelOf(*chr).GetNode();
    model.SetLocalEuler({0, 90, 0});
    model.SetLocalScale(Vec3(2));
    state.view.ShowHeal(*chr, 120, true);
    ASSERT_EQ(upkeep.effect->Children().size(), before + 1);
    const Ref<Node> heal = upkeep.effect->Children().back();
    EXPECT_EQ(heal->Layer(), ModelOf(*chr).GetLayer());
    EXPECT_EQ(heal->LocalScale(), Vec3(scale));
    // It follows the model, by its offset from the model's place.
    model.SetPosition(model.Position() + Vec3(1, 0, 0));
    RunFrames();
    const Vec3 hara = ModelOf(*chr).GetHaraPos();
    EXPECT_NEAR(heal->Position().x, hara.x + offset.x, 1e-4);
    EXPECT_NEAR(heal->Position().y, model.Position().y, 1e-4);
    EXPECT_NEAR(heal->Position().z, hara.z + offset.z, 1e-4);
    EXPECT_EQ(heal->Rotation(), Quat());
    // The model holds it until it has played; the field tracks none.
    EXPECT_THAT(upkeep.effectData, IsEmpty());
    ASSERT_TRUE(RunUntil([&heal] { return !heal; }));
  }

  Enemy& part = AddPart();
  state.view.ShowEffect(part, "Ef_buff_heal");
  ASSERT_EQ(upkeep.effectData.size(), 1U);
  const Ref<Node> atPart = upkeep.effectData.back()->effectObject;
  EXPECT_EQ(atPart->Parent().Get(), upkeep.effect.Get());
  EXPECT_EQ(atPart->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(atPart->Layer(), GameLayer::kFieldEnemy);
  // The rules' own effects keep their size, and play at once.
  EXPECT_EQ(atPart->LocalScale(), Vec3(1));
  EXPECT_TRUE(atPart->IsActive());
  ASSERT_TRUE(RunUntil([this] {
    upkeep.UpdateEffect();
    return upkeep.effectData.empty();
  }));

  // A part's heal stands where the part is, whatever depth its data gives the model it has not got.
  part.offZ = 0.75F;
  state.view.ShowHeal(part, 120, true);
  ASSERT_EQ(upkeep.effectData.size(), 1U);
  EXPECT_EQ(upkeep.effectData.back()->effectObject->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(upkeep.effectData.back()->effectObject->Layer(), GameLayer::kFieldEffect);
  ASSERT_TRUE(RunUntil([this] {
    upkeep.UpdateEffect();
    return upkeep.effectData.empty();
  }));

  // While the deck shows, a member's heal shows nothing on the field, as its gauge shows no number; an enemy's does.
  const Ref<Node> deck = Node::Create("DeckAll");
  camera.backDeckAll = deck;
  const std::size_t shown = upkeep.effect->Children().size();
  state.view.ShowHeal(member, 120, true);
  EXPECT_EQ(upkeep.effect->Children().size(), shown);
  state.view.ShowHeal(enemy, 120, true);
  EXPECT_EQ(upkeep.effect->Children().size(), shown + 1);
  camera.backDeckAll = nullptr;
}

// The effects that tactics queue play in the paused frame before the step: the revival where the fighter stands, for
// the field to track; any other under the effect root, carried by the fighter's model and not turned with it.
TEST_F(FieldUpkeepTest, TheQueuedTacticsEffectsPlayOnTheirFightersUnderTheEffectRoot) {
  BattleHud hud{state, setup, camera};
  hud.OnEnableScene();
  BattleInput input{state};
  PauseOverlays pauses{state, hud, input, upkeep};
  Friends& member = *b().player.front();
  Enemy& enemy = *b().emyWave.front();
  Node& model = ModelOf(enemy).GetNode();
  model.SetLocalEuler({0, 90, 0});
  const std::size_t before = upkeep.effect->Children().size();
  b().tacticsEff = {{&enemy, "Ef_buff_heal"}, {&member, "Ef_info_revival"}};
  EXPECT_TRUE(pauses.Tactics());
  EXPECT_THAT(b().tacticsEff, IsEmpty());
  ASSERT_EQ(upkeep.effect->Children().size(), before + 2);
  EXPECT_THAT(Names(upkeep.effectData), ::testing::ElementsAre("Ef_info_revival"));
  EXPECT_EQ(upkeep.effectData.front()->effectObject->LocalPosition(), ModelOf(member).GetNode().LocalPosition());
  const Ref<Node> onEnemy = upkeep.effect->Children().at(before);
  EXPECT_EQ(onEnemy->Layer(), ModelOf(enemy).GetLayer());
  RunFrames();
  EXPECT_NEAR(onEnemy->Position().x, ModelOf(enemy).GetHaraPos().x, 1e-4);
  EXPECT_NEAR(onEnemy->Position().z, ModelOf(enemy).GetHaraPos().z, 1e-4);
  EXPECT_EQ(onEnemy->Rotation(), Quat());
}

TEST(HealEffectScaleTest, GrowsWithTheFightersWidth) {
  const struct {
    float width;
    float scale;
  } cases[] = {{0, 0.6F}, {1.49F, 0.6F}, {1.5F, 1}, {2.99F, 1}, {3, 1.5F}, {5, 1.5F}};
  for (const auto& [width, scale] : cases) EXPECT_EQ(HealEffectScaleOf(width), scale) << width;
}

TEST_F(FieldUpkeepTest, LeavesAPartOfAnotherKindBroken) {
  Enemy& part = AddPart();
  part.partsType = CharaDef::PartsType{};
  part.nowHp = -1;
  Upkeep();
  part.nowHp = 50;
  Upkeep(3);
  EXPECT_TRUE(part.death);
  EXPECT_THAT(Names(upkeep.effectData), ::testing::Not(Contains("Ef_info_monster_appear")));
}

TEST_F(FieldUpkeepTest, ShowsAMissileOfNoFlightAtItsGoalAndTakesItAway) {
  Shared<EffectData> eff = EffectManager::InstantiateEffect("Ef_buff_stun_lp", upkeep.effect);
  ASSERT_TRUE(eff);
  const Ref<Node> node = eff->effectObject;
  const Chara& actor = *b().player.front();
  upkeep.missile.push_back({.eff = eff, .len = 0, .pos = {0, 0, 0}, .tag = {4, 1, 2}, .chr = &actor});
  upkeep.missile.push_back({.eff = EffectManager::InstantiateEffect("Ef_buff_stun_lp", upkeep.effect),
                            .len = 1,
                            .pos = {0, 0, 0},
                            .tag = {3, 0, 0},
                            .chr = &actor});
  Upkeep();
  EXPECT_EQ(node->LocalPosition(), Vec3(4, 1, 2));
  ASSERT_EQ(upkeep.missile.size(), 1U);
  EXPECT_TRUE(upkeep.HasMissile(actor));
  // The other flies on a straight line for its second.
  EXPECT_NEAR(upkeep.missile.front().eff->effectObject->LocalPosition().x, 0.1F, 1e-4);
  Upkeep(30);
  EXPECT_THAT(upkeep.missile, IsEmpty());
  EXPECT_FALSE(upkeep.HasMissile(actor));
  RunFrames();
  EXPECT_FALSE(node);
}

TEST_F(FieldUpkeepTest, NamesTheIceByItsStacksAndSwapsItInTheSameFrame) {
  Friends& member = *b().player.front();
  struct Case {
    int count;
    bool boss;
    std::string name;
  };
  const Case cases[] = {{1, false, "Ef_buff_ice_small"},
                        {2, false, "Ef_buff_ice_middle"},
                        {4, false, "Ef_buff_ice_large"},
                        {2, true, "Ef_buff_ice_middle_boss"}};
  for (const Case& c : cases) {
    member.buff.clear();
    member.type = c.boss ? CharaDef::Type::BOSS : CharaDef::Type::FRIENDS;
    Afflict(member, BuffType::ICE, c.count);
    Upkeep();
    ASSERT_TRUE(ViewOf(member).effIce) << c.name;
    EXPECT_EQ(ViewOf(member).effIce->EffectName, c.name);
  }
  member.type = CharaDef::Type::FRIENDS;
  member.buff.front()->count = 3;
  Upkeep();
  EXPECT_EQ(ViewOf(member).effIce->EffectName, "Ef_buff_ice_large");
  // From the clear on no ailment shows.
  state.machine.step = STEP::GameClear;
  Upkeep();
  EXPECT_FALSE(ViewOf(member).effIce);
}

TEST_F(FieldUpkeepTest, TakesTheStunAwayFromOneWhoFalls) {
  Friends& member = *b().player.front();
  Afflict(member, BuffType::STUN);
  Upkeep();
  ASSERT_TRUE(ViewOf(member).effStun);
  member.nowHp = member.escapeHp - 1;
  Upkeep();
  EXPECT_FALSE(ViewOf(member).effStun);
}

TEST_F(FieldUpkeepTest, LaysAFallenMemberDownAndGetsItUpAgain) {
  Friends& member = *b().player.front();
  CharaModelHandle& model = ModelOf(member);
  ASSERT_TRUE(RunUntil([&] {
    upkeep.UpdateEffect();
    return model.IsCurrentAnimation(ActKey::IDLING);
  }));
  member.nowHp = member.escapeHp - 1;
  model.PlayAnimation(ActKey::DEATH_ST);
  Upkeep(2);
  EXPECT_EQ(member.inBack, -1);
  ASSERT_TRUE(RunUntil([&] {
    upkeep.UpdateEffect();
    return model.IsCurrentAnimation(ActKey::DEATH_LP);
  }));
  EXPECT_TRUE(model.IsLoopAnimation());

  // The rules revive it: it gets up where it stands, with the revival effect.
  member.nowHp = member.maxHp;
  Upkeep();
  EXPECT_TRUE(model.IsCurrentAnimation(ActKey::DEATH_EN));
  EXPECT_THAT(Names(upkeep.effectData), Contains("Ef_info_revival"));
  ASSERT_TRUE(RunUntil([&] {
    upkeep.UpdateEffect();
    return member.inBack == 0;
  }));
  EXPECT_EQ(member.pos, member.basPos);
  EXPECT_EQ(ViewOf(member).obj->LocalPosition(), member.basPos);
  ASSERT_TRUE(RunUntil([&] {
    upkeep.UpdateEffect();
    return model.IsCurrentAnimation(ActKey::IDLING);
  }));
}

TEST_F(FieldUpkeepTest, IdlesAStunnedMemberDazedAndLetsItRecover) {
  Friends& member = *b().player.front();
  CharaModelHandle& model = ModelOf(member);
  Afflict(member, BuffType::STUN);
  ASSERT_TRUE(RunUntil([&] {
    upkeep.UpdateEffect();
    return model.IsCurrentAnimation(ActKey::ABNORMAL_LP);
  }));
  member.buff.clear();
  Upkeep();
  EXPECT_TRUE(model.IsCurrentAnimation(ActKey::ABNORMAL_EN));
  ASSERT_TRUE(RunUntil([&] {
    upkeep.UpdateEffect();
    return model.IsCurrentAnimation(ActKey::IDLING);
  }));
}

// A stun or a sleep that lands staggers a standing fighter once, unless it placed the buff on itself, and the upkeep
// then keeps it dazed. A fighter raised before its fall was shown gets the revival effect where its model stands; one
// whose fall was shown rises with the upkeep's own effect, and a part without a model shows none.
TEST_F(FieldUpkeepTest, ALandingStunStaggersAndARaisedFighterShowsTheRevival) {
  Friends& member = *b().player.front();
  Enemy& enemy = *b().emyWave.front();
  CharaModelHandle& model = ModelOf(member);
  ASSERT_TRUE(RunUntil([&] {
    upkeep.UpdateEffect();
    return model.IsCurrentAnimation(ActKey::IDLING);
  }));
  const auto land = [this](Chara& target, const Chara& placer, BuffType type, int hp = 0) {
    const Shared<Tag> tag = TagOf(target, 1);
    tag->buf = Share(Buff{.buffType = type, .turn = 1, .chrTyp = placer.type, .chrIdx = placer.idx});
    tag->hp = hp;
    ExecBuff(b(), &placer, *tag, nullptr, false);
  };

  land(member, member, BuffType::SLEEP);
  EXPECT_TRUE(model.IsCurrentAnimation(ActKey::IDLING));
  member.buff.clear();
  land(member, enemy, BuffType::STUN);
  EXPECT_TRUE(model.IsCurrentAnimation(ActKey::ABNORMAL_ST));
  EXPECT_FALSE(model.IsLoopAnimation());
  ASSERT_TRUE(RunUntil([&] {
    upkeep.UpdateEffect();
    return model.IsCurrentAnimation(ActKey::ABNORMAL_LP);
  }));

  member.nowHp = member.escapeHp - 1;
  land(member, *b().player.at(1), BuffType::RESURRECT, member.maxHp);
  EXPECT_EQ(member.nowHp, member.maxHp);
  ASSERT_THAT(Names(upkeep.effectData), ElementsAre("Ef_info_revival"));
  const Ref<Node> revival = upkeep.effectData.back()->effectObject;
  EXPECT_EQ(revival->Parent().Get(), upkeep.effect.Get());
  EXPECT_EQ(revival->LocalPosition(), model.GetNode().LocalPosition());
  EXPECT_EQ(revival->Layer(), model.GetLayer());

  enemy.nowHp = enemy.escapeHp - 1;
  enemy.death = true;
  land(enemy, enemy, BuffType::RESURRECT, enemy.maxHp);
  EXPECT_EQ(upkeep.effectData.size(), 1U);
  // A part without a model of its own shows none, on its body neither.
  Enemy& part = AddPart();
  part.nowHp = part.escapeHp - 1;
  land(part, enemy, BuffType::RESURRECT, part.maxHp);
  EXPECT_EQ(upkeep.effectData.size(), 1U);
}

TEST_F(FieldUpkeepTest, SnapsAProtectorThatIsCloseToItsPlaceAndWalksOneThatIsNot) {
  Friends& guard = *b().player.at(0);
  Friends& near = *b().player.at(1);
  Friends& far = *b().player.at(2);
  for (const Friends* member : b().player) ViewOf(*member).obj->SetLocalPosition(member->pos);
  // The protected stands a little off its protector's home.
  near.basPos = {guard.basPos.x + 0.2F, 0, guard.basPos.z};
  ViewOf(guard).cover = &near;
  ViewOf(guard).coverStep = FighterView::kCoverProtector;
  Upkeep();
  EXPECT_TRUE(ViewOf(guard).coverStep & FighterView::kCoverArrived);
  EXPECT_EQ(ViewOf(guard).obj->LocalPosition(), near.basPos);
  EXPECT_TRUE(ModelOf(guard).IsCurrentAnimation(ActKey::COVER_ST));

  Friends& walker = *b().player.at(3);
  ViewOf(walker).cover = &far;
  ViewOf(walker).coverStep = FighterView::kCoverProtector;
  Upkeep();
  EXPECT_TRUE(ViewOf(walker).coverStep & FighterView::kCoverStarted);
  EXPECT_FALSE(ViewOf(walker).coverStep & FighterView::kCoverArrived);
  EXPECT_TRUE(ModelOf(walker).IsCurrentAnimation(ActKey::FRONT_STEP));
  // Half a second later it is there.
  Upkeep(17);
  EXPECT_TRUE(ViewOf(walker).coverStep & FighterView::kCoverArrived);
  EXPECT_EQ(ViewOf(walker).obj->LocalPosition(), far.basPos);
}

TEST_F(FieldUpkeepTest, MarksTheBrokenLegsOfAHugeEnemyOnlyWhileItsBodyStands) {
  ASSERT_EQ(b().emyWave.size(), 3U);
  Enemy& body = *b().emyWave[0];
  Enemy& right = *b().emyWave[1];
  Enemy& left = *b().emyWave[2];
  body.huge = 1;
  right.huge = 2;
  left.huge = 3;
  right.nowHp = right.escapeHp - 1;
  Upkeep();
  ASSERT_TRUE(upkeep.hugeEffR);
  EXPECT_FALSE(upkeep.hugeEffL);
  // Without a model to follow, the leg's effect waits out of sight.
  upkeep.LateUpdate();
  EXPECT_EQ(upkeep.hugeEffR->effectObject->Position(), Vec3(0, -100, 0));
  left.nowHp = left.escapeHp - 1;
  Upkeep();
  EXPECT_TRUE(upkeep.hugeEffL);
  body.nowHp = body.escapeHp - 1;
  Upkeep();
  EXPECT_FALSE(upkeep.hugeEffR);
  EXPECT_FALSE(upkeep.hugeEffL);
}

// Each wave's set-up readies the huge enemy's fade anew, whatever the last wave left of it: a wave whose legs stand on
// the field has it hidden at the start of its opening, paused for the legs' fall, and a wave without them has it at the
// opening's end, where the fall of no leg sets it off.
TEST_F(FieldUpkeepTest, EachWavesSetUpReadiesTheHugeFadeForItsOwnLegs) {
  Node& node = Node::Create("HugeFadeAE");
  AEImage& image = node.Add<AEImage>();
  image.SetSourceClip(AEAuth3::Compile({.segments = {{"START", {0, 0.5F}}, {"LOOP", {0.5F, 1}}}}));
  CguiAECtrl& fade = node.Add<CguiAECtrl>();
  upkeep.HugeFadeAE = fade;
  ASSERT_EQ(b().emyWave.size(), 3U);
  const struct {
    bool legs;
    float playTime;
  } cases[] = {{true, 0}, {false, 0.5F}, {true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.legs ? "legs" : "no legs");
    // What the last wave left: a fade that has played and hidden itself, or one still waiting at the start.
    node.SetActive(!c.legs);
    if (c.legs)
      fade.PauseAnimationLastFrame(CguiAECtrl::AmimeType::START);
    else
      fade.PauseAnimation(CguiAECtrl::AmimeType::START);
    for (int i = 0; i < 3; ++i) b().emyWave[static_cast<std::size_t>(i)]->huge = c.legs ? i + 1 : 0;
    models.SetupWave(1);
    EXPECT_FALSE(node.IsActive());
    EXPECT_FLOAT_EQ(image.playTime(), c.playTime);
    EXPECT_EQ(image.playSpeed, 0);
  }
}

// A PvP battle of the authored parties, at the start of the command selection.
class FieldBarrierTest : public FieldWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(FieldWorld::SetUp());
    auto args = MakeShared<SceneBattleArgs>();
    args->oppUser = MakeShared<SceneBattleArgs::OppUser>();
    Enable(args);
    ASSERT_TRUE(WaitReady());
    entry.OnStartSceneFade();
    ASSERT_TRUE(b().pvpBattle);
    state.machine.step = STEP::CommandSelect;
    state.reqCamera = CameraType::Command;
    camera.SetCamera();
  }
};

TEST_F(FieldBarrierTest, DropsThePartysBarrierForTheCommandsAndBreaksItOnceOnAFall) {
  Upkeep();
  for (const Friends* member : b().player) EXPECT_FALSE(ViewOf(*member).effBarrier) << member->charaName;
  for (const Friends* member : b().versus) EXPECT_TRUE(ViewOf(*member).effBarrier) << member->charaName;

  state.reqCamera = CameraType::Battle;
  camera.SetCamera();
  state.machine.step = STEP::PlayerTurn;
  Upkeep();
  Friends& member = *b().player.front();
  ASSERT_TRUE(ViewOf(member).effBarrier);
  member.nowHp = member.escapeHp - 1;
  Upkeep();
  EXPECT_FALSE(ViewOf(member).effBarrier);
  Upkeep(3);
  EXPECT_FALSE(ViewOf(member).effBarrier);
}

}  // namespace
}  // namespace battle
