// The picnic: its state, the slots' choices and the food. Each call first brings the picnic up to its own time.
#include "sandbox/rules/picnic.h"

#include <algorithm>
#include <set>

#include "data/mst/mst_chara.h"
#include "data/mst/mst_picnic.h"
#include "data/new_flg_category.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/versions.h"

namespace sandbox {
namespace {

// The release flags that open the third to the fifth friend's slot.
constexpr int kFirstFlaggedSlot = 3;
// Indexed by slot number minus kFirstFlaggedSlot: slot 3 needs flag 5, slot 4 flag 6 and slot 5
// flag 7.
constexpr std::array kSlotFlags{5, 6, 7};
constexpr int kReleased = 2;

// Slots count from one here. The first two need no flag, and `at` throws for a slot past the
// fifth.
bool SlotOpen(Call& call, int slot) {
  if (slot < kFirstFlaggedSlot) return true;
  const int flag = kSlotFlags.at(slot - kFirstFlaggedSlot);
  const auto& flags = call.GetAccount().profile.flags;
  return std::ranges::any_of(flags, [flag](const NewFlg& one) {
    return one.any_id == flag && one.category == ToInt(NewFlgCategory::RELEASEMODE) && one.new_mgmt_flg == kReleased;
  });
}

// The menu's badge asks for the energy alone: it is told what is left now, and nothing drops until the picnic itself
// asks, so that its answer reports the drops.
void OnPicnicGetUserData(Call& call, const PicnicGetUserDataRequest& request, PicnicGetUserDataResponse& response) {
  if (request.isSkipUpdata != 0) {
    const PicnicState& picnic = call.GetAccount().picnic;
    response.picnicdata.charalist = picnic.charas;
    response.picnicdata.playlist = picnic.plays;
    response.picnicdata.energy = EnergyNow(call);
    return;
  }
  std::vector<LotteryItem> opened = SettlePicnic(call);
  AnswerPicnic(call, response.picnicdata, std::move(opened));
}
SERVE(PicnicGetUserData);

// The list replaces the whole line-up, one entry for each slot. The first loop only checks and the
// second only writes, so a refused list leaves no half-changed slots.
void OnPicnicSetCharaList(Call& call, const PicnicSetCharaListRequest& request, PicnicSetCharaListResponse& response) {
  std::vector<LotteryItem> opened = SettlePicnic(call);
  PicnicState& picnic = call.GetAccount().picnic;
  Require(request.chara_id_list.size() == picnic.charas.size(), "野餐成員的數量不正確");
  std::vector<int> placed;
  for (std::size_t slot = 0; slot < request.chara_id_list.size(); ++slot) {
    const int id = request.chara_id_list[slot];
    // An id of zero or less leaves the slot empty. It skips the checks, so several slots may be
    // empty and a closed one may be sent as empty.
    if (id <= 0) continue;
    OwnedChara(call, id);
    // Compared with the earlier slots only: the id joins `placed` after this check, so it never
    // meets itself.
    Require(!IsAVersionOfAny(call.server.master, id, placed), "同一位朋友不能放在兩個位置");
    // The loop counts from zero and SlotOpen from one: index 2 is slot 3, which needs flag 5.
    Require(SlotOpen(call, static_cast<int>(slot) + 1), "這個位置尚未開放");
    placed.push_back(id);
  }
  for (std::size_t slot = 0; slot < picnic.charas.size(); ++slot) {
    PicnicChara& chara = picnic.charas[slot];
    const int id = std::max(request.chara_id_list[slot], 0);
    // Cleared before the comparison below, so a friend who stays in place loses the bonus count
    // too.
    chara.bonus_num = 0;
    // A friend who keeps the slot keeps the rest time, so sending the same list again restarts
    // nothing. Swapping two friends changes both slots, and both start a new interval.
    if (chara.chara_id == id) continue;
    chara = {.chara_id = id, .resttime = id > 0 ? CharaInterval(call, id) : 0};
  }
  AnswerPicnic(call, response.picnicdata, std::move(opened));
}
SERVE(PicnicSetCharaList);

void OnPicnicSetPlayList(Call& call, const PicnicSetPlayListRequest& request, PicnicSetPlayListResponse& response) {
  std::vector<LotteryItem> opened = SettlePicnic(call);
  PicnicState& picnic = call.GetAccount().picnic;
  Require(request.play_id_list.size() == picnic.plays.size(), "遊戲的數量不正確");
  std::set<int> plays;
  for (const int id : request.play_id_list) {
    if (id <= 0) continue;
    Require(call.server.master.Find(&MstPicnicPlayTypeData::playTypeId, id) && CountOf(call.GetHoldings(), id) >= 1,
            "沒有這個遊戲道具");
    Require(plays.insert(id).second, "同一個遊戲道具不能放在兩個位置");
  }
  for (std::size_t slot = 0; slot < picnic.plays.size(); ++slot) {
    PicnicPlay& play = picnic.plays[slot];
    const int id = std::max(request.play_id_list[slot], 0);
    // An unchanged slot keeps its running time; a new item starts with its full PlayInterval.
    if (play.play_id == id) continue;
    play = {.play_id = id, .resttime = id > 0 ? PlayInterval(call, id) : 0};
  }
  AnswerPicnic(call, response.picnicdata, std::move(opened));
}
SERVE(PicnicSetPlayList);

void OnPicnicUseFood(Call& call, const PicnicUseFoodRequest& request, PicnicUseFoodResponse& response) {
  std::vector<LotteryItem> opened = SettlePicnic(call);
  Require(!request.itemList.empty(), "沒有選擇食物");
  std::map<int, int> pieces;
  // One entry is one piece: the list 7, 7, 9 becomes two of 7 and one of 9, so the stock check
  // below sees the whole demand for an item.
  for (const int id : request.itemList) ++pieces[id];
  int added = 0;
  for (const auto& [id, count] : pieces) {
    const auto* food = call.server.master.Find(&MstPicnicFoodData::goodsId, id);
    Require(food != nullptr, "這不是野餐的食物");
    Require(CountOf(call.GetHoldings(), id) >= count, "食物不足");
    added += food->addEnergyNum * count;
  }
  // Charged in a second pass, once each kind has passed its checks, so a refused list costs no
  // food.
  for (const auto& [id, count] : pieces) Charge(call, id, count);
  call.GetAccount().picnic.energy += added;
  AnswerPicnic(call, response.picnicdata, std::move(opened));
}
SERVE(PicnicUseFood);

}  // namespace
}  // namespace sandbox
