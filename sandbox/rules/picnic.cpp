/*
 * Settles a picnic on demand: the whole seconds since the last settlement drain the energy, and
 * the seconds actually drained run the timers of friends and plays alike. SettlePicnic writes the
 * new state to the account and grants the drops, while EnergyNow only computes. AnswerPicnic
 * copies the state as it stands, so settle first and hand it the lotteries that were opened.
 */
#include "sandbox/rules/picnic.h"

#include <algorithm>

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_picnic.h"
#include "data/mst/mst_shop.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/prizes.h"
#include "sandbox/rules/purchase_rules.h"

namespace sandbox {

namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr int kPercent = 100;
constexpr int kRankItemsADrop = 1;

// The pass in force today, or none.
const MstPurchaseMonthlypackData* PassOf(Call& call) {
  // 0 means that no pass is in force, and the lookup is skipped.
  const int pass = PassInForce(call.GetHoldings().player, call.now);
  return pass ? call.server.master.Find(&MstPurchaseMonthlypackData::monthlyPackId, pass) : nullptr;
}

// The play's reward for a pass tier (0 without a pass).
std::pair<int, int> PlayReward(const MstPicnicPlayTypeData& row, int tier) {
  // No pass comes in as tier 0 and takes the plain reward, as does any tier outside 1 to 4.
  switch (tier) {
    case 1:
      return {row.getItemIdGorgeouspack, row.getItemNumGorgeouspack};
    case 2:
      return {row.getItemIdStandardpack, row.getItemNumStandardpack};
    case 3:
      return {row.getItemIdLittlepack, row.getItemNumLittlepack};
    case 4:
      return {row.getItemIdFirstpack, row.getItemNumFirstpack};
    default:
      return {row.getItemId, row.getItemNum};
  }
}

// Grants a play's reward; a lottery is opened piece by piece, each opening noted.
void GrantReward(Call& call, int itemId, int count, std::vector<LotteryItem>& opened) {
  if (ItemDef::Id2Kind(itemId) != ItemDef::Kind::LOTTERY_ITEM) {
    Grant(call, itemId, count);
    return;
  }
  // Each piece is granted by its own call, so that every opening has its own prize and its own
  // is_new mark.
  for (int piece = 0; piece < count; ++piece) {
    const GachaResult prize = GrantPrize(call, itemId, 1);
    opened.push_back({.before_item_id = itemId,
                      .after_item = {.item_id = prize.item_id, .item_num = prize.item_num},
                      .is_new = prize.is_new});
  }
}

bool AnyPlaced(const PicnicState& picnic) {
  return std::ranges::any_of(picnic.charas, [](const PicnicChara& slot) { return slot.chara_id > 0; });
}

}  // namespace

SlotRun RunSlot(std::int64_t rest, std::int64_t seconds, std::int64_t interval) {
  // This guard also keeps the loop below finite, since an interval of 0 would never lift `left`
  // above 0.
  if (interval < 1 || seconds <= 0) return {rest, 0};
  std::int64_t left = rest - seconds;
  int drops = 0;
  // A timer that reaches exactly 0 drops at once. Rest 10, 70 seconds and interval 30 give -60,
  // then -30, 0 and 30: three drops with 30 seconds left.
  while (left <= 0) {
    ++drops;
    left += interval;
  }
  return {left, drops};
}

int WithBonus(int count, int gainPercent) {
  if (gainPercent <= kPercent) return count;
  // Rounds up, so any gain above 100 adds at least one to a positive count: 3 at 120 per cent is
  // 3.6 and gives 4. The product is taken in 64 bits to keep it from overflowing.
  return static_cast<int>((std::int64_t{count} * gainPercent + kPercent - 1) / kPercent);
}

std::int64_t CharaInterval(Call& call, int charaId) {
  const MstCharaData* chara = call.server.master.Find(&MstCharaData::id, charaId);
  if (!chara) return 0;
  const auto* times = call.server.master.Find(&MstPicnicGettimeData::picnicGettimeId, chara->picnicGettimeId);
  return times ? times->getItemTime : 0;
}

std::int64_t PlayInterval(Call& call, int playId) {
  const auto* row = call.server.master.Find(&MstPicnicPlayTypeData::playTypeId, playId);
  return row ? row->getItemTime : 0;
}

int EnergyNow(Call& call) {
  const PicnicState& picnic = call.GetAccount().picnic;
  // A settled time of 0 means that the clock has not started, so there is no elapsed time to
  // subtract.
  if (!AnyPlaced(picnic) || picnic.settled == 0) return picnic.energy;
  const std::int64_t elapsed = std::max<std::int64_t>((call.now - picnic.settled) / kMillisecondsPerSecond, 0);
  return static_cast<int>(std::max<std::int64_t>(picnic.energy - elapsed, 0));
}

std::vector<LotteryItem> SettlePicnic(Call& call) {
  std::vector<LotteryItem> opened;
  PicnicState& picnic = call.GetAccount().picnic;
  // The first settlement starts the clock at the call's time, so nothing has elapsed yet.
  if (picnic.settled == 0) picnic.settled = call.now;
  const std::int64_t elapsed = std::max<std::int64_t>((call.now - picnic.settled) / kMillisecondsPerSecond, 0);
  // What is left of a second stays for the next call.
  picnic.settled += elapsed * kMillisecondsPerSecond;
  // The bonus tells of this call's drops alone.
  for (PicnicChara& chara : picnic.charas) chara.bonus_num = 0;
  // The settled time has already moved on, so time spent without a friend or without energy is
  // never made up for later.
  if (!AnyPlaced(picnic) || picnic.energy <= 0) return opened;
  // Timers run only for seconds that the energy covers: 500 seconds with 120 energy left run every
  // slot for 120 and leave 0.
  const std::int64_t drained = std::min<std::int64_t>(elapsed, picnic.energy);
  picnic.energy -= static_cast<int>(drained);

  const MstPurchaseMonthlypackData* pass = PassOf(call);
  for (std::size_t slot = 0; slot < picnic.charas.size(); ++slot) {
    PicnicChara& chara = picnic.charas[slot];
    if (chara.chara_id <= 0) continue;
    const SlotRun run = RunSlot(chara.resttime, drained, CharaInterval(call, chara.chara_id));
    // The rest is stored before the check for drops, or progress short of a drop would be lost.
    chara.resttime = run.rest;
    if (run.drops == 0) continue;
    const MstCharaData& row = call.server.master.At(&MstCharaData::id, chara.chara_id);
    const int plain = run.drops * kRankItemsADrop;
    // The pass boosts slots by position, counting empty ones: with a picnicBuffFramecnt of 2, only
    // slots 0 and 1 gain.
    const bool boosted = pass && static_cast<int>(slot) < pass->picnicBuffFramecnt;
    const int count = boosted ? WithBonus(plain, pass->picnicBuffAddratio) : plain;
    chara.bonus_num = count - plain;
    Grant(call, row.rankItemId, count);
  }
  const int tier = pass ? pass->packType : 0;
  for (PicnicPlay& play : picnic.plays) {
    if (play.play_id <= 0) continue;
    const SlotRun run = RunSlot(play.resttime, drained, PlayInterval(call, play.play_id));
    play.resttime = run.rest;
    const auto* row = call.server.master.Find(&MstPicnicPlayTypeData::playTypeId, play.play_id);
    // A play without a row has an interval of 0, so its timer has stood still.
    if (run.drops == 0 || !row) continue;
    const auto [itemId, num] = PlayReward(*row, tier);
    if (itemId > 0 && num > 0) GrantReward(call, itemId, num * run.drops, opened);
  }
  return opened;
}

void AnswerPicnic(Call& call, Picnic& answer, std::vector<LotteryItem> opened) {
  const PicnicState& picnic = call.GetAccount().picnic;
  answer.charalist = picnic.charas;
  answer.playlist = picnic.plays;
  answer.energy = picnic.energy;
  call.ReportChanges(answer.assets);
  if (!opened.empty()) answer.assets.lottery_item_list = std::move(opened);
}

}  // namespace sandbox
