// A struck fighter's answer on the field of a battle over the sample world: the hit's effect of a versus battle shows
// on the struck member, where it stands, and not where it was made.
#include "battle/flow/hits/hit_timeline.h"
#include "engine/scene/engine_path.h"
#include "tests/support/battle/field_world.h"
#include "tests/support/engine/base/steps_routines.h"

namespace battle {
namespace {

class HitReactionsTest : public FieldWorld {};

TEST_F(HitReactionsTest, AVersusHitShowsItsEffectOnTheStruckMember) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Routine load = EffectManager::Load("Ef_info_pvp_hit", AssetManager::OWNER::Battle);
  ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(load); }));
  b().pvpBattle = true;
  Friends& struck = *b().player.front();
  Enemy& striker = *b().emyWave.front();
  HitTimeline timeline{state, camera, upkeep};
  CharaDamageParam damage;
  auto act = Share(Action{});
  act->chara = &striker;
  act->target = &struck;
  act->actParam = Share(CharaStaticAction{});
  Shared<Tag> tag = TagOf(struck);
  tag->hp = 10;
  act->act.push_back({.dmg = &damage, .tag = {tag}, .tim = 0.1F});
  timeline.Start(act);
  Ref<Node> shown;
  for (int frame = 0; frame < 60 && !shown; ++frame) {
    Upkeep();
    timeline.UpdateAction(act, true);
    shown = ViewOf(struck).obj->FindDescendant("Ef_info_pvp_hit(Clone)"_path);
  }
  ASSERT_TRUE(shown);
  Upkeep();
  EXPECT_TRUE(shown->IsActiveInHierarchy()) << "it plays";
  const Vec3 foot = ModelOf(struck).GetNode().Position();
  EXPECT_LT(std::abs(shown->Position().y - foot.y), 5) << "made far below the field, it is put on the member";
}

}  // namespace
}  // namespace battle
