// A character's looks: her costume, her face icon, whether her accessory's effect shows, and her favourite mark.
#include "net/protocol/chara.h"

#include "data/mst/mst_chara.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/parties.h"

namespace sandbox {
namespace {

// A costume of hers that the player holds: one that came with her, or one received as an item.
bool WearsWell(Call& call, const Chara& chara, int clothesId) {
  if (Contains(chara.clothes_list, clothesId)) return true;
  const MstCharaClothesData* clothes = call.server.master.Find(&MstCharaClothesData::id, clothesId);
  const MstCharaData& row = call.server.master.At(&MstCharaData::id, chara.chara_id);
  return clothes && clothes->clothesPresetId == row.clothesPresetId && CountOf(call.GetHoldings(), clothesId) > 0;
}

// 0 puts the everyday costume back on.
void OnCharaChangeClothes(Call& call, const CharaChangeClothesRequest& request, CharaChangeClothesResponse& response) {
  Chara& chara = OwnedChara(call, request.chara_id);
  Require(request.clothes_id == 0 || WearsWell(call, chara, request.clothes_id), "未持有此服裝");
  chara.equip_clothes_id = request.clothes_id;
  response.cc_result.chara_id = chara.chara_id;
}
SERVE(CharaChangeClothes);

void OnCharaSelectFaceIcon(Call& call, const CharaSelectFaceIconRequest& request, CharaSelectFaceIconResponse&) {
  Chara& chara = OwnedChara(call, request.chara_id);
  Require(MaySelectFaceIcon(request.icon_id, chara.promote_num), "無法選擇此頭像");
  chara.select_faceicon_id = request.icon_id;
}
SERVE(CharaSelectFaceIcon);

void OnCharaAccessoryEffectStatus(Call& call, const CharaAccessoryEffectStatusRequest& request,
                                  CharaAccessoryEffectStatusResponse&) {
  Chara& chara = OwnedChara(call, request.chara_id);
  Require(MaySetAccessoryEffect(request.status), "設定不正確");
  chara.accessory_effect = request.status;
}
SERVE(CharaAccessoryEffectStatus);

// The request names only the character: each one turns her favourite mark over, and the new mark goes back in assets.
void OnCharaFavoriteFlag(Call& call, const CharaFavoriteFlagRequest& request, CharaFavoriteFlagResponse&) {
  Chara& chara = OwnedChara(call, request.chara_id);
  chara.favorite_flag = chara.favorite_flag == 0 ? 1 : 0;
}
SERVE(CharaFavoriteFlag);

}  // namespace
}  // namespace sandbox
