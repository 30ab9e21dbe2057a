/*
 * Holds the calculations behind the train, the fireworks' watchers and the balloons, without
 * touching the scene. Each result follows from the arguments alone, apart from the balloons' draw,
 * which takes its random source from the caller. The train's functions are meant to be chained
 * frame by frame: the speed found from the motion feeds both the turn and the spacing.
 */
#include "picnic/plays/play_rules.h"

#include <algorithm>
#include <numbers>

#include "engine/base/random.h"
#include "picnic/chara/picnic_positions.h"

namespace picnic {

namespace {

using enum CharaMotionDefine::ActKey;

constexpr float kTopSpeed = 2;
constexpr float kStartDelay = 0.05F;
constexpr float kLoopRise = 0.3F;
constexpr float kSpeedUp = 0.8F;
constexpr float kStopping = 1.1F;
// Degrees of the train's circle for each unit it travels.
const float trainSpeed = 360 / (trainCircle * 2 * std::numbers::pi_v<float>);
constexpr float kFullTurn = 360;

// Seats of two and of three on a sheet, as fractions of its scale.
constexpr float kPairSide = 0.6F;
constexpr float kTrioSide = 0.9F;
constexpr float kTrioFront = 0.5F;
constexpr float kTrioBack = -0.8F;
constexpr int kTwoSheets = 4;
constexpr int kMostOnOne = 3;

// Dividing by the sheet's scale cancels it when the seat is transformed: with s.x = 2 the seat
// lies at 0.3 locally and 0.6 in the end. The scale must not be zero.
std::vector<Vec3> Pair(Vec3 s) { return {{kPairSide / s.x, 0, 0}, {-kPairSide / s.x, 0, 0}}; }
std::vector<Vec3> Trio(Vec3 s) {
  return {{kTrioSide / s.x, 0, kTrioFront / s.z}, {0, 0, kTrioBack / s.z}, {-kTrioSide / s.x, 0, kTrioFront / s.z}};
}

}  // namespace

// Only the second loop builds on the speed passed in; the other motions set it from `u` alone. The
// start gives 0 up to u = 0.05 and 1 at its end, the first loop climbs to 1.3, and the second
// needs 0.7 / 0.8 = 0.875 seconds more to reach 2.
float TrainSpeed(CharaMotionDefine::ActKey key, float u, float speed, float dt) {
  switch (key) {
    case PIC_TRAIN_WALK_ST:
      return std::max(0.0F, (u - kStartDelay) / (1 - kStartDelay));
    case PIC_TRAIN_WALK_LP_1:
      return 1 + kLoopRise * u;
    case PIC_TRAIN_WALK_LP_2:
      return std::min(kTopSpeed, speed + kSpeedUp * dt);
    case PIC_TRAIN_WALK_EN:
      // Braking starts from 2 and reaches 0 at about u = 0.91, before the motion ends; the clamp
      // keeps the train from running backwards after that.
      return std::max(0.0F, kTopSpeed * (1 - kStopping * u));
    default:
      return 0;
  }
}

bool TrainBlows(CharaMotionDefine::ActKey key) {
  return key == PIC_TRAIN_WALK_ST || key == PIC_TRAIN_WALK_LP_1 || key == PIC_TRAIN_WALK_LP_2 ||
         key == PIC_TRAIN_WALK_EN || key == PIC_TRAIN_CALL;
}

float TrainTurn(float rot, float speed, float dt) {
  rot -= trainSpeed * speed * dt;
  // One correction is enough for a step of less than a full turn: 1 degree less 3 gives -2, then
  // 358.
  if (rot < 0) rot += kFullTurn;
  return rot;
}

// Speed 0 gives the least spacing, 1 the middle and 2 the greatest; nothing is clamped outside
// that range.
float TrainSpacing(float speed) { return trainDistMin + (trainDistMax - trainDistMin) * speed * 0.5F; }

Sheets SheetSeats(int watchers, Vec3 scale) {
  // Four friends sit two and two; five or more get three and two, so there are never more than
  // five seats.
  if (watchers >= kTwoSheets) return {2, watchers == kTwoSheets ? Pair(scale) : Trio(scale), Pair(scale)};
  switch (watchers) {
    case 1:
      return {1, {Vec3(0)}, {}};
    case 2:
      return {1, Pair(scale), {}};
    case kMostOnOne:
      return {1, Trio(scale), {}};
    default:
      return {};
  }
}

Burst BurstOf(int launchNo) {
  // Tested first, because 7 is odd and would otherwise count as a small firework.
  if (launchNo == kPatternLaunch) return Burst::kAll;
  return launchNo % 2 == 1 ? Burst::kSome : Burst::kNone;
}

int Reacting(Burst burst, int watchers, int w) {
  switch (burst) {
    case Burst::kAll:
      return watchers;
    case Burst::kSome: {
      const int n = std::min(w + 2, watchers);
      // A lone watcher does not react: with one watcher n is 1 and becomes 0, with two it is 2 for
      // either draw.
      return n <= 1 ? 0 : n;
    }
    default:
      return 0;
  }
}

// Balloons are served in list order, and each holder given out leaves the free list, so nobody
// gets two. The result has one entry for each input, which lets the caller index both alike.
std::vector<int> HoldBalloons(std::span<const std::optional<int>> balloons, std::vector<int> freeHolders,
                              RandomSource& random) {
  std::vector<int> held;
  for (const std::optional<int>& holder : balloons) {
    if (!holder) {
      held.push_back(-1);
      continue;
    }
    auto at = std::ranges::find(freeHolders, *holder);
    if (at == freeHolders.end() && !freeHolders.empty()) {
      // The upper bound has to be exclusive, as an offset of size() would be the end.
      at = freeHolders.begin() + random.Range(0, static_cast<int>(freeHolders.size()));
    }
    if (at == freeHolders.end()) {
      held.push_back(-1);
      continue;
    }
    held.push_back(*at);
    freeHolders.erase(at);
  }
  return held;
}

}  // namespace picnic
