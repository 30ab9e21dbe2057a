// The picnic's places, on cases worked out by hand: which place a character takes in each play, where its spot lies
// and what she faces there, the side points and the walk's crowding.
#include "picnic/chara/picnic_positions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace picnic {
namespace {

// Always the first of a range, so that a pick among the free places is the lowest free one.
class FirstPick final : public RandomSource {
 public:
  int Range(int least, int /*top*/) override { return least; }
  float Range(float least, float /*most*/) override { return least; }
};

Pos P(GameType game, int place) { return {game, place}; }

void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4F) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4F) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4F) << what;
}

TEST(PicnicPositions, EachPlayGivesThePlaceItsRuleChooses) {
  using enum GameType;
  struct Case {
    const char* what;
    GameType game;
    Pos p;
    int no;
    std::vector<Member> members;
    Pos want;
  };
  const Member kFirst{.no = 1, .pos = P(Catch, 0), .placed = true};
  const std::vector<Case> cases{
      {"a circle play keeps its first place", Catch, P(Catch, 0), 1, {kFirst}, P(Catch, 0)},
      {"a newcomer takes the first free place", Catch, P(Invalid, 0), 2, {kFirst, {.no = 2}}, P(Catch, 1)},
      {"her own number counts as free",
       Catch,
       P(Catch, 2),
       3,
       {kFirst, {.no = 2, .pos = P(Catch, 1)}, {.no = 3, .pos = P(Catch, 2)}},
       P(Catch, 2)},
      {"she moves down when a lower place frees",
       Catch,
       P(Catch, 2),
       3,
       {kFirst, {.no = 3, .pos = P(Catch, 2)}},
       P(Catch, 1)},
      {"a walker keeps any place of the play", Walk, P(Walk, 7), 1, {{.no = 1, .pos = P(Walk, 7)}}, P(Walk, 7)},
      {"a walker from elsewhere picks a free place",
       Walk,
       P(Catch, 0),
       1,
       {{.no = 1, .pos = P(Catch, 0)}, {.no = 2, .pos = P(Walk, 0)}},
       P(Walk, 1)},
      {"the first hopper takes the hop line", Kenpa, P(Invalid, 0), 1, {{.no = 1}}, P(Kenpa, 0)},
      {"while the hopper cheers the next one hops too",
       Kenpa,
       P(Invalid, 0),
       2,
       {{.no = 1, .pos = P(Kenpa, 0), .cheers = true}, {.no = 2}},
       P(Kenpa, 0)},
      {"the others wait on the ring", Kenpa, P(Invalid, 0), 2, {{.no = 1, .pos = P(Kenpa, 0)}, {.no = 2}}, P(Kenpa, 2)},
      {"the train takes the placed in list order",
       Train,
       P(Invalid, 0),
       3,
       {{.no = 1, .placed = true}, {.no = 2}, {.no = 3, .placed = true}},
       P(Train, 1)},
      {"a train place another holds gives way",
       Train,
       P(Train, 1),
       3,
       {{.no = 1, .pos = P(Train, 1), .placed = true}, {.no = 3, .pos = P(Train, 1), .placed = true}},
       P(Invalid, 0)},
      {"an unplaced slot has no snow role",
       Snow,
       P(Invalid, 0),
       2,
       {{.no = 1, .placed = true}, {.no = 2}},
       P(Invalid, 0)},
      {"with an odd count one whose hands are free rolls the snowball",
       Snow,
       P(Invalid, 0),
       2,
       {{.no = 1, .placed = true, .hand = true}, {.no = 2, .placed = true}, {.no = 3, .placed = true, .hand = true}},
       P(Snow, 4)},
      {"and the last takes her role",
       Snow,
       P(Invalid, 0),
       3,
       {{.no = 1, .placed = true, .hand = true}, {.no = 2, .placed = true}, {.no = 3, .placed = true, .hand = true}},
       P(Snow, 1)},
      {"with an even count the roles follow the list",
       Snow,
       P(Invalid, 0),
       2,
       {{.no = 1, .placed = true}, {.no = 2, .placed = true}},
       P(Snow, 1)},
  };
  for (const Case& c : cases) {
    FirstPick random;
    const Pos got = ChkPos(c.p, c.no, c.game, c.members, random);
    EXPECT_EQ(got.Key(), c.want.Key()) << c.what;
  }
}

TEST(PicnicPositions, TheHopScotchSendsTheLastComerAsideWhenTheRingIsFull) {
  std::vector<Member> members{{.no = 1, .pos = P(GameType::Kenpa, 0)}};
  for (int place = 2; place <= 8; ++place) members.push_back({.no = place, .pos = P(GameType::Kenpa, place)});
  members.push_back({.no = 10});
  FirstPick random;
  EXPECT_EQ(ChkPos({}, 10, GameType::Kenpa, members, random).Key(), 79);
}

TEST(PicnicPositions, SpotsLieWhereThePlaysPutThem) {
  using enum GameType;
  const Vec3 a{1, 0, 2};
  const float f = 30;
  const auto ground = [&](int placed) { return Ground{.anchor = a, .yaw = f, .placed = placed}; };
  struct Case {
    const char* what;
    Pos no;
    int placed;
    Vec3 cp;
    Vec3 tp;
  };
  const std::vector<Case> cases{
      {"two at the catch: the first at f+45", P(Catch, 0), 2, a + 5.0F * Dir(f + 45), a + 5.0F * Dir(f - 45)},
      {"two at the catch: the second at f-45", P(Catch, 1), 2, a + 5.0F * Dir(f - 45), a + 5.0F * Dir(f + 45)},
      {"three sit: f+60", P(Sit, 0), 3, a + Dir(f + 60), a},
      {"three sit: f-60", P(Sit, 1), 3, a + Dir(f - 60), a},
      {"three sit: f+180", P(Sit, 2), 3, a + Dir(f + 180), a},
      {"one kicker stands on the anchor", P(Kick, 0), 1, a, a + 5.0F * Dir(f)},
      // Rows: two at the badminton face across 4 units; h = 0 for both.
      {"badminton's first row", P(Badmint, 0), 2, a + 4.0F * Dir(f + 90), a},
      {"badminton's second row", P(Badmint, 1), 2, a - 4.0F * Dir(f + 90), a},
      // Three in the hana rows: h = 0.8 × 1 - 0.4 × 1 = 0.4 for the third.
      {"hana's third", P(Hana, 2), 3, a + 0.4F * Dir(f) + 1.7F * Dir(f + 90), a + 0.4F * Dir(f)},
      {"the hopper faces down the line", P(Kenpa, 0), 1, a, a + Turn(f, {0, 0, 5})},
      // At rest the cars stand 1.6 apart on the 4.5 circle: 2 × asin(1.6 / 9) = 20.4807° a car.
      {"the train's second car", P(Train, 1), 2, a + Turn(f + 20.4807F, {0, 0, 4.5F}),
       a + Turn(f + 20.4807F, {-4.5F, 0, 4.5F})},
  };
  for (const Case& c : cases) {
    const Target t = TargetPos(c.no, Vec3{9}, ground(c.placed));
    ExpectNear(t.cp, c.cp, std::string(c.what) + " (cp)");
    ExpectNear(t.tp, c.tp, std::string(c.what) + " (tp)");
  }
}

TEST(PicnicPositions, WalkersKeepFacingTheWayTheyCame) {
  const Ground g{.anchor = Vec3{0}, .yaw = 0, .placed = 3};
  const Vec3 np{0, 0, 0};
  const Target t = TargetPos({GameType::Walk, 1}, np, g);
  ExpectNear(t.cp, 5.0F * Dir(36), "walker's spot");
  ExpectNear(t.tp, 10.0F * Dir(36), "onwards");
}

TEST(PicnicPositions, TheGeometryTurnsAsTheFieldDoes) {
  ExpectNear(Dir(0), {0, 0, -1}, "dir 0");
  ExpectNear(Dir(90), {1, 0, 0}, "dir 90");
  ExpectNear(Turn(90, {0, 0, 1}), {1, 0, 0}, "turn z");
  ExpectNear(Turn(90, {1, 0, 0}), {0, 0, -1}, "turn x");
}

TEST(PicnicPositions, CharactersEnterAndLeaveBesideTheViewer) {
  SideFrame view{glm::translate(Mat4(1), Vec3(10, 3, -2))};
  ExpectNear(InOutPos(43, view), {13.25F, 0, -2}, "43: 3.25 to the right");
  ExpectNear(InOutPos(44, view), {6.0F, 0, -2}, "44: 4.0 to the left");
  ExpectNear(InOutPos(0, view), {7.5F, 0, -2}, "0: the nearest on the left");
  ExpectNear(InOutPos(43, std::nullopt), Vec3{0}, "no view camera: the origin");
  const Ground g{.view = view};
  ExpectNear(TargetPos({GameType::Invalid, 3}, {13.25F, 0, 0}, g).cp, {13.25F, 0, -2}, "block 0 is the side");
}

TEST(PicnicPositions, AWalkerSlowsForTheNeighbourAheadOnly) {
  const Vec3 self{0};
  const Vec3 heading{0, 0, 1};
  struct Case {
    const char* what;
    std::vector<Vec3> others;
    float share;
  };
  const std::vector<Case> cases{
      {"one unit ahead: half speed", {{0, 0, 1}}, 0.5F},
      {"a quarter unit away: not slowed", {{0, 0, 0.25F}}, 1},
      {"behind: not slowed", {{0, 0, -1}}, 1},
      {"far ahead: not slowed", {{0, 0, 3}}, 1},
      {"the closest in the cone counts", {{0, 0, 1.6F}, {0, 0, 1}}, 0.5F},
      {"off the cone: not slowed", {{1, 0, 1}}, 1},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(AvoidShare(self, heading, c.others), c.share) << c.what;
}

}  // namespace
}  // namespace picnic
