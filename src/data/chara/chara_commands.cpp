// The commands that raise, dress and equip the player's characters.
#include <utility>

#include "data/accessory/owned_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "net/typed_command.h"

template <class Cmd>
void DataManagerChara::Send(const Shared<Cmd>& cmd) {
  DataManager::ServerRequest(
      cmd, {this, [](const Cmd& answered) { DataManager::UpdateUserAssetByAssets(answered.GetResponse()->assets); }});
}

void DataManagerChara::RequestActionCharaLevelup(int charaId, const std::vector<ItemInput>& useItemList) {
  const auto chara = GetUserCharaData(charaId);
  charaLevelupResult_ = {.befLevel = chara->dynamicData->level, .befExp = chara->dynamicData->exp};
  std::vector<Protocol::UseItem> inUseOrder;
  for (const auto& levelItem : chara->LevelItemUseOrderList()) {
    const auto* use = FindWhere(useItemList, [&](const ItemInput& item) { return item.itemId == levelItem.itemId; });
    if (use) inUseOrder.push_back({use->itemId, use->num});
  }
  DataManager::ServerRequest(CharaLevelUpCmd::Create(charaId, inUseOrder),
                             {this, &DataManagerChara::CbCharaLevelUpCmd});
}

void DataManagerChara::CbCharaLevelUpCmd(const CharaLevelUpCmd& cmd) {
  const auto response = cmd.GetResponse();
  DataManager::UpdateUserAssetByAssets(response->assets);
  const Protocol::LevelResult& outcome = response->level_result;
  if (const auto chara = GetUserCharaData(outcome.chara_id)) {
    charaLevelupResult_.charaId = chara->id;
    charaLevelupResult_.level = chara->dynamicData->level;
    charaLevelupResult_.exp = chara->dynamicData->exp;
  }
  charaLevelupResult_.returnItem = outcome.returnitem != 0;
  charaLevelupResult_.successStatus = static_cast<CharaLevelupResult::Status>(outcome.success_status);
}

void DataManagerChara::RequestActionCharaRankup(int charaId, int targetRank) {
  rankUpResultPelkaBoardItem_.clear();
  DataManager::ServerRequest(CharaRankUpCmd::Create(charaId, targetRank), {this, &DataManagerChara::CbCharaRankUpCmd});
}

void DataManagerChara::CbCharaRankUpCmd(const CharaRankUpCmd& cmd) {
  const Protocol::Assets& assets = cmd.GetResponse()->assets;
  // The answer carries totals, so the gain must be taken before they are merged.
  std::vector<ItemInput> gained;
  for (const Protocol::Item& item : OrEmpty(assets.update_item_list)) {
    if (ItemDef::Id2Kind(item.item_id) != ItemDef::Kind::PELKABOARD) continue;
    gained.push_back({item.item_id, item.item_num - DataManager::DmItem().GetUserItemData(item.item_id).num});
  }
  rankUpResultPelkaBoardItem_ = std::move(gained);
  DataManager::UpdateUserAssetByAssets(assets);
}

void DataManagerChara::RequestActionCharaPromote(int charaId, int promoteNum, const std::vector<int>& promotePosIndex,
                                                 bool isPromoteStepUp) {
  Send(CharaWildRelCmd::Create(charaId, promoteNum, promotePosIndex, isPromoteStepUp ? 1 : 0));
}

void DataManagerChara::RequestActionCharaReleasePhotoFrame(int charaId, int targetPhotoPocketStep) {
  Send(CharaPpRelCmd::Create(charaId, targetPhotoPocketStep));
}

void DataManagerChara::RequestActionCharaArtsUp(int charaId, int targetLevel) {
  Send(CharaArtsUpCmd::Create(charaId, targetLevel));
}

void DataManagerChara::RequestActoinCharaChangeClothes(int charaId, int clothId) {
  Send(CharaChangeClothesCmd::Create(charaId, clothId));
}

void DataManagerChara::RequestActoinCharaChangeIcon(int charaId, int iconId) {
  Send(CharaSelectFaceIconCmd::Create(charaId, iconId));
}

void DataManagerChara::RequestActoinCharaLimitLevelUp(int charaId) { Send(CharaLimitLevelUpCmd::Create(charaId)); }

void DataManagerChara::RequestActoinCharaKizunaLimitLevelUp(int charaId) {
  Send(CharaKizunaLimitLevelUpCmd::Create(charaId));
}

void DataManagerChara::RequestActoinCharaAccessoryOpen(int charaId) { Send(CharaAccessoryOpenCmd::Create(charaId)); }

void DataManagerChara::RequestActoinCharaAccessoryEquip(int charaId, const Shared<OwnedAccessory>& acc) {
  Send(CharaAccessoryEquipCmd::Create({{.chara_id = charaId, .accessory_id = acc ? acc->UniqId : 0}}));
}

void DataManagerChara::RequestActoinCharaAccessoryEffectStatus(int charaId, bool effectDisp) {
  Send(CharaAccessoryEffectStatusCmd::Create(charaId, effectDisp ? 0 : 1));
}

void DataManagerChara::RequestActtionCharaFavoriteFlag(int charaId) { Send(CharaFavoriteFlagCmd::Create(charaId)); }

void DataManagerChara::RequestUpdateTotalPelkaStatus() {
  if (!std::exchange(IsNeedUpdateByUserAllCharaPelkaStatusList, false)) return;
  Send(UpdateTotalPelkaStatusCmd::Create(UserAllCharaPelkaStatus()));
}
