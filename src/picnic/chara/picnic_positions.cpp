/*
 * Decides who takes which place in a play and where that place lies on the ground. ChkPos turns
 * the members' snapshot into a place, and TargetPos turns the place into a point to stand on and a
 * point to look at, using the anchor, yaw and props in Ground. Nothing is kept between calls, so a
 * caller stores the chosen place and asks again as the ground or the members change. AvoidShare
 * and WatchedBalloon serve the walk between those points.
 */
#include "picnic/chara/picnic_positions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace picnic {

namespace {

// The circle plays: the kick and the catch on a wide ring, the sitting round a small one.
constexpr float kWideRing = 5;
constexpr float kSitRing = 1;
// Two characters stand a quarter of the circle off the anchor's line, facing each other.
constexpr int kTwoAngle = 45;
// The walkers' and the hop-scotch waiters' ring.
constexpr float kWalkRing = 5;
constexpr int kWalkStep = 36;
constexpr int kKenpaStep = 50;
constexpr int kKenpaTurn = 100;
constexpr float kLook = 5;
// Places of the hop-scotch: the hopper, the watcher, the waiters, the last comer.
constexpr int kHopper = 0;
constexpr int kWatcher = 1;
constexpr int kFirstWaiter = 2;
constexpr int kLastWaiter = 8;
constexpr int kLastComer = 9;
// Serves both as the roller's place and as the index of the snow anchor that her circle's middle
// leans towards.
constexpr int kRoller = 4;
// The side points spread outwards from the viewer.
constexpr float kSideNear = 2.5F;
constexpr float kSideStep = 0.75F;
// The crowd: nobody is avoided closer than twice this, and the cone narrows as the neighbour comes close.
constexpr float kCrowdLeast = 0.15F;
constexpr float kCrowdCone = 45;
// A walker watches a balloon this near to this far, within 45 degrees less its distance of her heading.
constexpr float kWatchLeast = 0.3F;
constexpr float kWatchMost = 10;
constexpr float kWatchCone = 45;

bool Held(std::span<const Member> members, Pos pos) {
  return std::ranges::any_of(members, [pos](const Member& m) { return m.pos == pos; });
}

// Both ends of the range count. The asking friend's own place is left out too if the members still
// show her there.
std::vector<Pos> Free(std::span<const Member> members, GameType game, int from, int to) {
  std::vector<Pos> free;
  for (int place = from; place <= to; ++place) {
    if (const Pos pos{game, place}; !Held(members, pos)) free.push_back(pos);
  }
  return free;
}

// Keeps the members' order, on which the train and snow places rest. The pointers lead into the
// caller's span and last no longer than it.
std::vector<const Member*> Placed(std::span<const Member> members) {
  std::vector<const Member*> placed;
  for (const Member& m : members) {
    if (m.placed) placed.push_back(&m);
  }
  return placed;
}

// The index of slot `no` among the placed, or none.
std::optional<int> IndexOf(const std::vector<const Member*>& placed, int no) {
  const auto at = std::ranges::find_if(placed, [no](const Member* m) { return m->no == no; });
  if (at == placed.end()) return std::nullopt;
  return static_cast<int>(at - placed.begin());
}

bool HeldByOther(std::span<const Member> members, Pos pos, int no) {
  return std::ranges::any_of(members, [pos, no](const Member& m) { return m.no != no && m.pos == pos; });
}

// A wanderer keeps her place within the play. When all are held, place 0 is shared rather than
// left unassigned.
Pos Wander(Pos p, GameType game, std::span<const Member> members, RandomSource& random) {
  if (p.In(game)) return p;
  const std::vector<Pos> free = Free(members, game, 0, Pos::kPlaces - 1);
  return free.empty() ? Pos{game, 0} : random.Pick(free);
}

// The hopper's place goes first, then a random waiter's, then the last comer's, which several may
// share. The watcher's place is not handed out here: a waiter takes it during her walk.
Pos Kenpa(Pos p, std::span<const Member> members, RandomSource& random) {
  constexpr GameType game = GameType::Kenpa;
  if (p.In(game)) return p;
  const Pos hopper{game, kHopper};
  const bool hopperFree =
      std::ranges::all_of(members, [hopper](const Member& m) { return m.pos != hopper || m.cheers; });
  if (hopperFree) return hopper;
  const std::vector<Pos> free = Free(members, game, kFirstWaiter, kLastWaiter);
  return free.empty() ? Pos{game, kLastComer} : random.Pick(free);
}

Pos Train(Pos p, int no, std::span<const Member> members) {
  // If two hold the same car, the first to check gives it up and the other keeps it. Her next
  // check, with an empty place, goes by her index among the placed.
  if (p.In(GameType::Train)) return HeldByOther(members, p, no) ? Pos{} : p;
  return {GameType::Train, IndexOf(Placed(members), no).value_or(0)};
}

Pos Snow(Pos p, int no, std::span<const Member> members) {
  if (p.In(GameType::Snow)) return HeldByOther(members, p, no) ? Pos{} : p;
  const std::vector<const Member*> placed = Placed(members);
  const std::optional<int> index = IndexOf(placed, no);
  if (!index) return {};
  const int n = static_cast<int>(placed.size());
  std::vector<int> roles(n);
  for (int i = 0; i < n; ++i) roles[i] = i;
  // With an odd count, a character with free hands rolls the snowball; whoever stood last takes her place.
  if (n % 2 == 1) {
    for (int k = n - 1; k >= 0; --k) {
      if (placed[k]->hand) continue;
      roles[n - 1] = k;
      // Has to follow the line above: when she is herself the last, both write the same entry and
      // the roller's role must win.
      roles[k] = kRoller;
      break;
    }
  }
  return {GameType::Snow, roles[*index]};
}

// Searches upwards from 0, so a friend at place 3 moves down once place 1 is free, and keeps 3
// only while the lower ones are held.
Pos FirstFree(Pos p, GameType game, std::span<const Member> members) {
  for (int place = 0;; ++place) {
    const Pos pos{game, place};
    if (pos == p || !Held(members, pos)) return pos;
  }
}

Target Circle(float ring, int k, const Ground& g) {
  const int n = g.placed;
  if (n <= 1) return {g.anchor, g.anchor + ring * Dir(g.yaw)};
  // Places alternate either side of the anchor's line. Four friends give a step of 45 and angles
  // 45, -45, 135, -135; three give 60, -60, 180. The division drops fractions, so seven get a step
  // of 25.
  const int step = n >= 3 ? 180 / n : kTwoAngle;
  int a = step * (2 * (k / 2) + 1);
  if (k % 2 == 1) a = -a;
  const Vec3 cp = g.anchor + ring * Dir(g.yaw + static_cast<float>(a));
  const Vec3 tp = n >= 3 ? g.anchor : g.anchor + ring * Dir(g.yaw - static_cast<float>(a));
  return {cp, tp};
}

Target Rows(float spacing, float apart, int k, const Ground& g) {
  const int n = g.placed;
  const int row = k / 2;
  const int middleRow = (n - 1) / 2;
  // Centres the rows on the anchor. Three friends at spacing 2 get -1, 0 and 1 along the line: the
  // single one on the far side is shifted by half a spacing to stand between her two partners.
  float h = spacing * static_cast<float>(row) - 0.5F * spacing * static_cast<float>(middleRow);
  float m = apart;
  if (k % 2 == 1) {
    if (n % 2 == 1) h += 0.5F * spacing;
    m = -m;
  }
  const Vec3 tp = g.anchor + h * Dir(g.yaw);
  return {tp + m * Dir(g.yaw + 90), tp};
}

// Keeps facing the way she came.
Target Onwards(Vec3 cp, Vec3 np) { return {cp, cp + (cp - np)}; }

Vec3 Ground0(Vec3 v) { return {v.x, 0, v.z}; }

Target Kenpa(int k, Vec3 np, const Ground& g) {
  switch (k) {
    case kHopper:
      return {g.anchor, g.anchor + Turn(g.yaw, {0, 0, kLook})};
    case kWatcher:
      // Her own position is the target, so the distance is zero and the walk counts her as arrived
      // at once.
      return {np, g.hopper ? Ground0(*g.hopper) : g.anchor};
    case kLastComer:
      return {np, g.anchor};
    default:
      // Place 2 lies at 0 degrees and place 8 at 300, which leaves a gap in the ring before the
      // full circle.
      return Onwards(g.anchor + kWalkRing * Dir(g.yaw + static_cast<float>(kKenpaStep * k - kKenpaTurn)), np);
  }
}

Target Snow(int k, const Ground& g) {
  const std::vector<Anchor>& s = g.snowPos;
  const int c = static_cast<int>(s.size());
  // With five anchors, places 0 to 3 stand at their own anchor and any higher one rolls the ball.
  if (k < c - 1) return {s[k].at, s[k].at + kLook * s[k].forward};
  if (c < 1) return {g.anchor, g.anchor};
  // The roller circles between the snowmen's anchors (the stage gives five; fewer fold onto the last).
  const auto at = [&s, c](int i) { return s[std::min(i, c - 1)].at; };
  const Vec3 middle = ((at(0) + at(2)) / 2.0F + at(kRoller)) / 2.0F;
  const float psi = g.yaw + g.snowBallRot;
  // The look point lies along the tangent, so she faces the way the growing rotation carries her.
  return {middle + Turn(psi, {0, 0, snowBallCircle}), middle + Turn(psi, {snowBallCircle, 0, snowBallCircle})};
}

}  // namespace

// Measured from -z: 0 gives (0, 0, -1) and 90 gives (1, 0, 0). Turn swings a +z vector the other
// way round, so angles for the two are not interchangeable.
Vec3 Dir(float degrees) {
  const float r = glm::radians(degrees);
  return {std::sin(r), 0, -std::cos(r)};
}

Vec3 Turn(float degrees, Vec3 v) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

Pos ChkPos(Pos p, int no, GameType game, std::span<const Member> members, RandomSource& random) {
  switch (game) {
    case GameType::Walk:
    case GameType::Balon:
      return Wander(p, game, members, random);
    case GameType::Kenpa:
      return Kenpa(p, members, random);
    case GameType::Train:
      return Train(p, no, members);
    case GameType::Snow:
      return Snow(p, no, members);
    default:
      return FirstFree(p, game, members);
  }
}

Vec3 InOutPos(int place, const std::optional<SideFrame>& view) {
  if (!view) return Vec3{0};
  // Even places go left and odd ones right, in pairs: places 2 and 3 both lie 3.25 out, on
  // opposite sides.
  const int pair = (place % Pos::kPlaces) / 2;
  const float x = kSideNear + kSideStep * static_cast<float>(pair);
  const Vec3 local{place % 2 == 0 ? -x : x, 0, 0};
  return Ground0(Vec3(view->localToWorld * Vec4(local, 1)));
}

Target TargetPos(Pos no, Vec3 np, const Ground& g) {
  const int k = no.place;
  switch (no.play) {
    case GameType::Kick:
    case GameType::Catch:
      return Circle(kWideRing, k, g);
    case GameType::Sit:
      return Circle(kSitRing, k, g);
    case GameType::Hana:
      return Rows(0.8F, 1.7F, k, g);
    case GameType::Badmint:
    case GameType::Hane:
      return Rows(2, 4, k, g);
    case GameType::Walk:
    case GameType::Balon:
      return Onwards(g.anchor + kWalkRing * Dir(g.yaw + static_cast<float>(kWalkStep * k)), np);
    case GameType::Kenpa:
      return Kenpa(k, np, g);
    case GameType::Train: {
      // Twice the arcsine is the angle that a chord of `trainDist` spans on the circle, so
      // neighbouring cars keep that straight distance whatever the radius.
      const float psi =
          g.yaw + 2 * static_cast<float>(k) * glm::degrees(std::asin(g.trainDist / 2 / trainCircle)) + g.trainRot;
      return {g.anchor + Turn(psi, {0, 0, trainCircle}), g.anchor + Turn(psi, {-trainCircle, 0, trainCircle})};
    }
    case GameType::FireWork:
      // More friends than sheets leaves the extra ones at the anchor.
      return {k < static_cast<int>(g.sheetPos.size()) ? g.sheetPos[k] : g.anchor, g.fwPos.value_or(g.anchor)};
    case GameType::Snow:
      return Snow(k, g);
    case GameType::Invalid:
      break;
  }
  // Without a play she heads for her side point.
  return Onwards(InOutPos(k, g.view), np);
}

// The share is half the distance to the neighbour, so only those nearer than 2 matter. One at
// distance 1 halves her speed if within 22.5 degrees of her heading; at 0.4 the share is 0.2 and
// the cone 36 degrees.
float AvoidShare(Vec3 self, Vec3 heading, std::span<const Vec3> others) {
  float least = 1;
  const Vec3 ahead = Ground0(heading);
  for (const Vec3& other : others) {
    const Vec3 to = Ground0(other - self);
    const float g = glm::length(to) / 2;
    if (g <= kCrowdLeast || g >= least || glm::length(ahead) == 0) continue;
    // Rounding can push the cosine just past 1, where the arccosine is not a number.
    const float cosine = std::clamp(glm::dot(glm::normalize(to), glm::normalize(ahead)), -1.0F, 1.0F);
    if (glm::degrees(std::acos(cosine)) < (1 - g) * kCrowdCone) least = g;
  }
  return least;
}

std::optional<Watched> WatchedBalloon(Vec3 self, Vec3 heading, std::span<const Vec3> tags) {
  const Vec3 ahead = Ground0(heading);
  // A heading without length cannot be normalized, so nothing is watched.
  if (glm::length(ahead) == 0) return std::nullopt;
  std::optional<Watched> nearest;
  for (size_t i = 0; i < tags.size(); ++i) {
    const Vec3 to = Ground0(tags[i] - self);
    const float o = glm::length(to);
    // Skipping equal distances keeps the earlier tag on a tie. The index refers to `tags`, so
    // callers need a parallel list to find the balloon.
    if (o < kWatchLeast || o > kWatchMost || (nearest && o >= nearest->distance)) continue;
    const float cosine = std::clamp(glm::dot(glm::normalize(to), glm::normalize(ahead)), -1.0F, 1.0F);
    // A balloon 5 away has to be within 40 degrees of her heading, one 10 away within 35.
    if (glm::degrees(std::acos(cosine)) <= kWatchCone - o) nearest = Watched{i, o};
  }
  return nearest;
}

}  // namespace picnic
