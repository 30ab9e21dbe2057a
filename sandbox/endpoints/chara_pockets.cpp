// A friend's photo pockets, raised a step for her gems, and the exchange of the gems and rank items she no longer
// needs for stardust.
#include "data/mst/mst_chara.h"
#include "net/protocol/chara.h"
#include "sandbox/rules/chara_growth_caps.h"
#include "sandbox/rules/holdings.h"

namespace sandbox {
namespace {

constexpr int kPocketRaised = 1;
constexpr int kExchanged = 1;

void OnCharaPpRel(Call& call, const CharaPpRelRequest& request, CharaPpRelResponse& response) {
  Chara& chara = OwnedChara(call, request.chara_id);
  Require(request.target_pp_step == chara.photo_frame_step, "相片口袋階段不正確");
  const MstCharaData& row = call.server.master.At(&MstCharaData::id, chara.chara_id);
  const MstCharaPpData* step = FindWhere(call.server.master.Rows<MstCharaPpData>(), [&](const MstCharaPpData& pp) {
    return pp.ppId == row.ppId && pp.ppStep == request.target_pp_step;
  });
  Require(step != nullptr, "相片口袋已為最高等級");
  Require(CountOf(call.GetHoldings(), row.ppItemId) >= step->useCostFragmentNum, "輝石不足");
  Charge(call, row.ppItemId, step->useCostFragmentNum);
  ++chara.photo_frame_step;
  response.pp_result = {.chara_id = chara.chara_id, .pp_status = kPocketRaised};
}
SERVE(CharaPpRel);

// All of her gems go, each for her base rank's rate of large stardust.
void OnCharaPxChange(Call& call, const CharaPxChangeRequest& request, CharaPxChangeResponse& response) {
  const Chara& chara = OwnedChara(call, request.chara_id);
  const MstCharaData& row = call.server.master.At(&MstCharaData::id, chara.chara_id);
  Require(request.item_num > 0, "道具數量不正確");
  Require(request.item_num <= CountOf(call.GetHoldings(), row.ppItemId), "輝石不足");
  const MstCharaRankData* base = FindWhere(call.server.master.Rows<MstCharaRankData>(), [&](const auto& rank) {
    return rank.rankId == row.rankId && rank.rank == row.rankLow;
  });
  Require(base != nullptr && base->pxExRate > 0, "無法轉換");
  Charge(call, row.ppItemId, request.item_num);
  Grant(call, kLargeStardustItemId, request.item_num * base->pxExRate);
  response.result = kExchanged;
}
SERVE(CharaPxChange);

// Only the rank items that no rank above hers still takes, one for one into small stardust.
void OnCharaSpxChange(Call& call, const CharaSpxChangeRequest& request, CharaSpxChangeResponse& response) {
  const Chara& chara = OwnedChara(call, request.chara_id);
  const MstCharaData& row = call.server.master.At(&MstCharaData::id, chara.chara_id);
  const int keep = RankItemsToKeep(call.server.master.Rows<MstCharaRankData>(), row.rankId, chara.rank);
  Require(request.item_num > 0, "道具數量不正確");
  Require(request.item_num <= CountOf(call.GetHoldings(), row.rankItemId) - keep, "小型輝石不足");
  Charge(call, row.rankItemId, request.item_num);
  Grant(call, kSmallStardustItemId, request.item_num);
  response.result = kExchanged;
}
SERVE(CharaSpxChange);

}  // namespace
}  // namespace sandbox
