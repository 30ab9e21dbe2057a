// The commands that raise, dress and equip the player's characters.
#include <utility>

#include "data/accessory/owned_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "net/typed_command.h"

void DataManagerChara::RequestActionCharaLevelup(int charaId, const std::vector<ItemInput>& useItemList) {
  const auto chara = GetUserCharaData(charaId);
  // The old level and experience are saved now, because merging the answer overwrites them.
  // Assigning a whole new result also resets the fields that the callback fills.
  charaLevelupResult_ = {.befLevel = chara->dynamicData->level, .befExp = chara->dynamicData->exp};
  std::vector<Protocol::UseItem> inUseOrder;
  // The items are sent in the character's own order of use, not in the caller's. Whatever is not
  // in that order list is left out of the request.
  for (const auto& levelItem : chara->LevelItemUseOrderList()) {
    const auto* use = FindWhere(useItemList, [&](const ItemInput& item) { return item.itemId == levelItem.itemId; });
    if (use) inUseOrder.push_back({use->itemId, use->num});
  }
  DataManager::ServerRequest(CharaLevelUpCmd::Create(charaId, inUseOrder),
                             {this, &DataManagerChara::CbCharaLevelUpCmd});
}

void DataManagerChara::CbCharaLevelUpCmd(const CharaLevelUpCmd& cmd) {
  const auto response = cmd.GetResponse();
  // The merge must come first: the new level and experience are read below from the updated
  // character, not from the answer.
  DataManager::UpdateUserAssetByAssets(response->assets);
  const Protocol::LevelResult& outcome = response->level_result;
  // If the character is not found, the id, level and experience of the result keep their defaults,
  // while the outcome below is still recorded.
  if (const auto chara = GetUserCharaData(outcome.chara_id)) {
    charaLevelupResult_.charaId = chara->id;
    charaLevelupResult_.level = chara->dynamicData->level;
    charaLevelupResult_.exp = chara->dynamicData->exp;
  }
  charaLevelupResult_.returnItem = outcome.returnitem != 0;
  charaLevelupResult_.successStatus = static_cast<CharaLevelupResult::Status>(outcome.success_status);
}

void DataManagerChara::RequestActionCharaRankup(int charaId, int targetRank) {
  // Clearing before the request keeps the gain of an earlier rank-up from being read while this
  // one is under way.
  rankUpResultPelkaBoardItem_.clear();
  DataManager::ServerRequest(CharaRankUpCmd::Create(charaId, targetRank), {this, &DataManagerChara::CbCharaRankUpCmd});
}

void DataManagerChara::CbCharaRankUpCmd(const CharaRankUpCmd& cmd) {
  const Protocol::Assets& assets = cmd.GetResponse()->assets;
  // The answer carries totals, so the gain must be taken before they are merged.
  std::vector<ItemInput> gained;
  // The answer may have no item list at all, which then counts as an empty one.
  for (const Protocol::Item& item : OrEmpty(assets.update_item_list)) {
    if (ItemDef::Id2Kind(item.item_id) != ItemDef::Kind::PELKABOARD) continue;
    // With 30 owned and a total of 45 in the answer, the gain is 15.
    gained.push_back({item.item_id, item.item_num - DataManager::DmItem().GetUserItemData(item.item_id).num});
  }
  rankUpResultPelkaBoardItem_ = std::move(gained);
  DataManager::UpdateUserAssetByAssets(assets);
}

// Like the requests below, this one passes no callback of its own; only level-up and rank-up have
// a result to work out. The step-up choice travels as 1 or 0.
void DataManagerChara::RequestActionCharaPromote(int charaId, int promoteNum, const std::vector<int>& promotePosIndex,
                                                 bool isPromoteStepUp) {
  DataManager::RequestAssets(CharaWildRelCmd::Create(charaId, promoteNum, promotePosIndex, isPromoteStepUp ? 1 : 0),
                             this);
}

void DataManagerChara::RequestActionCharaReleasePhotoFrame(int charaId, int targetPhotoPocketStep) {
  DataManager::RequestAssets(CharaPpRelCmd::Create(charaId, targetPhotoPocketStep), this);
}

void DataManagerChara::RequestActionCharaArtsUp(int charaId, int targetLevel) {
  DataManager::RequestAssets(CharaArtsUpCmd::Create(charaId, targetLevel), this);
}

void DataManagerChara::RequestActoinCharaChangeClothes(int charaId, int clothId) {
  DataManager::RequestAssets(CharaChangeClothesCmd::Create(charaId, clothId), this);
}

void DataManagerChara::RequestActoinCharaChangeIcon(int charaId, int iconId) {
  DataManager::RequestAssets(CharaSelectFaceIconCmd::Create(charaId, iconId), this);
}

void DataManagerChara::RequestActoinCharaLimitLevelUp(int charaId) {
  DataManager::RequestAssets(CharaLimitLevelUpCmd::Create(charaId), this);
}

void DataManagerChara::RequestActoinCharaKizunaLimitLevelUp(int charaId) {
  DataManager::RequestAssets(CharaKizunaLimitLevelUpCmd::Create(charaId), this);
}

void DataManagerChara::RequestActoinCharaAccessoryOpen(int charaId) {
  DataManager::RequestAssets(CharaAccessoryOpenCmd::Create(charaId), this);
}

// An empty acc is sent as accessory id 0.
void DataManagerChara::RequestActoinCharaAccessoryEquip(int charaId, const Shared<OwnedAccessory>& acc) {
  DataManager::RequestAssets(
      CharaAccessoryEquipCmd::Create({{.chara_id = charaId, .accessory_id = acc ? acc->UniqId : 0}}), this);
}

// The server's flag is inverted: 0 shows the effect and 1 hides it.
// CharaDynamicData::UpdateByServer reads it back the same way, so the two must change together.
void DataManagerChara::RequestActoinCharaAccessoryEffectStatus(int charaId, bool effectDisp) {
  DataManager::RequestAssets(CharaAccessoryEffectStatusCmd::Create(charaId, effectDisp ? 0 : 1), this);
}

// The command carries only the character, not the wanted state of the flag.
void DataManagerChara::RequestActtionCharaFavoriteFlag(int charaId) {
  DataManager::RequestAssets(CharaFavoriteFlagCmd::Create(charaId), this);
}

void DataManagerChara::RequestUpdateTotalPelkaStatus() {
  // The flag is read and cleared in one step, so repeated calls send one request until something
  // sets it again. The status of all characters is not computed when no update is due.
  if (!std::exchange(IsNeedUpdateByUserAllCharaPelkaStatusList, false)) return;
  DataManager::RequestAssets(UpdateTotalPelkaStatusCmd::Create(UserAllCharaPelkaStatus()), this);
}
