// The hit timeline lands what the rules land all at once, hit by hit at their moments: on hand-built actions and on
// whole battles of a seeded stream; and its rules of holds, flights, quakes and walks on cases worked out by hand.
#include "battle/flow/hits/hit_timeline.h"

#include <gmock/gmock.h>

#include "battle/flow/hits/timeline_rules.h"
#include "battle/rules/actions/action_builder.h"
#include "battle/rules/state/status.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/engine/scene/world_test.h"

namespace battle {
namespace {

using Targets = CharaDef::ActionTargetType;
constexpr int kMostFrames = 30 * 60;

// One battle with the scene's shared state, whose actions the timeline plays.
struct Field {
  explicit Field(std::uint64_t seed) : random(seed) { state.battle = std::make_unique<Battle>(random, state.view); }

  Battle& b() const { return state.b(); }

  SeededRandom random;
  BattleSceneState state;
  BattleCamera camera{state};
  FieldUpkeep upkeep{state, camera};
  HitTimeline timeline{state, camera, upkeep};
};

// What the rules have shown of every fighter.
struct Shown {
  std::vector<int> hp;
  std::vector<int> kp;
  std::vector<int> guts;
  std::vector<std::string> buffs;
  int lastDamageFriends = 0;
  bool operator==(const Shown&) const = default;
};

Shown ShownOf(const Battle& b) {
  Shown shown{.lastDamageFriends = b.lastDamageFriends};
  auto note = [&shown](const Chara& chr) {
    shown.hp.push_back(chr.nowHp);
    shown.kp.push_back(chr.nowKp);
    shown.guts.push_back(chr.guts);
    std::string buffs;
    for (const Shared<Buff>& buff : chr.buff) {
      buffs += EnumName(buff->buffType) + "/" + std::to_string(buff->turn) + "/" + std::to_string(buff->count) + " ";
    }
    shown.buffs.push_back(buffs);
  };
  b.ForEachChara(note);
  for (const Enemy* enemy : b.enemy) note(*enemy);
  return shown;
}

void PrintTo(const Shown& shown, std::ostream* os) {
  *os << "hp " << testing::PrintToString(shown.hp) << " kp " << testing::PrintToString(shown.kp) << " buffs "
      << testing::PrintToString(shown.buffs);
}

class HitTimelineTest : public WorldTest {
 protected:
  // Plays a moving action from its start to its end, a frame at a time; false when it does not end.
  bool PlayOut(Field& field, const Shared<Action>& act, bool finKp = true) {
    field.timeline.Start(act);
    for (int frame = 0; frame < kMostFrames; ++frame) {
      RunFrames();
      field.timeline.UpdateAction(act, finKp);
      if (field.timeline.StepOf(*act) == CMDSTEP::End) return true;
    }
    return false;
  }
  // Plays a skill that does not move until all of it has landed; false when it does not.
  bool PlayStill(Field& field, const Shared<Action>& act) {
    for (int frame = 0; frame < kMostFrames; ++frame) {
      if (field.timeline.IsSettled(*act)) return true;
      RunFrames();
      field.timeline.UpdateSkill(act);
    }
    return false;
  }
};

// Two friends against two enemies, the second enemy reflecting a share of each hit twice.
struct Skirmish {
  explicit Skirmish(Battle& b) {
    b.battleParam.defenseBase = 1000;
    b.waveEnemy = CharaDef::EnemyMask::MOB;
    for (int k = 0; k < 2; ++k) {
      Friends& member = Join(b, b.player, CharaDef::Type::FRIENDS, k);
      member.guts = member.newGuts = k;
      Enemy& enemy = Join(b, b.emyWave, CharaDef::Type::ENEMY, k);
      b.enemy.push_back(&enemy);
    }
    Enemy& reflector = *b.emyWave[1];
    for (const bool nb : {false, true}) {
      reflector.Buffs(nb).push_back(Share(Buff{.buffType = BuffType::REFLECT,
                                               .coefficient = 0.5,
                                               .increment = 1,
                                               .rate = 1,
                                               .turn = 6,
                                               .count = 2,
                                               .chrTyp = reflector.type,
                                               .chrIdx = reflector.idx}));
    }
  }
  template <class T>
  static T& Join(Battle& b, std::vector<T*>& side, CharaDef::Type type, int k) {
    T& chr = b.template NewChara<T>();
    chr.idx = k;
    chr.number = k + 1;
    chr.type = type;
    chr.attribute = CharaDef::AttributeType::RED;
    chr.attributeMask = CharaDef::AttributeMask::RED;
    chr.maxHp = chr.nowHp = chr.newHp = 1000;
    chr.maxKp = chr.atkPwr = 100;
    chr.basPos = chr.pos = {static_cast<float>(2 * k), 0, type == CharaDef::Type::FRIENDS ? -3.0F : 3.0F};
    return *side.emplace_back(&chr);
  }
};

CharaDamageParam Blow(float rate, Targets to, int hits, float blowTime, float blowSpeed) {
  CharaDamageParam entry{.damageRate = rate, .hitNum = hits, .hitInterval = 0.2F};
  entry.targetType = to;
  entry.blowSpeed = blowSpeed;
  entry.blowTime = blowTime;
  entry.blowDirection = {-30, 0, 0};
  return entry;
}

CharaBuffParam Cheer() {
  CharaBuffParam entry{.successRate = 100, .coefficient = 0.3};
  entry.targetType = Targets::MY_SIDE_ALL;
  entry.buffType = BuffType::ATTACK;
  entry.turn = 3;
  return entry;
}

Shared<Action> Planned(Battle& b, Chara& actor, Chara* target, std::vector<CharaDamageParam> damage,
                       std::vector<CharaBuffParam> buffs = {}) {
  auto act = Share(Action{});
  act->chara = &actor;
  act->target = target;
  act->actParam = Share(CharaStaticAction{.damageList = std::move(damage), .buffList = std::move(buffs)});
  SetAct(b, *act, {});
  return act;
}

TEST_F(HitTimelineTest, LandsWhatTheRulesLandAtOnceOnAHandBuiltSkirmish) {
  struct Case {
    const char* name;
    bool friendActs;
    int target;
    std::vector<CharaDamageParam> damage;
    std::vector<CharaBuffParam> buffs;
  };
  const Case cases[] = {
      {"three hits that throw", true, 0, {Blow(1.5F, Targets::DEFAULT, 3, 0.4F, 3)}, {}},
      {"into the reflection", true, 1, {Blow(2, Targets::DEFAULT, 2, 0, 0)}, {Cheer()}},
      {"on the whole wave, reflected", true, 1, {Blow(4, Targets::ENEMY_SIDE_ALL, 4, 0.2F, 1)}, {}},
      {"an enemy on the party", false, 0, {Blow(6, Targets::ENEMY_SIDE_ALL, 2, 0.3F, 2)}, {Cheer()}},
      {"a fall on the first hit", true, 0, {Blow(25, Targets::DEFAULT, 4, 0, 0)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field atOnce(7);
    Field overTime(7);
    const Skirmish one(atOnce.b());
    const Skirmish two(overTime.b());
    auto plan = [&c](Battle& b) {
      Chara& actor = c.friendActs ? static_cast<Chara&>(*b.player[0]) : *b.emyWave[0];
      Chara& target = c.friendActs ? static_cast<Chara&>(*b.emyWave[c.target]) : *b.player[c.target];
      return Planned(b, actor, &target, c.damage, c.buffs);
    };
    const Shared<Action> reference = plan(atOnce.b());
    const Shared<Action> played = plan(overTime.b());
    ASSERT_EQ(ShownOf(atOnce.b()), ShownOf(overTime.b())) << "the plans differ";

    LandAction(atOnce.b(), *reference);
    ASSERT_TRUE(PlayOut(overTime, played));
    EXPECT_EQ(ShownOf(overTime.b()), ShownOf(atOnce.b()));
    EXPECT_TRUE(ReflectStatus(overTime.b()));
    EXPECT_TRUE(std::ranges::all_of(played->act, &Act::HasLanded));
  }
}

// The field's upkeep shows an actor's attack accessory exactly while its action is in its attack step.
TEST_F(HitTimelineTest, TellsTheFieldWhileAnActionStrikes) {
  Field field(7);
  const Skirmish skirmish(field.b());
  const Shared<Action> act =
      Planned(field.b(), *field.b().player[0], field.b().emyWave[0], {Blow(1.5F, Targets::DEFAULT, 3, 0.4F, 3)}, {});
  ASSERT_TRUE(field.upkeep.attacking) << "the timeline answers the upkeep";
  EXPECT_FALSE(field.upkeep.attacking(*act)) << "before it starts";
  field.timeline.Start(act);
  int striking = 0;
  for (int frame = 0; frame < kMostFrames && field.timeline.StepOf(*act) != CMDSTEP::End; ++frame) {
    RunFrames();
    field.timeline.UpdateAction(act, true);
    const bool attack = field.timeline.StepOf(*act) == CMDSTEP::Attack;
    EXPECT_EQ(field.upkeep.attacking(*act), attack) << EnumName(field.timeline.StepOf(*act));
    striking += attack ? 1 : 0;
  }
  EXPECT_GT(striking, 0) << "it struck";
  EXPECT_FALSE(field.upkeep.attacking(*act)) << "once it has ended";
}

TEST_F(HitTimelineTest, PlaysWholeBattlesToTheEndThatTheRulesReachAtOnce) {
  struct Outcome {
    BattleEnd end = BattleEnd::kUnfinished;
    int turns = 0;
    int disagreements = 0;
    Shown shown;
    bool operator==(const Outcome&) const = default;
  };
  auto play = [this](std::uint64_t seed, bool overTime) {
    Field field(seed);
    const HandBuiltBattle built(field.b());
    BattleDriver driver(field.b());
    bool stuck = false;
    if (overTime) {
      driver.LandWith([&](const Shared<Action>& act, bool moves) {
        stuck = stuck || !(moves ? PlayOut(field, act) : PlayStill(field, act));
      });
    }
    const BattleEnd end = driver.PlayOut(60);
    EXPECT_FALSE(stuck);
    return Outcome{
        .end = end, .turns = field.b().turnCount, .disagreements = driver.Disagreements(), .shown = ShownOf(field.b())};
  };
  for (const std::uint64_t seed : {1U, 2U, 3U, 5U}) {
    SCOPED_TRACE(seed);
    const Outcome reference = play(seed, false);
    const Outcome played = play(seed, true);
    EXPECT_NE(played.end, BattleEnd::kUnfinished);
    EXPECT_EQ(played.disagreements, 0);
    EXPECT_EQ(played.end, reference.end);
    EXPECT_EQ(played.turns, reference.turns);
    EXPECT_EQ(played.shown, reference.shown);
  }
}

// An action whose hits are written out: each of `hits` is (time, number within its damage entry, damage).
struct Written {
  struct Hit {
    float tim;
    int idx;
    int hp;
    int kp = 0;
  };
  Written(Chara& actor, Chara& target, const CharaDamageParam& entry, const std::vector<Hit>& hits)
      : entry(entry), act(Share(Action{})) {
    act->chara = &actor;
    act->target = &target;
    act->actParam = Share(CharaStaticAction{});
    for (const Hit& hit : hits) {
      Shared<Tag> tag = TagOf(target);
      tag->hp = hit.hp;
      tag->kp = hit.kp;
      act->act.push_back({.dmg = &this->entry, .tag = {tag}, .tim = hit.tim, .idx = hit.idx});
    }
  }
  CharaDamageParam entry;
  Shared<Action> act;
};

class HitMoments : public HitTimelineTest {
 protected:
  HitMoments() : skirmish(field.b()) {}

  Field field{3};
  Skirmish skirmish;
};

TEST_F(HitMoments, TheFirstHitOfADamageEntryWaitsUntilThoseThatItThrowsHaveLanded) {
  struct Case {
    const char* name;
    float blowTime;
    float blowSpeed;
    bool huge;
    // The frames in which the two hits, at 0 and 0.2 s, land.
    std::vector<int> frames;
  };
  // At 30 frames a second, the action's time is 0 in its first frame. The flight is set up in that frame: it ends in
  // the same frame when it has no time and no speed, so the hit lands in the next; thrown up at 1.5 units a second (3
  // along a direction tilted 30 degrees up), the target is down again in the ninth; flying for 0.25 s, it drops from 5
  // units in the eighth frame and lands 30 frames of falling later. The second hit, due in the eighth frame, never
  // comes before the first.
  const Case cases[] = {
      {"no flight", 0, 0, false, {2, 8}},
      {"thrown up", 0, 3, false, {10, 10}},
      {"flown and dropped", 0.25F, 0, false, {38, 38}},
      {"a huge target is never thrown", 0.25F, 3, true, {1, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field one(3);
    const Skirmish built(one.b());
    Enemy& target = *one.b().emyWave[0];
    target.huge = c.huge ? 1 : 0;
    CharaDamageParam entry = Blow(1, Targets::DEFAULT, 2, c.blowTime, c.blowSpeed);
    const Written action(*one.b().player[0], target, entry, {{0, 0, 100}, {0.21F, 1, 50}});
    std::vector<int> frames;
    one.timeline.Start(action.act);
    int hp = target.nowHp;
    for (int frame = 1; frame <= 120 && one.timeline.StepOf(*action.act) != CMDSTEP::End; ++frame) {
      RunFrames();
      one.timeline.UpdateAction(action.act, true);
      for (int landed = (hp - target.nowHp) / 50; landed > 0; landed -= 2) frames.push_back(frame);
      hp = target.nowHp;
    }
    EXPECT_THAT(frames, testing::ElementsAreArray(c.frames));
    EXPECT_EQ(target.nowHp, 850);
  }
}

TEST_F(HitMoments, AHitThatGrantsMpWaitsForTheCardsMpWhileLaterHitsLand) {
  Enemy& target = *field.b().emyWave[0];
  const Written action(*field.b().player[0], target, Blow(1, Targets::DEFAULT, 1, 0, 0),
                       {{0, 0, 100}, {0.05F, 1, 0, 20}, {0.11F, 2, 50}});
  // The MP of the card is shown until the tenth frame.
  field.timeline.Start(action.act);
  std::vector<int> landedInFrame(3, 0);
  for (int frame = 1; frame <= 60 && field.timeline.StepOf(*action.act) != CMDSTEP::End; ++frame) {
    RunFrames();
    field.timeline.UpdateAction(action.act, frame >= 10);
    for (std::size_t i = 0; i < 3; ++i) {
      if (action.act->act[i].HasLanded() && landedInFrame[i] == 0) landedInFrame[i] = frame;
    }
  }
  // The first is held one frame for its flight; the third is due in frame 5.
  EXPECT_THAT(landedInFrame, testing::ElementsAre(2, 10, 5));
  EXPECT_EQ(target.nowHp, 850);
}

TEST_F(HitMoments, AnActionEndsOnlyOnceEveryHitHasLandedAndTheThrownAreDown) {
  Enemy& target = *field.b().emyWave[0];
  const Written action(*field.b().player[0], target, Blow(1, Targets::DEFAULT, 1, 0.25F, 0),
                       {{0, 0, 100}, {0.5F, 1, 50}});
  field.timeline.Start(action.act);
  std::vector<CMDSTEP> steps;
  int frames = 0;
  while (frames < 120 && field.timeline.StepOf(*action.act) != CMDSTEP::End) {
    RunFrames();
    field.timeline.UpdateAction(action.act, true);
    ++frames;
    if (steps.empty() || steps.back() != field.timeline.StepOf(*action.act))
      steps.push_back(field.timeline.StepOf(*action.act));
  }
  EXPECT_THAT(steps, testing::ElementsAre(CMDSTEP::Advance, CMDSTEP::Attack, CMDSTEP::Retreat, CMDSTEP::End));
  // The second hit is due in frame 16, but waits behind the first, which lands in frame 38.
  EXPECT_EQ(frames, 39);
  EXPECT_TRUE(field.timeline.IsSettled(*action.act));
  EXPECT_EQ(target.nowHp, 850);
}

// Thrown up at 1.7981667 units a second (along a direction tilted 30 degrees up), the target is 0.0005 above the
// ground in the tenth frame of its flight: landed, though not quite down. The hit lands in the next frame and the
// action ends in the one after; the blow-away leaves nothing in the air, or the action would wait for a height that no
// longer falls.
TEST_F(HitMoments, ATargetThatLandsJustAboveTheGroundLetsTheActionEnd) {
  Enemy& target = *field.b().emyWave[0];
  const Written action(*field.b().player[0], target, Blow(1, Targets::DEFAULT, 1, 0, 3.5963333F), {{0, 0, 100}});
  field.timeline.Start(action.act);
  int frames = 0;
  while (frames < 120 && field.timeline.StepOf(*action.act) != CMDSTEP::End) {
    RunFrames();
    field.timeline.UpdateAction(action.act, true);
    ++frames;
  }
  EXPECT_EQ(field.timeline.StepOf(*action.act), CMDSTEP::End);
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(target.nowHp, 900);
}

TEST_F(HitMoments, TheReflectionLandsAfterTheAttackAndARangedOneFollowedByTheCameraLater) {
  struct Case {
    const char* name;
    CharaDef::ActionDamageType attackType;
    CharaDef::ActionCameraType cameraType;
    std::vector<CMDSTEP> steps;
  };
  using Type = CharaDef::ActionDamageType;
  using Camera = CharaDef::ActionCameraType;
  const Case cases[] = {
      {"near",
       Type::NEAR,
       Camera::INVALID,
       {CMDSTEP::Advance, CMDSTEP::Attack, CMDSTEP::Reflect, CMDSTEP::Retreat, CMDSTEP::End}},
      {"ranged, followed",
       Type::FAR,
       Camera::BULLET_FOCUS,
       {CMDSTEP::Advance, CMDSTEP::Attack, CMDSTEP::Reflect, CMDSTEP::Reflect, CMDSTEP::Retreat, CMDSTEP::End}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field one(3);
    const Skirmish built(one.b());
    Friends& actor = *one.b().player[0];
    Enemy& reflector = *one.b().emyWave[1];
    const Written action(actor, reflector, Blow(1, Targets::DEFAULT, 1, 0, 0), {{0, 0, 100}});
    action.act->reflect[&reflector] = 30;
    auto param = Share(CharaStaticAction{});
    param->actionParam.attackType = c.attackType;
    param->actionParam.cameraType = c.cameraType;
    action.act->actParam = param;
    one.timeline.Start(action.act);
    std::vector<CMDSTEP> steps;
    std::vector<int> actorHp;
    for (int frame = 1; frame <= 60 && one.timeline.StepOf(*action.act) != CMDSTEP::End; ++frame) {
      RunFrames();
      one.timeline.UpdateAction(action.act, true);
      steps.push_back(one.timeline.StepOf(*action.act));
      actorHp.push_back(actor.nowHp);
    }
    // The actor takes the reflection in the first frame of Reflect in which it lands; the reflection's own wait then
    // runs 5 s unless the motion ends first, and without a model it has ended.
    std::vector<CMDSTEP> changes;
    for (CMDSTEP step : steps) {
      if (changes.empty() || changes.back() != step || step == CMDSTEP::Reflect) changes.push_back(step);
    }
    EXPECT_THAT(changes, testing::ElementsAreArray(c.steps));
    EXPECT_EQ(actor.nowHp, 970);
    EXPECT_EQ(reflector.buff.front()->count, 1);
  }
}

TEST(TimelineRules, TheQuakeShakesTwoThirdsAsOftenAtRaisedSpeed) {
  struct Case {
    int quakeNum;
    CharaDef::MonitorQuakeType type;
    int timeScale;
    Quake quake;
  };
  using Q = CharaDef::MonitorQuakeType;
  // Over 0.6 s with a width of 0.3.
  const Case cases[] = {
      {3, Q::INVALID, 0, {.num = 3, .tim = 0.2F, .pwr = 0.3F, .acl = 0}},
      {3, Q::INVALID, 1, {.num = 2, .tim = 0.3F, .pwr = 0.3F, .acl = 0}},
      {1, Q::INVALID, 1, {.num = 1, .tim = 0.6F, .pwr = 0.3F, .acl = 0}},
      {3, Q::INCREMENT, 0, {.num = 3, .tim = 0.2F, .pwr = 0.1F, .acl = 0.1F}},
      {2, Q::DECREMENT, -1, {.num = 2, .tim = 0.3F, .pwr = 0.3F, .acl = -0.15F}},
      {0, Q::INCREMENT, 1, {.num = 0}},
  };
  for (const Case& c : cases) {
    const CharaActionParam param{
        .quakeStartTime = 0.2F, .quakeEndTime = 0.8F, .quakeWidth = 0.3F, .quakeNum = c.quakeNum, .quakeType = c.type};
    const Quake quake = QuakeOf(param, c.timeScale);
    SCOPED_TRACE(testing::Message() << c.quakeNum << " " << EnumName(c.type) << " " << c.timeScale);
    EXPECT_EQ(quake.num, c.quake.num);
    EXPECT_FLOAT_EQ(quake.tim, c.quake.tim);
    EXPECT_FLOAT_EQ(quake.pwr, c.quake.pwr);
    EXPECT_FLOAT_EQ(quake.acl, c.quake.acl);
  }
}

TEST(TimelineRules, TheActorWalksOutAndBackEasedAndFacesItsWay) {
  struct Case {
    bool retreating;
    bool standing;
    float actTim;
    float progress;
  };
  // Out over 0.5 s; back over 0.4 s from 2 s.
  const Case cases[] = {
      {false, true, 0, 0},       {false, true, 0.25F, 0.5F}, {false, true, 1, 2},    {true, true, 2, 1},
      {true, true, 2.1F, 0.75F}, {true, true, 2.4F, 0},      {true, false, 2.1F, 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(WalkProgress(c.retreating, c.standing, c.actTim, 2, 0.5F, 0.4F), c.progress, 1e-5) << c.actTim;
  }
  EXPECT_EQ(WalkProgress(false, true, 0.3F, 0, 0, 0.4F), 1);
  EXPECT_EQ(WalkProgress(true, true, 2.3F, 2, 0.5F, 0), 0);

  const Vec3 home{0, 0, -3};
  const Vec3 target{2, 0, 1};
  struct Place {
    float progress;
    Vec3 at;
  };
  // Half way in time is half way in space; a quarter of the time covers (1 - cos 45°) / 2 of the way.
  const Place places[] = {
      {0, home}, {0.5F, {1, 0, -1}}, {1, target}, {1.5F, target}, {0.25F, {0.29289F, 0, -2.41421F}}};
  for (const Place& p : places) {
    const Vec3 at = WalkPosition(home, target, p.progress);
    EXPECT_NEAR(at.x, p.at.x, 1e-4) << p.progress;
    EXPECT_NEAR(at.z, p.at.z, 1e-4) << p.progress;
  }

  // Facing +x is a yaw of 90; +z is 0, -x is -90; a step shorter than 0.1 keeps the side's yaw.
  EXPECT_NEAR(TravelYaw({0, 0, 0}, {3, 0, 0}, 0), 90, 1e-3);
  EXPECT_NEAR(TravelYaw({0, 0, 0}, {0, 0, 3}, 180), 0, 1e-3);
  EXPECT_NEAR(TravelYaw({0, 0, 0}, {-3, 0, 0}, 0), -90, 1e-3);
  EXPECT_EQ(TravelYaw({0, 0, 0}, {0.05F, 0, 0.05F}, 180), 180);
  EXPECT_NEAR(TurnShare(0), 0, 1e-6);
  EXPECT_NEAR(TurnShare(0.5F), 1, 1e-6);
  EXPECT_NEAR(TurnShare(1), 0, 1e-6);
}

TEST(TimelineRules, TheBlowAwayLeavesAlongItsDirectionTurnedForTheOtherSide) {
  CharaDamageParam dmg;
  dmg.blowSpeed = 2;
  dmg.blowDirection = {-30, 90, 0};
  const Vec3 friendBlow = BlowVelocity(dmg, true);
  const Vec3 enemyBlow = BlowVelocity(dmg, false);
  // Tilted 30 degrees up, then turned to +x for a party member's blow and to -x for the other side's.
  EXPECT_NEAR(friendBlow.y, 1, 1e-4);
  EXPECT_NEAR(friendBlow.x, 1.73205F, 1e-4);
  EXPECT_NEAR(enemyBlow.x, -1.73205F, 1e-4);
  EXPECT_NEAR(enemyBlow.z, 0, 1e-4);
}

TEST(TimelineRules, NotesTheFallenOnceEachAndThrowsOnlyThoseThatAreHitAndNotHuge) {
  Presenter silent;
  SeededRandom random(1);
  Battle b(random, silent);
  const Skirmish built(b);
  Enemy& first = *b.emyWave[0];
  Enemy& second = *b.emyWave[1];
  Enemy& part = b.NewChara<Enemy>();
  part.hasModel = false;
  part.body = &second;
  CharaDamageParam entry;
  auto tag = [](Chara& chr, int hp, int flg) {
    Shared<Tag> t = TagOf(chr, flg);
    t->hp = hp;
    return t;
  };
  Action act;
  act.act.push_back({.dmg = &entry, .tag = {tag(second, 10, 1), tag(first, 0, 0), tag(part, 5, 0)}, .tim = 0.4F});
  act.act.push_back({.dmg = &entry, .tag = {tag(first, 50, 1), tag(second, 10, 1)}, .tim = 0.2F, .idx = 1});
  CharaList dedChr;
  NoteDeaths(act, dedChr);
  NoteDeaths(act, dedChr);
  EXPECT_THAT(dedChr, testing::ElementsAre(&second, &first));
  EXPECT_EQ(EarliestHit(act), 0.2F);
  EXPECT_TRUE(AnythingLands(act));
  // A part without a model flies with its body, which is listed once; a miss does not fly.
  EXPECT_THAT(Blown(act.act[0]), testing::ElementsAre(&second));
  second.huge = 1;
  part.huge = 2;
  EXPECT_THAT(Blown(act.act[0]), testing::IsEmpty());
}

TEST(TimelineRules, TheDeathCameraFramesOneFallenFromTheActorsSideAndSeveralFromAfar) {
  Presenter silent;
  SeededRandom random(1);
  Battle b(random, silent);
  const Skirmish built(b);
  Enemy& foe = *b.emyWave[1];
  foe.hugeX = 0.5F;
  Friends& member = *b.player[1];
  auto hugeX = [](const Chara& chr) { return chr.AsEnemy() ? chr.AsEnemy()->hugeX : 0.0F; };
  const Vec3 actPos{1, 0, 1};
  struct Case {
    const char* name;
    bool alreadyDead;
    CharaList dedChr;
    bool friendsActor;
    std::optional<DeadFraming> framing;
  };
  // The foe stands at (2, 0, 3), the member at (2, 0, -3).
  const Case cases[] = {
      {"nobody fell", false, {}, true, std::nullopt},
      {"one foe, by the party", false, {&foe}, true, DeadFraming{{4.5F, 0.6F, -1}, {1.5F, 1.5F, 3}}},
      {"one member, by an enemy", false, {&member}, false, DeadFraming{{5.5F, 1.6F, 0.5F}, {2, 0.5F, -3}}},
      {"two fell", false, {&foe, b.emyWave[0]}, true, DeadFraming{{0, 4.5F, -5.5F}, {0, 0.5F, 5}}},
      {"two fell, seen from the enemies",
       false,
       {&member, b.player[0]},
       false,
       DeadFraming{{0, 4.5F, 5.5F}, {0, 0.5F, -5}}},
      {"the camera is on the fallen already", true, {}, true, DeadFraming{{0, 4.5F, -5.5F}, {0, 0.5F, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<DeadFraming> framing = DeadFramingOf(c.alreadyDead, c.dedChr, c.friendsActor, actPos, hugeX);
    ASSERT_EQ(framing.has_value(), c.framing.has_value());
    if (!framing) continue;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(framing->pos[axis], c.framing->pos[axis], 1e-5) << axis;
      EXPECT_NEAR(framing->lok[axis], c.framing->lok[axis], 1e-5) << axis;
    }
  }
}

TEST_F(HitMoments, TheStartListsWhomACloseUpMayHideAndLinksTheGuardsToThoseTheyCover) {
  Battle& b = field.b();
  Friends& actor = *b.player[0];
  Enemy& guard = *b.emyWave[0];
  Enemy& covered = *b.emyWave[1];
  const Written action(actor, guard, Blow(1, Targets::DEFAULT, 1, 0, 0), {{0.5F, 0, 100}});
  action.act->act[0].tag[0]->cover = &covered;
  action.act->pos = {2, 0, 1};
  field.timeline.Start(action.act);
  RunFrames();
  field.timeline.UpdateAction(action.act, true);
  // Neither the actor nor the struck are hidden by the close-up.
  EXPECT_THAT(field.camera.skillChara, testing::UnorderedElementsAre(b.player[1], &covered));
  EXPECT_EQ(field.state.fighters.Of(guard).cover, &covered);
  EXPECT_EQ(field.state.fighters.Of(guard).coverStep, FighterView::kCoverProtector);
  EXPECT_EQ(field.state.fighters.Of(covered).cover, &guard);
  EXPECT_EQ(field.state.fighters.Of(covered).coverStep, FighterView::kCoverProtected);
  // A party member who runs up to its target asks for its side's battle camera.
  EXPECT_EQ(field.state.reqCamera, CameraType::Battle2);
}

TEST_F(HitMoments, ARecordIsFoundByItsActionAndNotByAnAddressThatAnotherActionTookOver) {
  Battle& b = field.b();
  Enemy& foe = *b.emyWave[0];
  auto first = std::make_unique<Written>(*b.player[0], foe, Blow(1, Targets::DEFAULT, 1, 0, 0),
                                         std::vector<Written::Hit>{{0, 0, 100}});
  field.timeline.Start(first->act);
  EXPECT_EQ(field.timeline.StepOf(*first->act), CMDSTEP::Init);
  first.reset();
  // Nothing is known of an action that is gone, even where a new one lives at its address now.
  const Written second(*b.player[1], foe, Blow(1, Targets::DEFAULT, 1, 0, 0), {{0, 0, 100}});
  EXPECT_EQ(field.timeline.StepOf(*second.act), CMDSTEP::None);
  EXPECT_EQ(field.timeline.View(second.act).step, CMDSTEP::None);
}

TEST_F(HitMoments, AGuardOfAPartStandsInFrontOfTheWholeEnemy) {
  Battle& b = field.b();
  Enemy& guard = *b.emyWave[0];
  Enemy& body = *b.emyWave[1];
  Enemy& part = b.NewChara<Enemy>();
  part.body = &body;
  const Written action(*b.player[0], guard, Blow(1, Targets::DEFAULT, 1, 0, 0), {{0.5F, 0, 100}});
  action.act->act[0].tag[0]->cover = &part;
  field.timeline.Start(action.act);
  RunFrames();
  field.timeline.UpdateAction(action.act, true);
  EXPECT_EQ(field.state.fighters.Of(guard).cover, &part);
  EXPECT_EQ(field.state.fighters.Of(body).cover, &guard);
  EXPECT_EQ(field.state.fighters.Of(body).coverStep, FighterView::kCoverProtected);
  EXPECT_EQ(field.state.fighters.Find(part), nullptr);
}

TEST_F(HitMoments, AFallAsksForTheDeathCameraBeforeTheHitAndTheHitShakesTheCamera) {
  Battle& b = field.b();
  Friends& actor = *b.player[0];
  Enemy& foe = *b.emyWave[0];
  Written action(actor, foe, Blow(1, Targets::DEFAULT, 1, 0, 0), {{1.01F, 0, 2000}});
  action.act->act[0].tag[0]->flg = 1;
  action.act->pos = {0, 0, 1};
  auto param = Share(CharaStaticAction{});
  param->actionParam = {.quakeStartTime = 0.51F, .quakeEndTime = 1.11F, .quakeWidth = 0.3F, .quakeNum = 3};
  action.act->actParam = param;
  field.timeline.Start(action.act);
  int deadAsked = 0;
  int quaked = 0;
  for (int frame = 1; frame <= 90 && field.timeline.StepOf(*action.act) != CMDSTEP::End; ++frame) {
    RunFrames();
    field.timeline.UpdateAction(action.act, true);
    if (deadAsked == 0 && field.state.reqCamera == CameraType::Dead) deadAsked = frame;
    if (quaked == 0 && field.camera.quake.cameraQuakeNum > 0) quaked = frame;
  }
  // 0.7 s before the hit and at 0.51 s, counted from frame 1.
  EXPECT_EQ(deadAsked, 11);
  EXPECT_EQ(quaked, 17);
  EXPECT_FLOAT_EQ(field.camera.quake.cameraQuakeTim, 0.2F);
  EXPECT_EQ(field.camera.cameraBattleDeadLok, Vec3(-1, 1.5F, 3));
  EXPECT_EQ(field.camera.cameraBattleDeadFov, CameraConst::battleFieldOfView);
  EXPECT_EQ(foe.nowHp, -1);
}

}  // namespace
}  // namespace battle
