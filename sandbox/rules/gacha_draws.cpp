/*
 * Turns a gacha's prize rows into weighted lots, draws from them and lists their rates. GachaLots
 * fixes each lot's type, rarity and weight. DrawLot and the rate view then work on that same list,
 * with a DrawPool narrowing which lots take part. PoolsOfPull gives the pool for each draw of a
 * pull, and a lot's index in the list is what DrawLot returns and what the drawn counts are kept
 * by.
 */
#include "sandbox/rules/gacha_draws.h"

#include <algorithm>
#include <functional>
#include <set>

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_photo.h"
#include "data/mst/mst_tree_house.h"

namespace sandbox {
namespace {

using ItemDef::Kind;

constexpr int kThreeStars = 3;
constexpr int kFourStars = 4;

GachaRateItem RateItemOf(const std::vector<GachaLot>& lots, std::size_t index) {
  const GachaLot& lot = lots[index];
  GachaRateItem item{.item_id = lot.prize.itemId, .item_num = lot.prize.itemNum, .remain_num = lot.remain};
  // These fields pair by index with kDrawPools, so both must keep the same order and length.
  double GachaRateItem::* const rates[] = {&GachaRateItem::normal, &GachaRateItem::decided, &GachaRateItem::decided_3,
                                           &GachaRateItem::decided_4, &GachaRateItem::decided_ceiling};
  for (std::size_t pool = 0; pool < std::size(kDrawPools); ++pool) {
    // The lot is recognised by its address, so two rows with the same item keep separate rates.
    // This works only while `lot` is a reference into `lots`.
    item.*rates[pool] = RateOf(lots, kDrawPools[pool], [&](const GachaLot& other) { return &other == &lot; });
  }
  return item;
}

// Highest first, one line for each rarity that the type's prizes have.
std::vector<GachaRateRarity> RarityLinesOf(const std::vector<GachaLot>& lots, PrizeType type) {
  std::set<int, std::greater<>> rarities;
  for (const GachaLot& lot : lots) {
    if (lot.type == type) rarities.insert(lot.rarity);
  }
  std::vector<GachaRateRarity> lines;
  for (const int rarity : rarities) {
    const auto counts = [&](const GachaLot& lot) { return lot.type == type && lot.rarity == rarity; };
    lines.push_back({.rarity = rarity,
                     .normal = RateOf(lots, DrawPool::kNormal, counts),
                     .decided = RateOf(lots, DrawPool::kFriend, counts),
                     .decided_3 = RateOf(lots, DrawPool::kRarity3, counts),
                     .decided_4 = RateOf(lots, DrawPool::kRarity4, counts),
                     .decided_ceiling = RateOf(lots, DrawPool::kCeiling, counts)});
  }
  return lines;
}

// A template, because the response's groups for friends, photos, items and furniture are filled
// alike through their pickup and other lists.
template <class Group>
void FillPrizes(Group& group, const std::vector<GachaLot>& lots, PrizeType type) {
  for (std::size_t index = 0; index < lots.size(); ++index) {
    if (lots[index].type != type) continue;
    (lots[index].prize.pickupFlg == 1 ? group.pickup : group.other).push_back(RateItemOf(lots, index));
  }
}

}  // namespace

PrizeType PrizeTypeOf(int itemId) {
  switch (ItemDef::Id2Kind(itemId)) {
    case Kind::CHARA:
      return PrizeType::kChara;
    case Kind::PHOTO:
      return PrizeType::kPhoto;
    case Kind::TREEHOUSE_FURNITURE:
      return PrizeType::kFurniture;
    default:
      return PrizeType::kItem;
  }
}

// A friend's rarity is her rankLow. An item without a master row gets 0, which leaves it in the
// normal pool but out of both rarity pools.
int PrizeRarityOf(MasterData& master, int itemId) {
  switch (ItemDef::Id2Kind(itemId)) {
    case Kind::CHARA: {
      const MstCharaData* chara = master.Find(&MstCharaData::id, itemId);
      return chara ? chara->rankLow : 0;
    }
    case Kind::PHOTO: {
      const MstPhotoData* photo = master.Find(&MstPhotoData::id, itemId);
      return photo ? photo->rarity : 0;
    }
    case Kind::TREEHOUSE_FURNITURE: {
      const MstMasterRoomFurnitureData* piece = master.Find(&MstMasterRoomFurnitureData::id, itemId);
      return piece ? piece->rarity : 0;
    }
    default: {
      const MstItemCommon* item = master.Find(&MstItemCommon::id, itemId);
      return item ? item->rarity : 0;
    }
  }
}

bool IsInPool(const GachaLot& lot, DrawPool pool) {
  switch (pool) {
    case DrawPool::kNormal:
      return true;
    case DrawPool::kFriend:
      return lot.type == PrizeType::kChara;
    case DrawPool::kRarity3:
      // This is a minimum, so four-star prizes are in the three-star pool as well.
      return lot.rarity >= kThreeStars;
    case DrawPool::kRarity4:
      return lot.rarity >= kFourStars;
    case DrawPool::kCeiling:
      return IsFourStarFriend(lot);
  }
  return false;
}

bool IsFourStarFriend(const GachaLot& lot) { return lot.type == PrizeType::kChara && lot.rarity >= kFourStars; }

std::vector<GachaLot> GachaLots(MasterData& master, const MstGachaData& gacha, const std::vector<int>& drawn) {
  const bool isBox = IsOf(gacha, GachaCategory::kBox);
  std::vector<GachaLot> lots;
  for (const MstGachaItemData& prize : master.Rows<MstGachaItemData>()) {
    if (prize.gachaId != gacha.gachaId) continue;
    const std::size_t index = lots.size();
    // `drawn` counts only this gacha's prizes, in table order: the third one reads drawn[2].
    // Reordering the rows would assign the counts to other prizes. A list that is too short means
    // that nothing was taken yet.
    const int taken = index < drawn.size() ? drawn[index] : 0;
    // A box weighs each prize by the pieces left: a stack of 10 with 4 taken weighs 6, and an
    // exhausted one weighs 0 and cannot be drawn. Other gachas use the ratio and report 0
    // remaining.
    const int remain = isBox ? std::max(prize.stackNum - taken, 0) : 0;
    lots.push_back({.prize = prize,
                    .type = PrizeTypeOf(prize.itemId),
                    .rarity = PrizeRarityOf(master, prize.itemId),
                    .weight = isBox ? remain : std::max(prize.ratio, 0),
                    .remain = remain});
  }
  return lots;
}

int DrawLot(RandomSource& random, const std::vector<GachaLot>& lots, DrawPool pool) {
  long long total = 0;
  for (const GachaLot& lot : lots) {
    if (IsInPool(lot, pool)) total += lot.weight;
  }
  // A guaranteed pool without any weight falls back to the normal pool, so the draw still gives
  // something. Only when that is empty too is the result -1, which callers must check before
  // indexing.
  if (total <= 0) return pool == DrawPool::kNormal ? -1 : DrawLot(random, lots, DrawPool::kNormal);
  long long left = random.Range(0, static_cast<int>(total));
  for (std::size_t index = 0; index < lots.size(); ++index) {
    if (!IsInPool(lots[index], pool)) continue;
    // With weights 5, 3 and 2, a roll of 6 leaves 1 after the first lot and -2 after the second,
    // so index 1 is drawn. A lot of weight 0 leaves the remainder unchanged and is passed over.
    left -= lots[index].weight;
    if (left < 0) return static_cast<int>(index);
  }
  return -1;
}

std::vector<DrawPool> PoolsOfPull(const MstGachaTypeData& type) {
  std::vector<DrawPool> guaranteed;
  if (type.lastTimeBenefitFriends != 0) guaranteed.push_back(DrawPool::kFriend);
  // When both rarity benefits are set, only the three-star one applies.
  if (type.lastTimeBenefitRarity != 0) {
    guaranteed.push_back(DrawPool::kRarity3);
  } else if (type.lastTimeBenefitRarity4 != 0) {
    guaranteed.push_back(DrawPool::kRarity4);
  }
  const int draws = std::max(type.lotTime, 0);
  // This must come before the subtraction below, which would wrap around if there were more
  // guarantees than draws. Cutting from the end keeps the friend guarantee over the rarity one.
  if (static_cast<int>(guaranteed.size()) > draws) guaranteed.resize(draws);
  std::vector<DrawPool> pools(draws - guaranteed.size(), DrawPool::kNormal);
  // Guarantees take the last draws: ten draws with both kinds give eight normal ones, then the
  // friend, then the rarity.
  pools.insert(pools.end(), guaranteed.begin(), guaranteed.end());
  return pools;
}

// `count` is the draws made before this one: with a limit of 100, a count of 99 makes this the
// ceiling draw. A limit of 0 turns the ceiling off.
bool IsCeilingDraw(const MstGachaData& gacha, int count) { return gacha.highLimit > 0 && count + 1 >= gacha.highLimit; }

// Each prize type is shown twice, as totals by rarity and as single prizes, both taken from the
// same lots. For a box the rates therefore follow what is left in it.
GachaRateViewResponse RateView(const std::vector<GachaLot>& lots) {
  GachaRateViewResponse view;
  RarityViewResult& rarities = view.gacha_rarity_result;
  rarities.rarity_charas.rarity = RarityLinesOf(lots, PrizeType::kChara);
  rarities.rarity_photos.rarity = RarityLinesOf(lots, PrizeType::kPhoto);
  rarities.rarity_items.rarity = RarityLinesOf(lots, PrizeType::kItem);
  rarities.rarity_master_room_furnitures.rarity = RarityLinesOf(lots, PrizeType::kFurniture);
  FillPrizes(view.gacha_charas_result, lots, PrizeType::kChara);
  FillPrizes(view.gacha_photos_result, lots, PrizeType::kPhoto);
  FillPrizes(view.gacha_item_result, lots, PrizeType::kItem);
  FillPrizes(view.gacha_master_room_furniture_result, lots, PrizeType::kFurniture);
  return view;
}

}  // namespace sandbox
