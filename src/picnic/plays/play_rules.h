// The plain rules of the picnic's plays whose props are not passed around: the train's speed from its front car's
// motion, the fireworks' seats on the picnic sheets and how many watchers react to a burst, and which friend holds
// which balloon.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/chara/chara_motion_define.h"
#include "engine/base/geometry.h"

class RandomSource;

namespace picnic {

// The train's speed in the frame: from 0 as the front car starts, up to 2 while it loops, back to 0 as it stops;
// `u` is the normalised time of her motion.
float TrainSpeed(CharaMotionDefine::ActKey key, float u, float speed, float dt);
// The whistle blows while the front car calls and walks.
bool TrainBlows(CharaMotionDefine::ActKey key);
// The train's angle round its circle after a frame, in degrees from 0 to 360, and the spacing of its cars.
float TrainTurn(float rot, float speed, float dt);
float TrainSpacing(float speed);

// The seats of the watchers on a sheet, in the sheet's own frame (`scale` is the first sheet's local scale), for
// `watchers` shown friends: the sheets' number and each sheet's seats.
struct Sheets {
  int count = 0;
  std::vector<Vec3> first;
  std::vector<Vec3> second;
};
Sheets SheetSeats(int watchers, Vec3 scale);

// The kind of reaction a frame's bursts call for: none, some watchers (a small firework of an odd number), every
// watcher (the pattern firework).
enum class Burst { kNone = 0, kSome = 1, kAll = 2 };
inline constexpr int kPatternLaunch = 7;
Burst BurstOf(int launchNo);
// How many of `watchers` react; `w` is the draw of 0 or 1.
int Reacting(Burst burst, int watchers, int w);

// Which free holder holds each balloon: the one it had when she is still free, else a random free one. `balloons`
// are the balloons' holders now (-1 for none, nullopt for an entry without a balloon); the result gives each
// balloon's new holder, -1 for none.
std::vector<int> HoldBalloons(std::span<const std::optional<int>> balloons, std::vector<int> freeHolders,
                              RandomSource& random);

}  // namespace picnic
