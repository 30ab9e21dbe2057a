// The gachas on offer, their rates, the pulls and the refill of a box.
#include "data/item/item_def.h"
#include "data/mst/mst_gacha.h"
#include "data/mst/mst_shop.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/gacha_draws.h"
#include "sandbox/rules/gacha_rules.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "sandbox/rules/prizes.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr int kMostResults = 10;
// Follows a chain back no further than this, so that rows naming each other cannot hold a call up.
constexpr int kLongestChain = 100;

Gacha* FindCounters(Account& account, int gachaId, int gachaType) {
  return FindWhere(account.gacha.counters,
                   [&](const Gacha& gacha) { return gacha.gacha_id == gachaId && gacha.gacha_type == gachaType; });
}

// The type's counters, made when it has never been played.
Gacha& CountersOf(Account& account, int gachaId, int gachaType) {
  Gacha* held = FindCounters(account, gachaId, gachaType);
  return held ? *held : account.gacha.counters.emplace_back(Gacha{.gacha_id = gachaId, .gacha_type = gachaType});
}

// The same, without keeping a record of a type never played.
Gacha CountersFor(Account& account, int gachaId, int gachaType) {
  const Gacha* held = FindCounters(account, gachaId, gachaType);
  return held ? *held : Gacha{.gacha_id = gachaId, .gacha_type = gachaType};
}

GachaCeiling& CeilingOf(Account& account, int groupId) {
  std::vector<GachaCeiling>& ceilings = account.gacha.ceilings;
  GachaCeiling* held = FindWhere(ceilings, [=](const GachaCeiling& ceiling) { return ceiling.group_id == groupId; });
  return held ? *held : ceilings.emplace_back(GachaCeiling{.group_id = groupId});
}

GachaBox& BoxOf(Account& account, int gachaId) {
  std::vector<GachaBox>& boxes = account.gacha.boxes;
  GachaBox* held = FindWhere(boxes, [=](const GachaBox& box) { return box.gacha_id == gachaId; });
  return held ? *held : boxes.emplace_back(GachaBox{.gacha_id = gachaId});
}

// The copies drawn from the player's current box of the gacha; none for a fresh box or a gacha that is no box.
const std::vector<int>& DrawnFromBox(Account& account, int gachaId) {
  static const std::vector<int> kNone;
  const GachaBox* box = FindWhere(account.gacha.boxes, [=](const GachaBox& held) { return held.gacha_id == gachaId; });
  return box ? box->drawn : kNone;
}

int RemainingInBox(const std::vector<GachaLot>& lots) {
  int remain = 0;
  for (const GachaLot& lot : lots) remain += lot.remain;
  return remain;
}

// The open members of the gacha's chain from its first on; the gacha alone when it belongs to none.
std::vector<const MstGachaData*> ChainOf(Call& call, const MstGachaData& gacha) {
  MasterData& master = call.server.master;
  const MstGachaData* head = &gacha;
  for (int step = 0; step < kLongestChain && head->stepParentGachaId != 0; ++step) {
    const MstGachaData* parent = master.Find(&MstGachaData::gachaId, head->stepParentGachaId);
    if (!parent || !IsOpen(*parent, call.now)) break;
    head = parent;
  }
  std::vector<const MstGachaData*> chain{head};
  while (chain.size() < kLongestChain) {
    // When two name the same predecessor, the later row is the successor.
    const MstGachaData* next = nullptr;
    for (const MstGachaData& row : master.Rows<MstGachaData>()) {
      if (row.stepParentGachaId == chain.back()->gachaId && IsOpen(row, call.now)) next = &row;
    }
    if (!next || std::ranges::find(chain, next) != chain.end()) break;
    chain.push_back(next);
  }
  return chain;
}

// The count that decides a chain's current member: for the first of its types that the next member has too.
int ChainCountOf(Call& call, const MstGachaData& member, const MstGachaData* next, bool isBox) {
  MasterData& master = call.server.master;
  for (const MstGachaTypeData& type : master.All(&MstGachaTypeData::gachaId, member.gachaId)) {
    const bool isShared = !next || FindWhere(master.Rows<MstGachaTypeData>(), [&](const MstGachaTypeData& other) {
      return other.gachaId == next->gachaId && other.gachaType == type.gachaType;
    });
    if (!isShared) continue;
    const Gacha counters = CountersFor(call.GetAccount(), member.gachaId, type.gachaType);
    return isBox ? counters.reset_num : counters.total_sub_play_num;
  }
  return 0;
}

// A step chain with a daily reset starts from its first step once the reset has passed since its last pull.
void RestartStepsIfDue(Call& call, const std::vector<const MstGachaData*>& chain) {
  if (!IsOf(*chain.front(), GachaCategory::kStepUp)) return;
  const std::optional<std::int64_t> reset = LastStepReset(chain.front()->resetStepTime, call.now);
  if (!reset) return;
  std::vector<Gacha*> counters;
  std::int64_t lastPull = 0;
  for (Gacha& held : call.GetAccount().gacha.counters) {
    if (!std::ranges::any_of(chain, [&](const MstGachaData* member) { return member->gachaId == held.gacha_id; })) {
      continue;
    }
    counters.push_back(&held);
    lastPull = std::max(lastPull, held.last_play_time);
  }
  if (lastPull >= *reset) return;
  for (Gacha* held : counters) held->total_sub_play_num = 0;
}

bool IsCurrentInChain(Call& call, const MstGachaData& gacha) {
  const std::vector<const MstGachaData*> chain = ChainOf(call, gacha);
  if (chain.size() < 2) return true;
  RestartStepsIfDue(call, chain);
  const bool isBox = IsOf(*chain.front(), GachaCategory::kBox);
  if (!isBox && !IsOf(*chain.front(), GachaCategory::kStepUp)) return chain.front() == &gacha;
  std::vector<int> counts;
  for (std::size_t member = 0; member < chain.size(); ++member) {
    counts.push_back(
        ChainCountOf(call, *chain[member], member + 1 < chain.size() ? chain[member + 1] : nullptr, isBox));
  }
  return chain[CurrentOfChain(counts)] == &gacha;
}

// What the client hears of a type: the stored counters with the group's ceiling and the box's stock.
Gacha Reported(Call& call, const MstGachaData& gacha, int gachaType) {
  Gacha counters = CountersFor(call.GetAccount(), gacha.gachaId, gachaType);
  const std::vector<GachaCeiling>& ceilings = call.GetAccount().gacha.ceilings;
  const GachaCeiling* ceiling =
      FindWhere(ceilings, [&](const GachaCeiling& held) { return held.group_id == gacha.gachaGroupId; });
  counters.ceiling_count = ceiling ? ceiling->count : 0;
  if (IsOf(gacha, GachaCategory::kBox)) {
    counters.box_remain_num =
        RemainingInBox(GachaLots(call.server.master, gacha, DrawnFromBox(call.GetAccount(), gacha.gachaId)));
  }
  return counters;
}

// The type of the player's pass that is running now; 0 without one.
int PassTypeOf(Call& call) {
  const PlayerInfo& player = call.GetHoldings().player;
  if (player.monthlypack_id == 0 || player.monthlypack_endtime <= call.now) return 0;
  const MstPurchaseMonthlypackData* pass =
      call.server.master.Find(&MstPurchaseMonthlypackData::monthlyPackId, player.monthlypack_id);
  return pass ? pass->packType : 0;
}

// Takes the pull's cost: the substitute's count, or the cost less a running discount. Refuses any other item.
void ChargePull(Call& call, const MstGachaTypeData& type, Gacha& counters, int useItemId) {
  if (type.subItemId != 0 && useItemId == type.subItemId) {
    Require(MatchesPassCondition(type.subItemUseCondition, PassTypeOf(call)), "月間通行證的期限已截止");
    Charge(call, type.subItemId, type.subItemNum);
    return;
  }
  Require(useItemId == type.useItemId, "不能使用這個道具招待");
  const MstGachaDiscData* discount = call.server.master.Find(&MstGachaDiscData::discountId, type.discountId);
  const int cut = type.discountId != 0 ? DiscountOf(type, discount, counters, call.now) : 0;
  if (cut > 0) ++counters.disc_play_num;
  if (type.useItemNum - cut > 0) Charge(call, type.useItemId, type.useItemNum - cut);
}

void UseRouletteDraw(Call& call, const MstGachaData& gacha) {
  RouletteData& roulette = call.GetAccount().home.roulette;
  Require(roulette.target_gacha_id == gacha.gachaId && roulette.created_at >= StartOfDay(call.now) &&
              roulette.remaining_draw_count > 0,
          "今日份已完成");
  --roulette.remaining_draw_count;
}

// Grants one drawn prize with its own bonuses; a four-star friend who was held already also brings a ticket.
GachaResult GrantDrawn(Call& call, const GachaLot& lot, bool withBonuses) {
  GachaResult result = GrantPrize(call, lot.prize.itemId, lot.prize.itemNum);
  if (IsFourStarFriend(lot) && result.rep_flg == 1) {
    const int ticket = ItemDef::ITEM_ID_GACHA_TICKET_RARITY4;
    if (!result.rep_item_list) result.rep_item_list.emplace();
    result.rep_item_list->push_back({ticket, 1, Grant(call, ticket, 1)});
  }
  if (!withBonuses) return result;
  const std::pair<int, int> bonuses[] = {{lot.prize.bonusItemId01, lot.prize.bonusItemNum01},
                                         {lot.prize.bonusItemId02, lot.prize.bonusItemNum02},
                                         {lot.prize.bonusItemId03, lot.prize.bonusItemNum03}};
  for (const auto& [itemId, count] : bonuses) {
    if (itemId == 0 || count <= 0) continue;
    const GachaResult bonus = GrantPrize(call, itemId, count);
    result.omake_item_list.push_back({.item_id = bonus.item_id,
                                      .item_num = bonus.item_num,
                                      .rep_item_list = bonus.rep_item_list,
                                      .is_new = bonus.is_new});
  }
  return result;
}

// One entry for each way to pull.
void OnGacha(Call& call, const GachaRequest&, GachaResponse& response) {
  for (const MstGachaTypeData& type : call.server.master.Rows<MstGachaTypeData>()) {
    const MstGachaData& gacha = call.server.master.At(&MstGachaData::gachaId, type.gachaId);
    if (!IsOpen(gacha, call.now)) continue;
    RestartStepsIfDue(call, ChainOf(call, gacha));
    response.gachas.push_back(Reported(call, gacha, type.gachaType));
  }
}
SERVE(Gacha);

// The rates that a pull draws with at this moment: a box's by what is left in it.
void OnGachaRateView(Call& call, const GachaRateViewRequest& request, GachaRateViewResponse& response) {
  const MstGachaData& gacha = call.server.master.At(&MstGachaData::gachaId, request.gacha_id);
  const GachaRateViewResponse view =
      RateView(GachaLots(call.server.master, gacha, DrawnFromBox(call.GetAccount(), gacha.gachaId)));
  response.gacha_rarity_result = view.gacha_rarity_result;
  response.gacha_charas_result = view.gacha_charas_result;
  response.gacha_photos_result = view.gacha_photos_result;
  response.gacha_item_result = view.gacha_item_result;
  response.gacha_master_room_furniture_result = view.gacha_master_room_furniture_result;
}
SERVE(GachaRateView);

void OnGachaExec(Call& call, const GachaExecRequest& request, GachaExecResponse& response) {
  MasterData& master = call.server.master;
  const MstGachaData* found = master.Find(&MstGachaData::gachaId, request.gacha_id);
  Require(found && IsOpen(*found, call.now) && IsOpenOnWeekday(*found, call.now), "招待已經結束");
  const MstGachaData& gacha = *found;
  const MstGachaTypeData* type = FindWhere(master.Rows<MstGachaTypeData>(), [&](const MstGachaTypeData& row) {
    return row.gachaId == gacha.gachaId && row.gachaType == request.gacha_type;
  });
  Require(type != nullptr, "沒有這種招待");
  Require(type->lotTime >= 1 && type->lotTime <= kMostResults, "招待次數不正確");
  Require(IsCurrentInChain(call, gacha), "未發現更新檔\n進行資料更新");

  Account& account = call.GetAccount();
  Gacha& counters = CountersOf(account, gacha.gachaId, type->gachaType);
  const bool isBox = IsOf(gacha, GachaCategory::kBox);
  // A box's `availableCount` counts its refills.
  Require(isBox || gacha.availableCount <= 0 || counters.total_sub_play_num < gacha.availableCount,
          "已達到招待次數上限");
  std::vector<GachaLot> lots = GachaLots(master, gacha, DrawnFromBox(account, gacha.gachaId));
  if (isBox) Require(RemainingInBox(lots) >= type->lotTime, "BOX內的獎品不足");
  if (IsOf(gacha, GachaCategory::kRoulette)) UseRouletteDraw(call, gacha);
  ChargePull(call, *type, counters, request.my_use_item_id);

  const bool withBonuses = MayGiveBonus(type->bonusItemLimit, counters.total_sub_play_num);
  GachaCeiling& ceiling = CeilingOf(account, gacha.gachaGroupId);
  const bool counts = gacha.highLimitCountFlg == 1;
  for (const DrawPool guaranteed : PoolsOfPull(*type)) {
    const DrawPool pool = counts && IsCeilingDraw(gacha, ceiling.count) ? DrawPool::kCeiling : guaranteed;
    const int drawn = DrawLot(call.server.random, lots, pool);
    Require(drawn >= 0, "沒有可以招待的獎品");
    const GachaLot& lot = lots[drawn];
    if (counts) ceiling.count = IsFourStarFriend(lot) ? 0 : ceiling.count + 1;
    if (isBox) {
      std::vector<int>& taken = BoxOf(account, gacha.gachaId).drawn;
      taken.resize(std::max(taken.size(), lots.size()));
      ++taken[drawn];
      --lots[drawn].weight;
      --lots[drawn].remain;
    }
    response.gacha_result.push_back(GrantDrawn(call, lot, withBonuses));
  }
  if (withBonuses && type->bonusItemId != 0 && type->bonusItemNum > 0) {
    response.gachatype_omake = Share(GrantPrize(call, type->bonusItemId, type->bonusItemNum));
  }
  if (withBonuses && type->bonusItemPresetId != 0) {
    response.gachatype_omake_preset.push_back(GrantPrize(call, type->bonusItemPresetId, 1));
  }

  // Another type's counters may have been made above, which moves this one's record.
  Gacha& played = CountersOf(account, gacha.gachaId, type->gachaType);
  played.continue_play_num = played.today_last_play_time >= StartOfDay(call.now) ? played.continue_play_num + 1 : 1;
  ++played.total_sub_play_num;
  played.last_play_time = call.now;
  played.today_last_play_time = call.now;
  response.gacha = Reported(call, gacha, type->gachaType);
  CountForMissions(call, MissionGoal::kGachaPull);
  MeasureMissions(call);
}
SERVE(GachaExec);

// Starts the box anew, within its refills.
void OnGachaReset(Call& call, const GachaResetRequest& request, GachaResetResponse&) {
  MasterData& master = call.server.master;
  const MstGachaData* gacha = master.Find(&MstGachaData::gachaId, request.gacha_id);
  Require(gacha && IsOpen(*gacha, call.now) && IsOf(*gacha, GachaCategory::kBox), "這個招待沒有BOX");
  Require(IsCurrentInChain(call, *gacha), "未發現更新檔\n進行資料更新");
  const std::vector<MstGachaTypeData> types = master.All(&MstGachaTypeData::gachaId, gacha->gachaId);
  Require(!types.empty(), "這個招待沒有BOX");
  Account& account = call.GetAccount();
  const int resets = CountersFor(account, gacha->gachaId, types.front().gachaType).reset_num;
  Require(gacha->availableCount <= 0 || resets < gacha->availableCount, "BOX已經無法再切換");
  for (const MstGachaTypeData& type : types) CountersOf(account, gacha->gachaId, type.gachaType).reset_num = resets + 1;
  BoxOf(account, gacha->gachaId).drawn.clear();
}
SERVE(GachaReset);

}  // namespace
}  // namespace sandbox
