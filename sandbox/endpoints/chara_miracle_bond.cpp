// A friend's miracle, raised a level for its materials, and her bond cap, raised for a ribbon.
#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "net/protocol/chara.h"
#include "sandbox/rules/chara_growth_caps.h"
#include "sandbox/rules/holdings.h"

namespace sandbox {
namespace {

constexpr int kArtsRaised = 1;

void OnCharaArtsUp(Call& call, const CharaArtsUpRequest& request, CharaArtsUpResponse& response) {
  Chara& chara = OwnedChara(call, request.chara_id);
  // Only the next level can be asked for, so a request repeated after success is refused instead
  // of charging again.
  Require(request.target_arts_level == chara.arts_level + 1, "奇蹟等級不正確");
  // The cap comes from her bond level, and the present level must lie below it: with a cap of 3,
  // level 2 may rise to 3 but level 3 may not.
  Require(chara.arts_level < MiracleCap(chara.kizuna_level), "友好值等級不足");
  const MstCharaData& row = call.server.master.At(&MstCharaData::id, chara.chara_id);
  const MstCharaArtsData* step = FindWhere(call.server.master.Rows<MstCharaArtsData>(), [&](const auto& arts) {
    return arts.artsId == row.artsId && arts.artsLevel == request.target_arts_level;
  });
  // No row for the next level means that the table ends here, which is how the highest level is
  // recognised.
  Require(step != nullptr, "奇蹟已達最高等級");
  const std::pair<int, int> materials[] = {
      {step->strengItemId00, step->strengItemNum00}, {step->strengItemId01, step->strengItemNum01},
      {step->strengItemId02, step->strengItemNum02}, {step->strengItemId03, step->strengItemNum03},
      {step->strengItemId04, step->strengItemNum04}, {step->strengItemId05, step->strengItemNum05},
      {step->strengItemId06, step->strengItemNum06}, {step->strengItemId07, step->strengItemNum07}};
  for (const auto& [itemId, num] : materials) {
    // Id 0 marks an unused place among the eight. Every material, and then the coins, is checked
    // before the first charge, so a shortage refuses the request with nothing taken.
    if (itemId != 0) Require(CountOf(call.GetHoldings(), itemId) >= num, "道具不足");
  }
  Require(CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) >= step->useCostCoinNum, "金幣不足");
  for (const auto& [itemId, num] : materials) {
    if (itemId != 0 && num > 0) Charge(call, itemId, num);
  }
  Charge(call, ItemDef::ITEM_ID_T_COIN, step->useCostCoinNum);
  chara.arts_level = request.target_arts_level;
  response.arts_result = {.chara_id = chara.chara_id, .arts_status = kArtsRaised};
}
SERVE(CharaArtsUp);

void OnCharaKizunaLimitLevelUp(Call& call, const CharaKizunaLimitLevelUpRequest& request,
                               CharaKizunaLimitLevelUpResponse&) {
  Chara& chara = OwnedChara(call, request.chara_id);
  const int levelId = call.server.master.At(&MstCharaData::id, chara.chara_id).kizunaLevelId;
  const auto& levels = call.server.master.Rows<MstCharaKizunaLevelData>();
  // The cap grows out of the ordinary maximum, her level and the releases already made, so it has
  // to be worked out before the counter rises.
  const int cap = BondCap(OrdinaryBondMax(levels, levelId), chara.kizuna_level, chara.kizuna_limit_over_num);
  Require(chara.kizuna_level >= cap, "尚未達到友好值等級上限");
  // Without a level above the cap in her table, the ribbon would be spent on nothing.
  Require(HasBondLevelAbove(levels, levelId, cap), "友好值等級上限已全部解放");
  Require(CountOf(call.GetHoldings(), kBondReleaseItemId) >= kBondReleaseItemNum, "道具不足");
  Charge(call, kBondReleaseItemId, kBondReleaseItemNum);
  // Her bond level itself stays as it is; only the count that feeds BondCap changes.
  ++chara.kizuna_limit_over_num;
}
SERVE(CharaKizunaLimitLevelUp);

}  // namespace
}  // namespace sandbox
