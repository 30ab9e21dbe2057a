// A friend's growth: a feed of experience items, the release of her level cap at the top rank, the slots and stages
// of her wild release, and her rank.
#include "sandbox/rules/chara_grow.h"

#include <map>

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "net/protocol/chara.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"

namespace sandbox {
namespace {

constexpr int kRolls = 100;
// What each new rank brings for the PelkaBoard: a few of its stones.
constexpr int kBoardStoneId = 15001;
// Multiplied by the new rank, not given flat: reaching rank 4 brings 5 * 4 = 20 stones.
constexpr int kBoardStonesPerRank = 5;

struct SlotCost {
  int itemId = 0;
  int itemNum = 0;
  int coins = 0;
};

// Her stages in order, each its slots, and how many are open now.
struct Stages {
  // The index is the stage number: slots[promote_num] is the stage she is working on.
  std::vector<std::vector<SlotCost>> slots;
  // Stages that have opened by the call's time, counted from the first. With 3 open, promote_num
  // can rise from 0 to 3 and is then refused.
  int open = 0;
};

Stages StagesOf(Call& call, const Chara& chara) {
  MasterData& master = call.server.master;
  const int presetId = master.At(&MstCharaData::id, chara.chara_id).promotePresetId;
  std::vector<MstCharaPromotePresetData> rows = master.All(&MstCharaPromotePresetData::promotePresetId, presetId);
  // The sort makes a stage's position equal the number of stages finished before it, which is how
  // OnCharaWildRel indexes them.
  std::ranges::sort(rows, {}, &MstCharaPromotePresetData::promoteStep);
  Stages stages;
  for (const MstCharaPromotePresetData& row : rows) {
    std::vector<SlotCost> slots;
    for (const int id :
         {row.promoteId00, row.promoteId01, row.promoteId02, row.promoteId03, row.promoteId04, row.promoteId05}) {
      const MstCharaPromoteData& slot = master.At(&MstCharaPromoteData::promoteId, id);
      slots.push_back({slot.promoteUseItemId00, slot.promoteUseItemNum00, slot.promoteCostItemNum});
    }
    stages.slots.push_back(std::move(slots));
    // This is a count and not a position, so it bounds promote_num correctly as long as the stages
    // open in the order of their steps.
    if (row.promoteStepDatetime <= call.now) ++stages.open;
  }
  return stages;
}

// Position i stands for promote_flag0i, the same numbering as the slots in StagesOf and the
// positions in a request.
std::vector<bool> FlagsOf(const Chara& chara) {
  return {chara.promote_flag00 != 0, chara.promote_flag01 != 0, chara.promote_flag02 != 0,
          chara.promote_flag03 != 0, chara.promote_flag04 != 0, chara.promote_flag05 != 0};
}

void SetFlags(Chara& chara, const std::vector<bool>& flags) {
  int* const fields[] = {&chara.promote_flag00, &chara.promote_flag01, &chara.promote_flag02,
                         &chara.promote_flag03, &chara.promote_flag04, &chara.promote_flag05};
  // The loop ends at the shorter of the two lists, so a shorter vector leaves the remaining flags
  // as they were.
  for (std::size_t i = 0; i < flags.size() && i < std::size(fields); ++i) *fields[i] = flags[i] ? 1 : 0;
}

std::vector<std::int64_t> LevelTotals(Call& call, const Chara& chara) {
  const MstCharaData& row = call.server.master.At(&MstCharaData::id, chara.chara_id);
  std::vector<MstCharaLevelData> levels = call.server.master.All(&MstCharaLevelData::levelId, row.expTableId);
  // Sorted by level so that the totals ascend with their index, the lowest level first.
  std::ranges::sort(levels, {}, &MstCharaLevelData::level);
  std::vector<std::int64_t> totals;
  for (const MstCharaLevelData& level : levels) totals.push_back(level.charaExp);
  return totals;
}

// Her own attribute's items count their attribute experience.
FeedUnit UnitOf(Call& call, int attribute, const UseItem& use) {
  const MstCharaLevelItemData& item = call.server.master.At(&MstCharaLevelItemData::itemId, use.use_item_id);
  // An item with attribute 0 belongs to no attribute and always gives its plain exp, even if the
  // character's own attribute were 0 as well.
  const std::int64_t exp = item.attribute != 0 && item.attribute == attribute ? item.attributeExp : item.exp;
  return {.itemId = use.use_item_id, .count = use.use_item_num, .expPerUnit = exp, .coinsPerUnit = item.strengCoinNum};
}

void OnCharaLevelUp(Call& call, const CharaLevelUpRequest& request, CharaLevelUpResponse& response) {
  Chara& chara = OwnedChara(call, request.chara_id);
  const int cap = LevelCap(call, chara);
  Require(chara.level < cap, "已達到等級上限");
  Require(!request.use_items.empty(), "道具數量不正確");
  const int attribute = call.server.master.At(&MstCharaData::id, chara.chara_id).attribute;
  std::vector<FeedUnit> feed;
  for (const UseItem& use : request.use_items) {
    // A count of zero or less is refused before it can enter the feed, where it would distort the
    // totals of experience and coins.
    Require(use.use_item_num > 0, "道具數量不正確");
    feed.push_back(UnitOf(call, attribute, use));
  }
  const FeedSuccess success = FeedSuccessOf(call.server.random.Range(0, kRolls - 1));
  // EatFeed settles how much of the feed is used, what it costs and her new experience total. Its
  // eaten list runs parallel to feed, which is why the next line can pair them by index.
  const FeedOutcome outcome = EatFeed(LevelTotals(call, chara), cap, chara.exp, feed, success);
  // Only what was eaten is taken, which can be less than the player sent.
  for (std::size_t i = 0; i < feed.size(); ++i) Charge(call, feed[i].itemId, outcome.eaten[i]);
  // The comparison comes before the cast to int below, so the value being narrowed is already
  // bounded by the coins the player holds.
  Require(outcome.coins <= CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN), "金幣不足");
  Charge(call, ItemDef::ITEM_ID_T_COIN, static_cast<int>(outcome.coins));
  chara.exp = outcome.total;
  // Her level is derived from the new total here, so exp has to be set first, and the missions and
  // the response must read the level afterwards.
  RaiseCharaLevels(call, chara);
  CountForMissions(call, MissionGoal::kCharaLevelUp);
  MeasureMissions(call);
  response.level_result = {.chara_id = chara.chara_id,
                           .level = chara.level,
                           .exp = chara.exp,
                           .success_status = static_cast<int>(success),
                           .returnitem = outcome.returned ? 1 : 0};
}
SERVE(CharaLevelUp);

void OnCharaLimitLevelUp(Call& call, const CharaLimitLevelUpRequest& request, CharaLimitLevelUpResponse&) {
  Chara& chara = OwnedChara(call, request.chara_id);
  Require(chara.rank >= kTopRank, "尚未達到最高★");
  Require(chara.limit_over_num < kLevelLimitSteps, "等級上限已全部解放");
  // LevelCap is taken before limit_over_num rises, so she must first have reached the cap that her
  // present releases allow.
  Require(chara.level >= LevelCap(call, chara), "尚未達到等級上限");
  const MstCharaLimitlevelData& step =
      call.server.master.At(&MstCharaLimitlevelData::limitId, chara.limit_over_num + 1);
  Require(CountOf(call.GetHoldings(), step.needItemId) >= step.needItemNum, "道具不足");
  Require(CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) >= step.needGoldNum, "金幣不足");
  Charge(call, step.needItemId, step.needItemNum);
  Charge(call, ItemDef::ITEM_ID_T_COIN, step.needGoldNum);
  ++chara.limit_over_num;
}
SERVE(CharaLimitLevelUp);

void OnCharaWildRel(Call& call, const CharaWildRelRequest& request, CharaWildRelResponse& response) {
  Chara& chara = OwnedChara(call, request.chara_id);
  const Stages stages = StagesOf(call, chara);
  // promote_num is both the number of finished stages and the index of the current one, so it must
  // stay below the count of open stages for the lookup further down.
  Require(chara.promote_num < stages.open, "野性解放已為最高等級");
  // The client has to name the stage the server has on record. A request repeated after a step up
  // names the old stage and is refused.
  Require(request.promote_step == chara.promote_num, "野性解放的階段不正確");
  const std::vector<SlotCost>& slots = stages.slots.at(chara.promote_num);
  const bool stepUp = request.is_promoteup_action == 1;
  // The verdict, the resulting flags and whether she steps up are all worked out here without
  // touching her. They are applied only once the costs are paid.
  const WildReleaseOutcome outcome = ReleaseWildSlots(FlagsOf(chara), request.promote_pos_num, stepUp);
  if (outcome.refusal) Refuse(outcome.refusal);
  // All is checked before anything is taken.
  std::map<int, int> items;
  int coins = 0;
  for (const int position : request.promote_pos_num) {
    // Positions count from 0; at() throws for one outside the stage's slots.
    const SlotCost& slot = slots.at(position);
    // Costs are summed per item because two slots can want the same one. If they need 3 and 2 of
    // it, the player must hold 5, whereas checking slot by slot would pass with 3.
    items[slot.itemId] += slot.itemNum;
    coins += slot.coins;
  }
  for (const auto& [itemId, num] : items) Require(CountOf(call.GetHoldings(), itemId) >= num, "道具不足");
  Require(CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) >= coins, "金幣不足");
  for (const auto& [itemId, num] : items) Charge(call, itemId, num);
  Charge(call, ItemDef::ITEM_ID_T_COIN, coins);
  SetFlags(chara, outcome.flags);
  if (outcome.stepsUp) ++chara.promote_num;
  MeasureMissions(call);
  // Read back after SetFlags, so the answer reports what is now stored on her.
  const std::vector<bool> flags = FlagsOf(chara);
  response.wild_result = {.chara_id = chara.chara_id,
                          .promote_num = chara.promote_num,
                          .promote_flag00 = flags[0],
                          .promote_flag01 = flags[1],
                          .promote_flag02 = flags[2],
                          .promote_flag03 = flags[3],
                          .promote_flag04 = flags[4],
                          .promote_flag05 = flags[5]};
}
SERVE(CharaWildRel);

void OnCharaRankUp(Call& call, const CharaRankUpRequest& request, CharaRankUpResponse& response) {
  Chara& chara = OwnedChara(call, request.chara_id);
  const MstCharaData& row = call.server.master.At(&MstCharaData::id, chara.chara_id);
  Require(chara.rank < row.rankHigh, "★已為最高等級");
  // Ranks go up one at a time, and a request sent twice is refused the second time because her
  // rank has moved on.
  Require(request.target_rank == chara.rank + 1, "★不正確");
  // A row is fixed by two fields, the rank table's id and the rank, so it is searched for with a
  // predicate. The result may be null and is checked before use.
  const MstCharaRankData* step = FindWhere(call.server.master.Rows<MstCharaRankData>(), [&](const auto& rank) {
    return rank.rankId == row.rankId && rank.rank == request.target_rank;
  });
  Require(step != nullptr, "找不到★的資料");
  Require(CountOf(call.GetHoldings(), row.rankItemId) >= step->useCostFragmentNum, "道具不足");
  Require(CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) >= step->useCostCoinNum, "金幣不足");
  Charge(call, row.rankItemId, step->useCostFragmentNum);
  Charge(call, ItemDef::ITEM_ID_T_COIN, step->useCostCoinNum);
  ++chara.rank;
  for (const auto& clothes : call.server.master.All(&MstCharaClothesData::clothesPresetId, row.clothesPresetId)) {
    // The rank has already been raised, so this picks the costumes that belong to the new one.
    // Those in her list already are skipped and not granted twice.
    if (clothes.getRank != chara.rank || Contains(chara.clothes_list, clothes.id)) continue;
    // A costume is recorded twice, as a held item and in her own list. The list is what the skip
    // above looks at.
    Grant(call, clothes.id);
    chara.clothes_list.push_back(clothes.id);
  }
  Grant(call, kBoardStoneId, kBoardStonesPerRank * chara.rank);
  MeasureMissions(call);
  response.rankup_result = {.chara_id = chara.chara_id, .rankup_status = 1};
}
SERVE(CharaRankUp);

}  // namespace
}  // namespace sandbox
