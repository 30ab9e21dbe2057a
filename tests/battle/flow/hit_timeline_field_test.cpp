// The hit timeline with a model on the field: the attack holds while its motion plays, the actor stands at its target
// facing it, a reflection waits for the motion's end, and the actor is put back in its place at the end.
#include <gmock/gmock.h>

#include "battle/flow/hits/hit_timeline.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "engine/scene/node.h"
#include "tests/support/render/puppet_test.h"

namespace battle {
namespace {

class TimelineOnTheField : public PuppetTest {
 protected:
  TimelineOnTheField() {
    state.battle = std::make_unique<Battle>(random, state.view);
    Battle& b = state.b();
    b.battleParam.defenseBase = 1000;
    actor.type = CharaDef::Type::FRIENDS;
    actor.maxHp = actor.nowHp = actor.newHp = 1000;
    actor.pos = actor.basPos = {0, 0, -3};
    b.player.push_back(&actor);
    foe.type = CharaDef::Type::ENEMY;
    foe.maxHp = foe.nowHp = foe.newHp = 1000;
    foe.pos = foe.basPos = {2, 0, 3};
    b.emyWave.push_back(&foe);
    FighterView& view = state.fighters.Of(actor);
    view.model = &model;
    view.obj = &model.GetNode();
    model.GetNode().SetLocalPosition(actor.pos);
    hit.blowSpeed = 0;
  }

  // An attack whose motion is ATTACK1, one second long, from 0.21 s; one hit at 0.51 s that does 100.
  Shared<Action> Attack() {
    auto act = Share(Action{});
    act->chara = &actor;
    act->target = &foe;
    auto param = Share(CharaStaticAction{});
    param->actionParam.attackType = CharaDef::ActionDamageType::NEAR;
    param->motionParam.motionStartTime = 0.21F;
    param->motionParam.motionActKey = ActKey::ATTACK1;
    act->actParam = param;
    act->pos = {2, 0, 1};
    act->tagPos = {4, 0, 3};
    Shared<Tag> tag = TagOf(foe);
    tag->hp = 100;
    act->act.push_back({.dmg = &hit, .tag = {tag}, .tim = 0.51F});
    return act;
  }

  // Plays until the end; what the frames saw.
  struct Seen {
    int attackFrames = 0;
    int hitFrame = 0;
    int reflectedFrame = 0;
    int endFrame = 0;
    Vec3 placeInAttack;
    float yawInAttack = 0;
  };
  Seen PlayOut(const Shared<Action>& act) {
    Seen seen;
    timeline.Start(act);
    const int foeHp = foe.nowHp;
    const int actorHp = actor.nowHp;
    for (int frame = 1; frame <= 150; ++frame) {
      RunFrames();
      timeline.UpdateAction(act, true);
      const CMDSTEP step = timeline.StepOf(*act);
      if (step == CMDSTEP::Attack) {
        ++seen.attackFrames;
        seen.placeInAttack = model.GetNode().LocalPosition();
        seen.yawInAttack = model.GetNode().LocalEuler().y;
      }
      // The field's upkeep puts a model whose motion has ended back into its idle loop.
      if (!model.IsPlaying()) model.PlayAnimation(ActKey::STAND_BY, true);
      if (seen.hitFrame == 0 && foe.nowHp != foeHp) seen.hitFrame = frame;
      if (seen.reflectedFrame == 0 && actor.nowHp != actorHp) seen.reflectedFrame = frame;
      if (step == CMDSTEP::End) {
        seen.endFrame = frame;
        break;
      }
    }
    return seen;
  }

  SeededRandom random{1};
  BattleSceneState state;
  BattleCamera camera{state};
  FieldUpkeep upkeep{state, camera};
  HitTimeline timeline{state, camera, upkeep};
  CharaModelHandle& model = Load();
  Friends actor;
  Enemy foe;
  CharaDamageParam hit;
};

TEST_F(TimelineOnTheField, TheAttackHoldsWhileItsMotionPlaysAndTheActorIsPutBack) {
  const Seen seen = PlayOut(Attack());
  // The motion starts in the frame in which the action's time reaches 0.21 s and lasts a second; the hit, due in
  // frame 17, waits one frame for its blow-away.
  EXPECT_NEAR(seen.attackFrames, 30, 1);
  EXPECT_EQ(seen.hitFrame, 18);
  EXPECT_EQ(foe.nowHp, 900);
  // Without a walk, the actor stands at its place of attack, turned to look at the foe, 45 degrees to its right.
  EXPECT_NEAR(seen.placeInAttack.x, 2, 1e-4);
  EXPECT_NEAR(seen.placeInAttack.z, 1, 1e-4);
  EXPECT_NEAR(DeltaAngle(seen.yawInAttack, 45), 0, 1e-2);
  ASSERT_GT(seen.endFrame, 0);
  EXPECT_EQ(model.GetNode().LocalPosition(), actor.pos);
  EXPECT_NEAR(DeltaAngle(model.GetNode().LocalEuler().y, 0), 0, 1e-3);
  EXPECT_EQ(state.fighters.Of(actor).hpPos, actor.pos);
}

TEST_F(TimelineOnTheField, AReflectionLandsOnceTheAttackMotionHasEnded) {
  const Shared<Action> act = Attack();
  act->reflect[&foe] = 40;
  const Seen seen = PlayOut(act);
  ASSERT_GT(seen.reflectedFrame, 0);
  EXPECT_GE(seen.reflectedFrame, seen.hitFrame + 10);
  // The attack motion began in frame 8 and lasts 30 frames.
  EXPECT_NEAR(seen.reflectedFrame, 38, 1);
  EXPECT_EQ(actor.nowHp, 960);
}

}  // namespace
}  // namespace battle
