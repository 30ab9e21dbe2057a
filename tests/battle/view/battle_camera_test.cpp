// The battle camera: the pose of each requested type, the orbit's limits, the shake, the ease and a production's focal
// length on tables of cases worked out by hand; and the director on the stepped clock.
#include "battle/view/field/battle_camera.h"

#include <gmock/gmock.h>

#include "battle/view/field/camera_rules.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "tests/support/engine/scene/world_test.h"

namespace battle {
namespace {

using K = CharaDef::ActionCameraType;
using C = CameraConst;

// Compares by component, with a difference below 0.0001 on all three axes. The poses come out of
// float arithmetic and trigonometry, so exact equality would fail on rounding.
MATCHER_P(Near, expected, "") { return glm::all(glm::lessThan(glm::abs(arg - expected), Vec3(1e-4F))); }

void ExpectPose(const CameraPose& pose, Vec3 pos, Vec3 lok, float fov) {
  EXPECT_THAT(pose.pos, Near(pos));
  EXPECT_THAT(pose.lok, Near(lok));
  EXPECT_FLOAT_EQ(pose.fov, fov);
}

// MoveOf gives an empty result when a request must not start a move. Restarting a battle type
// already in force would throw the running transition back to its beginning, which the director's
// test on repeated requests checks over several frames.
TEST(CameraRules, DropsABattleTypeWhileItIsInForceAndNothing) {
  for (const CameraType type : {CameraType::Battle, CameraType::Battle2, CameraType::Battle3}) {
    EXPECT_FALSE(MoveOf(type, {.cameraType = type})) << EnumName(type);
    EXPECT_TRUE(MoveOf(type, {.cameraType = CameraType::Command})) << EnumName(type);
  }
  EXPECT_FALSE(MoveOf(CameraType::None, {}));
  // Any other type moves again, also while it is in force.
  EXPECT_TRUE(MoveOf(CameraType::Dead, {.cameraType = CameraType::Dead}));
}

// A card camera stands before its member in the row and faces it, on the opposing side mirrored.
TEST(CameraRules, PutsEachCardCameraBeforeItsMemberOnEitherSide) {
  // With a height in the offset, the party's camera is at x 2 + 0.2 and z -3 + 1.2. For the
  // opposing side both shifts change sign, giving 2 - 0.2 and 3 - 1.2, and the yaw turns by 180,
  // from -170 to 10. An offset of height 0 is not used as it stands: the shifts become 0.1, 1.6
  // and 1.34 and the rotation differs too, and the same mirroring then applies.
  const struct {
    Vec3 offset, rotation;
    float x;
    bool party;
    Vec3 pos, rot;
  } cases[] = {
      {{0.2F, 1.5F, 1.2F}, {10, -170, 5}, 2, true, {2.2F, 1.5F, -1.8F}, {10, -170, 5}},
      {{0.2F, 1.5F, 1.2F}, {10, -170, 5}, 2, false, {1.8F, 1.5F, 1.8F}, {10, 10, 5}},
      {{0.2F, 0, 1.2F}, {10, -170, 5}, -1, true, {-0.9F, 1.6F, -1.66F}, {10.75F, -176.25F, 7.35F}},
      {{0.2F, 0, 1.2F}, {10, -170, 5}, -1, false, {-1.1F, 1.6F, 1.66F}, {10.75F, 3.75F, 7.35F}},
  };
  for (const auto& c : cases) {
    const CardCameraPose camera = CardCameraPoseOf(c.offset, c.rotation, c.x, c.party);
    EXPECT_THAT(camera.pos, Near(c.pos)) << c.party << " " << c.offset.y;
    EXPECT_THAT(camera.rot, Near(c.rot)) << c.party << " " << c.offset.y;
  }
}

TEST(CameraRules, GivesEachTypeItsSpeed) {
  struct Case {
    CameraType request;
    CameraType inForce;
    float speed;
  };
  // The speed of Battle depends on what it replaces: 0.5 from another battle type, 2 from the
  // command pose. A speed is the share of the move made in a second, so 4 takes a quarter second
  // and 0.5 takes two.
  const Case cases[] = {
      {CameraType::Battle, CameraType::Battle2, 0.5F}, {CameraType::Battle, CameraType::Battle3, 0.5F},
      {CameraType::Battle, CameraType::Command, 2},    {CameraType::Battle2, CameraType::Battle, 0.5F},
      {CameraType::Command, CameraType::Battle, 4},    {CameraType::GameStart, CameraType::None, 0.25F},
      {CameraType::Boss, CameraType::None, 2},         {CameraType::Skill, CameraType::Battle, 10},
      {CameraType::Wait, CameraType::Battle, 2},       {CameraType::Dead, CameraType::Skill, 4},
      {CameraType::WaveClear, CameraType::Battle, 1},  {CameraType::GameClear, CameraType::Battle, 1},
      {CameraType::GameLose, CameraType::Battle, 1},   {CameraType::PlayerPoison, CameraType::Battle, 4},
      {CameraType::Training, CameraType::None, 30},    {CameraType::Tutorial4, CameraType::Battle, 2},
  };
  for (const Case& c : cases) {
    const auto move = MoveOf(c.request, {.cameraType = c.inForce});
    // An empty result must end the test here, because the next lines dereference it.
    ASSERT_TRUE(move) << EnumName(c.request);
    EXPECT_FLOAT_EQ(move->speed, c.speed) << EnumName(c.request) << " after " << EnumName(c.inForce);
    // Training alone is marked as arrived from the start, so it needs no frames to reach its pose.
    EXPECT_EQ(move->arrived, c.request == CameraType::Training) << EnumName(c.request);
  }
}

TEST(CameraRules, StartsFromTheShownPoseOrTheTypesOwnStart) {
  // All the numbers of the shown pose differ from those of the target, so a mix-up between the two
  // would show in the comparison.
  const CameraFacts facts{.now = {{1, 2, 3}, {4, 5, 6}, 7}, .target = {{8, 8, 8}, {9, 9, 9}, 10}};
  ExpectPose(MoveOf(CameraType::Command, facts)->base, {1, 2, 3}, {4, 5, 6}, 7);
  // The game start flies from behind the party's left.
  const auto start = MoveOf(CameraType::GameStart, facts);
  ExpectPose(start->base, C::gameStartCameraPos0, C::gameStartCameraLok0, 30);
  ExpectPose(start->target, C::gameStartCameraPos1, C::gameStartCameraLok1, 30);
  // A tactics duel's starts where it stays, as does the resume.
  CameraFacts duel = facts;
  duel.pvpTraining = true;
  const auto duelStart = MoveOf(CameraType::GameStart, duel);
  // Equal base and target keep the camera still for the whole length of the move, whatever its
  // ratio.
  EXPECT_EQ(duelStart->base, duelStart->target);
  ExpectPose(duelStart->target, {12, 2.5F, 0}, {-8, 0.5F, 0}, 30);
  const auto resume = MoveOf(CameraType::ReStart, facts);
  EXPECT_EQ(resume->base, resume->target);
  // The wave clear eases from the shown pose to the targets in force.
  const auto clear = MoveOf(CameraType::WaveClear, facts);
  EXPECT_EQ(clear->base, facts.now);
  EXPECT_EQ(clear->target, facts.target);
}

TEST(CameraRules, FramesTheBossOrTheFieldWithoutOne) {
  ExpectPose(MoveOf(CameraType::Boss, {})->target, {0, 0.75F, -4}, {0, 1, 3}, 30);
  // The camera looks at half the height, 4 / 2 = 2, from 7 units in front, 5 - 7 = -2, and stands
  // at 0.375 of the height, which is 1.5. The pose without a boss has the proportions of one of
  // height 2 at z 3.
  const CameraFacts boss{.focusPos = Vec3(1, 0, 5), .focusHeight = 4};
  ExpectPose(MoveOf(CameraType::Boss, boss)->target, {1, 1.5F, -2}, {1, 2, 5}, 30);
}

TEST(CameraRules, StepsBackFromAHugeEnemyInTheCommandPoses) {
  // With a huge enemy the resume is no longer still: its base stays at the plain command pose
  // while its target lies further back, so the camera draws away as the battle resumes.
  const CameraFacts huge{.hugeShown = true};
  for (const CameraType type : {CameraType::Command, CameraType::ReStart, CameraType::Training})
    ExpectPose(MoveOf(type, huge)->target, {0, 0.6F, -10}, {0, 1, 1.909F}, 40);
  // The resume's start keeps the plain pose.
  ExpectPose(MoveOf(CameraType::ReStart, huge)->base, C::commandBaseCameraPos, C::commandBaseCameraLok, 40);
}

TEST(CameraRules, MirrorsTheEnemysPoisonAndLooksAtTheOrbitCentres) {
  ExpectPose(MoveOf(CameraType::EnemyPoison, {})->target, {0, 2.5F, -6.5F}, {0, 0.5F, 5}, 30);
  // The two poison poses differ in the sign of z alone, for the camera as well as for the point
  // that it looks at.
  ExpectPose(MoveOf(CameraType::PlayerPoison, {})->target, {0, 2.5F, 6.5F}, {0, 0.5F, -5}, 30);
  ExpectPose(MoveOf(CameraType::GameLose, {})->target, {5, 4.5F, -15}, {0, 0.5F, 0}, 30);
  // The field of view set for the battle reaches the orbit types and the fourth tutorial pose,
  // whereas the poison and defeat poses above keep 30.
  const CameraFacts orbit{.cameraBattleFov = 45};
  EXPECT_FLOAT_EQ(MoveOf(CameraType::Battle, orbit)->target.fov, 45);
  EXPECT_THAT(MoveOf(CameraType::Battle2, orbit)->target.lok, Near(Vec3(0, 0.5F, 2.5F)));
  ExpectPose(MoveOf(CameraType::Tutorial4, orbit)->target, {12, 2, -5}, {0, 1.5F, 0}, 45);
}

TEST(CameraRules, PlacesTheOrbitAroundItsCentre) {
  // The angle is in degrees and the distance is negative. x is the centre's x minus distance times
  // sine, and z is the centre's z plus distance times cosine: for 180 degrees and -10 around (1,
  // 2) this gives x 1 and z 2 + 10 = 12. The height is absolute and is not added to the centre's
  // 0.5.
  EXPECT_THAT(OrbitPosition({0, 0.5F, 0}, 0, -15, 6), Near(Vec3(0, 6, -15)));
  EXPECT_THAT(OrbitPosition({0, 0.5F, 0}, 90, -15, 6), Near(Vec3(15, 6, 0)));
  EXPECT_THAT(OrbitPosition({1, 0.5F, 2}, 180, -10, 3), Near(Vec3(1, 3, 12)));
}

TEST(CameraRules, BouncesTheFirstOrbitBetweenSixtyAndOneHundredTwenty) {
  float angle = C::battleBaseCameraAng0Min;
  float speed = C::battleBaseCameraSpd0;
  // A step is 6 × 0.5 = 3 degrees, so twenty of them lead from 60 to exactly 120. Landing on the
  // limit does not turn the orbit; the next step goes past it to 123 and reverses the speed. The
  // overshoot is kept, not clamped.
  for (int i = 0; i < 20; ++i) TurnOrbit(0, angle, speed, 0.5F);
  EXPECT_FLOAT_EQ(angle, 120);
  EXPECT_FLOAT_EQ(speed, 6);
  TurnOrbit(0, angle, speed, 0.5F);
  EXPECT_FLOAT_EQ(angle, 123);
  EXPECT_FLOAT_EQ(speed, -6);
  // 123 - 22 × 3 = 57. The step before lands on 60 and does not turn yet, so the lower limit
  // follows the same rule as the upper one.
  for (int i = 0; i < 22; ++i) TurnOrbit(0, angle, speed, 0.5F);
  EXPECT_FLOAT_EQ(angle, 57);
  EXPECT_FLOAT_EQ(speed, 6);
}

TEST(CameraRules, SwingsTheHugeOrbitThroughZero) {
  float angle = C::battleBaseCameraAng3Max;
  float speed = C::battleBaseCameraSpd3;
  EXPECT_FLOAT_EQ(speed, -9);
  // 90 - 40 × 4.5 = -90, which is stored as 270. The permitted arc runs through zero, so the
  // smaller number is the upper end of the swing, and a plain check between a minimum and a
  // maximum would turn it at the wrong place.
  for (int i = 0; i < 40; ++i) TurnOrbit(3, angle, speed, 0.5F);
  EXPECT_FLOAT_EQ(angle, 270);
  EXPECT_FLOAT_EQ(speed, -9);
  TurnOrbit(3, angle, speed, 0.5F);
  EXPECT_FLOAT_EQ(angle, 265.5F);
  EXPECT_FLOAT_EQ(speed, 9);
  // Back through 0 to 90, and round again.
  for (int i = 0; i < 40; ++i) TurnOrbit(3, angle, speed, 0.5F);
  // 265.5 + 180 = 445.5 wraps to 85.5. The next step lands on 90 and goes on, and the one after
  // reaches 94.5 and reverses.
  EXPECT_FLOAT_EQ(angle, 85.5F);
  TurnOrbit(3, angle, speed, 0.5F);
  TurnOrbit(3, angle, speed, 0.5F);
  EXPECT_FLOAT_EQ(angle, 94.5F);
  EXPECT_FLOAT_EQ(speed, -9);
  // The free orbits never turn back.
  float free = 350;
  float up = 6;
  TurnOrbit(1, free, up, 2);
  // 350 + 6 × 2 = 362 wraps to 2, and the speed keeps its sign.
  EXPECT_FLOAT_EQ(free, 2);
  EXPECT_FLOAT_EQ(up, 6);
}

TEST(CameraRules, ShakesOneCycleUpDownAndBack) {
  CameraQuake quake{.cameraQuakeNum = 1, .cameraQuakeTim = 1, .cameraQuakePwr = 1};
  std::vector<float> ys;
  // Sixteen steps of 0.0625 make up the one-second cycle, and the entry at index i holds the
  // moment (i + 1) / 16: index 3 is a quarter, index 7 a half. The step is a power of two, so the
  // times add up without rounding. The four steps after the cycle check that the offset stays at
  // zero once the count has run out.
  for (int i = 0; i < 20; ++i) {
    StepQuake(quake, 0.0625F);
    ys.push_back(quake.cameraQuakeY);
  }
  // A quarter of the cycle up to the amplitude, half down to minus it, a quarter back.
  EXPECT_FLOAT_EQ(ys[3], 1);
  EXPECT_FLOAT_EQ(ys[7], 0);
  EXPECT_FLOAT_EQ(ys[11], -1);
  EXPECT_FLOAT_EQ(ys[15], 0);
  EXPECT_EQ(quake.cameraQuakeNum, 0);
  EXPECT_FLOAT_EQ(ys[19], 0);
}

TEST(CameraRules, WidensOrNarrowsEachLaterCycle) {
  for (const float acl : {0.5F, -0.5F}) {
    CameraQuake quake{.cameraQuakeNum = 2, .cameraQuakeTim = 1, .cameraQuakePwr = 1, .cameraQuakeAcl = acl};
    float highest = 0;
    // The first cycle runs to its end here, and the power then changes by the acceleration, to 1.5
    // or 0.5. The peak is recorded only in the loop below, so the first cycle's height of 1 cannot
    // hide a narrower second one.
    for (int i = 0; i < 16; ++i) StepQuake(quake, 0.0625F);
    EXPECT_EQ(quake.cameraQuakeNum, 1);
    EXPECT_FLOAT_EQ(quake.cameraQuakePwr, 1 + acl);
    // The bound of 40 steps ends the loop even if the count never reaches zero; a cycle needs 16.
    for (int i = 0; i < 40 && quake.cameraQuakeNum > 0; ++i) {
      StepQuake(quake, 0.0625F);
      highest = std::max(highest, quake.cameraQuakeY);
    }
    EXPECT_FLOAT_EQ(highest, 1 + acl);
    EXPECT_FLOAT_EQ(quake.cameraQuakeY, 0);
  }
}

TEST(CameraRules, EasesAtBothEndsAndReadsTheFocalLength) {
  EXPECT_FLOAT_EQ(EaseOf(0), 0);
  EXPECT_NEAR(EaseOf(0.5F), 0.5F, 1e-6);
  // The ease is half of one minus the cosine of the ratio times pi: at 0.25 it is (1 - 0.707107) /
  // 2 = 0.146447.
  EXPECT_NEAR(EaseOf(0.25F), 0.146447F, 1e-5);
  EXPECT_FLOAT_EQ(EaseOf(1), 1);
  // The angle is twice the arctangent of 12.7 over the focal length: 12.7 / 35 = 0.362857 gives
  // 39.887 degrees. A longer focal length narrows the view.
  EXPECT_NEAR(FieldOfViewOfFocal(35), 39.887F, 1e-3);
  EXPECT_NEAR(FieldOfViewOfFocal(50), 28.503F, 1e-3);
}

TEST(CameraRules, FramesAnActionByItsKind) {
  // tagSiz and covered do not shift a pose; they can make a kind give up its own framing for
  // another.
  struct Case {
    K kind;
    bool friends;
    float tagSiz;
    bool covered;
    Vec3 pos;
    Vec3 lok;
    float fov;
    SkillHide hide;
  };
  // The actor at (1, 0, -3) aims at (2, 0, 3); an enemy actor (b = -1) stands at the same place.
  const Case cases[] = {
      {K::POINT_FRONT, true, 1, false, {4.5F, 0.6F, -5}, {1, 1.5F, 3}, 30, SkillHide::kOwnSide},
      {K::POINT_FRONT, false, 1, false, {4.5F, 0.6F, -1}, {1, 1.5F, 3}, 30, SkillHide::kOwnSide},
      {K::POINT_BACK, true, 1, false, {3.5F, 1, 6}, {1, 1, -3}, 30, SkillHide::kNone},
      {K::POINT_BACK, true, 2, false, {4.5F, 0.6F, -5}, {1, 1.5F, 3}, 30, SkillHide::kNone},
      {K::POINT_BACK, true, 1, true, {4.5F, 0.6F, -5}, {1, 1.5F, 3}, 30, SkillHide::kNone},
      {K::GROUP_FOCUS, false, 1, false, {2.5F, 1.5F, 3}, {2, 1.5F, 3}, 50, SkillHide::kOwnSide},
      {K::BULLET_FOCUS, true, 1, false, {5.5F, 2, -0.5F}, {1, 1, -3}, 30, SkillHide::kNone},
      {K::OVERLOOK, true, 1, false, {5.5F, 5, -2.5F}, {2, 0.5F, 3}, 30, SkillHide::kNone},
      {K::OVERLOOK, false, 1, false, {5.5F, 5, 8.5F}, {2, 0.5F, 3}, 30, SkillHide::kNone},
      {K::OVERLOOK_GROUP, false, 1, false, {3.6F, 7.5F, 8}, {2, 0, 3}, 30, SkillHide::kNone},
      {K::FRIEND_GROUP_FOCUS, true, 1, false, {0, 2.5F, 6.5F}, {0, 0.5F, -5}, 30, SkillHide::kOtherSide},
      {K::FRIEND_GROUP_FOCUS, false, 1, false, {0, 2.5F, -6.5F}, {0, 0.5F, 5}, 30, SkillHide::kOtherSide},
      {K::ALL_GROUP_FOCUS, false, 1, false, {-1, 4.8F, -9}, {-1, 0.5F, -0.4F}, 30, SkillHide::kNone},
      {K::ALL_GROUP_FOCUS, true, 3, false, {2.5F, 1.5F, -3}, {2, 1.5F, 3}, 50, SkillHide::kOwnSide},
      {K::SIMPLE, false, 1, false, {0, 4, 0}, {0, 0.5F, 7}, 30, SkillHide::kNone},
  };
  // POINT_FRONT shows how the side enters: the camera is 2 behind the actor in depth, -3 - 2 = -5
  // for the party and -3 + 2 = -1 for the enemy. POINT_BACK takes that same pose when the target
  // is large or the view is covered, yet hides nobody, so the hide value follows the requested
  // kind there. ALL_GROUP_FOCUS at size 3 changes over to the close group view together with its
  // field of view of 50 and its hiding of the actor's side.
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.kind) + (c.friends ? " of the party" : " of the enemy"));
    const SkillFraming framing = SkillFramingOf({.kind = c.kind,
                                                 .pos = {1, 0, -3},
                                                 .tagPos = {2, 0, 3},
                                                 .tagSiz = c.tagSiz,
                                                 .friends = c.friends,
                                                 .covered = c.covered});
    ExpectPose(framing.pose, c.pos, c.lok, c.fov);
    EXPECT_EQ(framing.hide, c.hide);
  }
}

TEST(CameraRules, AddsTheActionsOffsetsWithTheDepthTurnedForTheEnemy) {
  // The party's camera moves from (4.5, 0.6, -5) to (5.5, 1.6, -4), and its aim from z 3 to 5. For
  // the enemy, x and y are added in the same way, but the depth is subtracted: -1 - 1 = -2 and 3 -
  // 2 = 1.
  const SkillShot shot{.kind = K::POINT_FRONT,
                       .pos = {1, 0, -3},
                       .tagPos = {2, 0, 3},
                       .offsetPosition = Vec3(1, 1, 1),
                       .offsetTarget = Vec3(0, 0, 2)};
  ExpectPose(SkillFramingOf(shot).pose, {5.5F, 1.6F, -4}, {1, 1.5F, 5}, 30);
  SkillShot enemy = shot;
  enemy.friends = false;
  ExpectPose(SkillFramingOf(enemy).pose, {5.5F, 1.6F, -2}, {1, 1.5F, 1}, 30);
  // The wide framings that fall back to another take no offsets.
  SkillShot wide = shot;
  wide.kind = K::POINT_BACK;
  // Size 2 forces the fallback, and the expected pose is the plain one although both offsets are
  // still set in the shot.
  wide.tagSiz = 2;
  ExpectPose(SkillFramingOf(wide).pose, {4.5F, 0.6F, -5}, {1, 1.5F, 3}, 30);
}

// The director over a battle of one member against one enemy, on the stepped clock.
class BattleCameraTest : public WorldTest {
 protected:
  BattleCameraTest() {
    state.battle = std::make_unique<Battle>(random, presenter);
    Battle& b = state.b();
    member = &b.NewChara<Friends>();
    member->type = CharaDef::Type::FRIENDS;
    b.player.push_back(member);
    enemy = &b.NewChara<Enemy>();
    enemy->type = CharaDef::Type::ENEMY;
    enemy->pos = {0, 0, 3};
    b.emyWave.push_back(enemy);
    director.Setup(fieldCamera);
    // The step is put past the game start, where the director can hold the boss camera back. The
    // test of that hold sets its own step.
    state.machine.step = STEP::CommandSelect;
  }

  // One frame of the clock, then the director's step.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      RunFrames();
      director.SetCamera();
    }
  }

  // The order of these members matters. The battle inside the state is built on the random source
  // and the presenter, and the director on the state; members are destroyed in reverse, so what is
  // referred to outlives what refers to it.
  SeededRandom random{1};
  Presenter presenter;
  BattleSceneState state;
  Ref<gfx::Camera> fieldCamera = Node::Create("Camera").Add<gfx::Camera>();
  BattleCamera director{state};
  Friends* member = nullptr;
  Enemy* enemy = nullptr;
};

TEST_F(BattleCameraTest, ArrivesAtTheCommandPoseInAQuarterSecondAndAtTrainingAtOnce) {
  // No frame has run yet, so the pose and the field of view must be written by StartCamera itself.
  director.StartCamera(CameraType::Training);
  EXPECT_FALSE(director.IsCameraMove());
  EXPECT_THAT(fieldCamera->GetNode().Position(), Near(C::commandBaseCameraPos));
  EXPECT_FLOAT_EQ(fieldCamera->fieldOfView, 40);

  state.reqCamera = CameraType::Battle;
  director.cameraBattlePos = C::battleBaseCameraPos;
  // Thirty frames let the battle move finish, so that the command move starts from a settled pose
  // elsewhere and not from the pose that it is to reach.
  Frame(30);
  state.reqCamera = CameraType::Command;
  director.SetCamera();
  // Taking a request clears it and puts its type in force within the same step. A request left
  // standing would be taken again on the next frame.
  EXPECT_EQ(state.reqCamera, CameraType::None);
  EXPECT_EQ(director.cameraType, CameraType::Command);
  // At speed 4 the move lasts a quarter second, which must fall after these six frames and within
  // the next two.
  Frame(6);
  EXPECT_TRUE(director.IsCameraMove());
  Frame(2);
  EXPECT_FALSE(director.IsCameraMove());
  EXPECT_THAT(fieldCamera->GetNode().Position(), Near(C::commandBaseCameraPos));
}

TEST_F(BattleCameraTest, GoesOnOrbitingWhenTheSameBattleTypeIsAskedAgain) {
  director.cameraBattle = 1;
  director.cameraBattleAngle = 90;
  director.cameraBattleSpeed = C::battleBaseCameraSpd1;
  director.cameraBattlePos = C::battleBaseCameraPos;
  state.reqCamera = CameraType::Battle;
  Frame(3);
  const float ratio = state.cameraRatio;
  const float angle = director.cameraBattleAngle;
  EXPECT_GT(ratio, 0);
  EXPECT_LT(angle, 90);
  // If the repeated request started a new move, the ratio would fall back instead of growing. The
  // angle is compared as well, since the orbit has to keep turning; it goes down here, so the
  // speed constant is negative.
  state.reqCamera = CameraType::Battle;
  Frame();
  EXPECT_GT(state.cameraRatio, ratio);
  EXPECT_LT(director.cameraBattleAngle, angle);
}

TEST_F(BattleCameraTest, HoldsABattleTypeWhileTheDeckShowsAndTheBossUntilTheEntryIsOver) {
  director.backDeckAll = Node::Create("BackDeckAll");
  state.reqCamera = CameraType::Battle;
  // Twenty frames would be enough to finish the move, as the sixteen after the deck is hidden are,
  // so a move still under way proves the hold.
  Frame(20);
  // Each frame shows the start pose again.
  EXPECT_TRUE(director.IsCameraMove());
  EXPECT_THAT(fieldCamera->GetNode().Position(), Near(C::battleBaseCameraPos));
  director.backDeckAll->SetActive(false);
  Frame(16);
  EXPECT_FALSE(director.IsCameraMove());

  // The boss camera waits on the step and the sub-step together, with its ratio at 0. After the
  // change to Confirm it takes its full half second at speed 2, so fourteen frames are too few and
  // sixteen suffice; time spent waiting does not count.
  state.machine.step = STEP::GameStart;
  state.machine.subStep = SUBSTEP::Select;
  state.reqCamera = CameraType::Boss;
  Frame(20);
  EXPECT_FLOAT_EQ(state.cameraRatio, 0);
  state.machine.subStep = SUBSTEP::Confirm;
  Frame(14);
  EXPECT_TRUE(director.IsCameraMove());
  Frame(2);
  EXPECT_FALSE(director.IsCameraMove());
  EXPECT_THAT(fieldCamera->GetNode().Position(), Near(Vec3(0, 0.75F, -4)));
}

TEST_F(BattleCameraTest, FollowsAProductionsCameraAndItsFocalLength) {
  ProductionCamera production{
      .camera = Node::Create("Camera"), .aim = Node::Create("Aim"), .focal = Node::Create("Fl")};
  production.camera->SetPosition({3, 2, 1});
  production.aim->SetPosition({0, 1, 0});
  // The focal length is carried in the y of the node's local scale, so 35 there becomes a field of
  // view of 39.887 degrees.
  production.focal->SetLocalScale({1, 35, 1});
  director.emyAuthCamera = production;
  // A battle camera is requested in the same frame, which shows that the production's pose takes
  // precedence over the requested one and that no move is reported.
  state.reqCamera = CameraType::Battle;
  Frame();
  EXPECT_FALSE(director.IsCameraMove());
  EXPECT_THAT(fieldCamera->GetNode().Position(), Near(Vec3(3, 2, 1)));
  EXPECT_NEAR(fieldCamera->fieldOfView, 39.887F, 1e-3);
}

TEST_F(BattleCameraTest, ShakesOnlyTheBattleTypes) {
  state.reqCamera = CameraType::Battle;
  director.quake = {.cameraQuakeNum = 1, .cameraQuakeTim = 1, .cameraQuakePwr = 0.5F};
  Frame(2);
  EXPECT_GT(director.quake.cameraQuakeY, 0);
  // Leaving the battle types clears the remaining count and the present offset together. With the
  // count alone cleared, the camera would stay displaced by the last offset.
  state.reqCamera = CameraType::Command;
  Frame();
  EXPECT_EQ(director.quake.cameraQuakeNum, 0);
  EXPECT_FLOAT_EQ(director.quake.cameraQuakeY, 0);
}

TEST_F(BattleCameraTest, StopsMovingTheCameraOnceTheResultTakesIt) {
  state.reqCamera = CameraType::Command;
  Frame(10);
  director.result = Node::Create("Result");
  // No camera type has this position, so a single write by the director during the forty frames
  // would show.
  fieldCamera->GetNode().SetPosition({7, 7, 7});
  state.reqCamera = CameraType::GameClear;
  Frame(40);
  EXPECT_THAT(fieldCamera->GetNode().Position(), Near(Vec3(7, 7, 7)));
  EXPECT_FALSE(director.IsCameraMove());
}

TEST_F(BattleCameraTest, LetsTheFieldShowThroughTheBackCanvasUntilTheSceneIsLeft) {
  // The back canvas draws after the field: a canvas that cleared its colour would hide the stage and the models.
  const Ref<gfx::Camera> backCanvas = Node::Create("BackCanvas").Add<gfx::Camera>();
  backCanvas->clear = gfx::ClearMode::kColor;
  director.TakeBackCanvas(*backCanvas);
  EXPECT_EQ(backCanvas->clear, gfx::ClearMode::kDepth);
  // Taken again at the next enable, the canvas keeps the clearing that it had before the battle.
  director.TakeBackCanvas(*backCanvas);
  // The second taking finds the canvas already at kDepth. Had it stored that value, leaving the
  // scene would restore kDepth and not the earlier kColor.
  director.OnDisableScene();
  EXPECT_EQ(backCanvas->clear, gfx::ClearMode::kColor);
  backCanvas->clear = gfx::ClearMode::kSky;
  // The stored clearing is given back once. A second disable without a new taking must leave alone
  // what has been set in the meantime, here kSky.
  director.OnDisableScene();
  EXPECT_EQ(backCanvas->clear, gfx::ClearMode::kSky);
}

}  // namespace
}  // namespace battle
