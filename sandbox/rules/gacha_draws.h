// The gacha's lottery: which prizes a draw may give, how likely each is, and the draw itself. The rates that the
// rates window publishes and the draws that a pull makes both come from `GachaLots`, so they cannot disagree.
#pragma once

#include <vector>

#include "data/mst/mst_gacha.h"
#include "engine/base/random.h"
#include "net/protocol/gacha.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// The `gachaCategory` values that the sandbox's rules tell apart.
enum class GachaCategory { kSpecial = 3, kMonthlyPack = 4, kStepUp = 5, kBox = 6, kRoulette = 7 };

inline bool IsOf(const MstGachaData& gacha, GachaCategory category) {
  return gacha.gachaCategory == static_cast<int>(category);
}

// What the rates window groups prizes by.
enum class PrizeType { kChara, kPhoto, kItem, kFurniture };

// The pools a draw is made from: every prize, or only those that a guarantee or the ceiling allows.
enum class DrawPool { kNormal, kFriend, kRarity3, kRarity4, kCeiling };

inline constexpr DrawPool kDrawPools[] = {DrawPool::kNormal, DrawPool::kFriend, DrawPool::kRarity3, DrawPool::kRarity4,
                                          DrawPool::kCeiling};

// One prize of a gacha, as the lottery sees it.
struct GachaLot {
  MstGachaItemData prize;
  PrizeType type = PrizeType::kItem;
  int rarity = 0;
  // How likely the prize is: its ratio, or, in a box, the copies left.
  int weight = 0;
  // The copies left in a box; 0 for a gacha that is no box.
  int remain = 0;
};

// The prize's type and rarity: a friend's stars, a photo's or a piece of furniture's rarity, an item's.
PrizeType PrizeTypeOf(int itemId);
int PrizeRarityOf(MasterData& master, int itemId);

bool IsInPool(const GachaLot& lot, DrawPool pool);

// The gacha's prizes in master order. `drawn` holds a box's copies drawn so far, by prize; empty for a fresh box. A
// box's prizes weigh what is left of them, any other's their ratio.
std::vector<GachaLot> GachaLots(MasterData& master, const MstGachaData& gacha, const std::vector<int>& drawn = {});

// The per cent chance that a draw of the pool gives one of the lots that `counts` accepts.
template <class Test>
double RateOf(const std::vector<GachaLot>& lots, DrawPool pool, Test counts) {
  long long total = 0;
  long long part = 0;
  for (const GachaLot& lot : lots) {
    if (!IsInPool(lot, pool)) continue;
    total += lot.weight;
    if (counts(lot)) part += lot.weight;
  }
  return total > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(total) : 0.0;
}

// A draw from the pool, or from all prizes when nothing of the pool is left. The index of the lot; -1 when nothing at
// all is left.
int DrawLot(RandomSource& random, const std::vector<GachaLot>& lots, DrawPool pool);

// The pools of a pull's draws in their order: the ordinary draws first, the guaranteed ones last.
std::vector<DrawPool> PoolsOfPull(const MstGachaTypeData& type);

// Whether a draw made after `count` draws in a row without a four-star friend is the ceiling's.
bool IsCeilingDraw(const MstGachaData& gacha, int count);
bool IsFourStarFriend(const GachaLot& lot);

// What the rates window shows: every prize under its type, picked up or not, and each type's rarities.
GachaRateViewResponse RateView(const std::vector<GachaLot>& lots);

}  // namespace sandbox
