// A friend's level: a feed of experience items, and the release of her level cap at the top rank.
#include "sandbox/rules/chara_grow.h"

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "net/protocol/chara.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"

namespace sandbox {
namespace {

constexpr int kRolls = 100;

std::vector<std::int64_t> LevelTotals(Call& call, const Chara& chara) {
  const MstCharaData& row = call.server.master.At(&MstCharaData::id, chara.chara_id);
  std::vector<MstCharaLevelData> levels = call.server.master.All(&MstCharaLevelData::levelId, row.expTableId);
  std::ranges::sort(levels, {}, &MstCharaLevelData::level);
  std::vector<std::int64_t> totals;
  for (const MstCharaLevelData& level : levels) totals.push_back(level.charaExp);
  return totals;
}

// Her own attribute's items count their attribute experience.
FeedUnit UnitOf(Call& call, int attribute, const UseItem& use) {
  const MstCharaLevelItemData& item = call.server.master.At(&MstCharaLevelItemData::itemId, use.use_item_id);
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
    Require(use.use_item_num > 0, "道具數量不正確");
    feed.push_back(UnitOf(call, attribute, use));
  }
  const FeedSuccess success = FeedSuccessOf(call.server.random.Range(0, kRolls - 1));
  const FeedOutcome outcome = EatFeed(LevelTotals(call, chara), cap, chara.exp, feed, success);
  for (std::size_t i = 0; i < feed.size(); ++i) Charge(call, feed[i].itemId, outcome.eaten[i]);
  Require(outcome.coins <= CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN), "金幣不足");
  Charge(call, ItemDef::ITEM_ID_T_COIN, static_cast<int>(outcome.coins));
  chara.exp = outcome.total;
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

}  // namespace
}  // namespace sandbox
