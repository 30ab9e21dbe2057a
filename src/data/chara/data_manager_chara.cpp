/*
 * Keeps the player's character and master skill packs and derives values from them. Server records
 * create or refresh packs. Clothes and contacts are then worked out from the item manager's
 * counts, so those counts must be current before the update methods run. Experience forecasts read
 * the packs and the static tables without changing either. Strength totals are cached per
 * character and change only when UpdateSumUserAllCharaPelkaStatus is called.
 */
#include "data/chara/data_manager_chara.h"

#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/shop/data_manager_shop.h"

namespace {

bool IsOwned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num > 0; }

template <class Pack>
OrderedMap<int, Shared<Pack>> ById(const std::vector<Shared<Pack>>& packs) {
  OrderedMap<int, Shared<Pack>> map;
  // When an id occurs twice, the later pack wins.
  for (const auto& pack : packs) map[pack->id] = pack;
  return map;
}

}  // namespace

int DataManagerChara::CharaId2ModelId(int charaId) {
  // Callers may ask before the data root exists, so the instance is tested first.
  return DataManager::Instance() ? DataManager::DmChara().ModelIdOf(charaId) : charaId;
}

std::optional<std::string> DataManagerChara::GetNPCName(int charaId) {
  return DataManager::DmChara().NpcNameOf(charaId);
}

std::int64_t DataManagerChara::GetNeedExpByRangeLevel(int charaId, int endLevel) const {
  const auto chara = GetUserCharaData(charaId);
  if (!chara || !chara->staticData) return 0;
  const CharaDynamicData& data = *chara->dynamicData;
  // A 0 can mean that the level is already reached, or that endLevel lies outside the level table.
  if (data.level >= endLevel || endLevel >= Count(DataManager::DmServerMst().gameLevelInfoList)) return 0;
  // The stored exp counts from the start of the current level, so it is credited once. At level 3
  // with 40 exp, and steps of 100 and 150, reaching level 5 takes -40 + 100 + 150 = 210.
  std::int64_t need = -data.exp;
  for (int level = data.level; level < endLevel; ++level) need += GetExpByNextLevel(charaId, level);
  return need;
}

std::int64_t DataManagerChara::GetNeedExpByLimitLevel(int charaId) const {
  const auto chara = GetUserCharaData(charaId);
  return chara ? GetNeedExpByRangeLevel(charaId, chara->dynamicData->limitLevel) : 0;
}

DataManagerChara::SimulateAddExpResult DataManagerChara::SimulateAddExp(
    const CharaPackData& charaPack, const std::vector<ItemInput>& addItemList) const {
  SimulateAddExpResult result{.level = charaPack.dynamicData->level, .exp = charaPack.dynamicData->exp};
  if (!charaPack.staticData) return result;
  for (const auto& [itemId, num] : addItemList) {
    // What one item gives depends on the character's attribute, so it is worked out per character
    // and then multiplied by the count.
    const auto one = ItemDef::GetAddCharaLevelExpBase(itemId, charaPack.staticData->baseData.attribute);
    result.exp += one.addExp * num;
    result.costGold += one.needGold * num;
  }
  // Carries the exp upward step by step. From level 5 with 250 exp and steps of 100, 120 and 200,
  // it passes 6 with 150 left and stops at 7 with exp 30 and maxExp 200.
  for (;; ++result.level) {
    result.maxExp = GetExpByNextLevel(charaPack.id, result.level);
    // A step of 0 means there is no next level. Without this test the loop would never end; the
    // surplus exp stays in the result.
    if (result.maxExp <= 0 || result.exp < result.maxExp) return result;
    result.exp -= result.maxExp;
  }
}

void DataManagerChara::UpdateUserDataByServer(const std::vector<Protocol::Chara>& haveCharaList) {
  const std::size_t countBefore = userCharaMap_.size();
  for (const Protocol::Chara& record : haveCharaList) {
    if (!userCharaMap_.contains(record.chara_id)) {
      const auto data = MakeShared<CharaDynamicData>();
      data->OwnerType = CharaDynamicData::CharaOwnerType::User;
      data->id = record.chara_id;
      userCharaMap_[data->id] = MakeShared<CharaPackData>(data);
    }
    // An existing pack is refreshed rather than replaced, so holders of the pointer see the new
    // values.
    userCharaMap_.at(record.chara_id)->dynamicData->UpdateByServer(record);
  }
  // The map can only grow in this method, so an equal size means that nobody joined.
  if (userCharaMap_.size() == countBefore) return;
  CharaMissionUpdateRequired = true;
  if (!DataManager::DmShop().GetShopDataList(true, true).empty()) ShopUpdateRequired = true;
}

void DataManagerChara::UpdateUserDataByServer(const std::vector<Protocol::Item>& userItemList) {
  for (const Protocol::Item& item : userItemList) {
    if (ItemDef::Id2Kind(item.item_id) != ItemDef::Kind::MASTER_SKILL) continue;
    // A skill already held keeps its pack. The dummy is still made, as an argument, and then
    // dropped.
    userMasterSkillMap_.try_emplace(item.item_id, MasterSkillPackData::MakeDummy(item.item_id));
  }
}

void DataManagerChara::UpdateUserDataByTutorial(const std::vector<Shared<CharaPackData>>& charaList) {
  // Replaces the whole map, unlike the server update: characters outside the list drop out.
  userCharaMap_ = ById(charaList);
}

void DataManagerChara::UpdateUserDataByTutorial(const std::vector<Shared<MasterSkillPackData>>& skillList) {
  userMasterSkillMap_ = ById(skillList);
}

void DataManagerChara::UpdateUserDataByDebug(int charaId) {
  userCharaMap_.try_emplace(charaId, CharaPackData::MakeInitial(charaId));
}

void DataManagerChara::UpdateUserCharasClothesData() {
  for (const auto& [id, chara] : userCharaMap_) UpdateUserCharaClothesData(*chara);
}

void DataManagerChara::UpdateUserCharaClothesData(CharaPackData& haveChara) const {
  std::vector<int>& owned = haveChara.dynamicData->haveClothesIdList;
  // Rebuilt from nothing, so clothes whose item count has fallen to 0 disappear as well.
  owned.clear();
  for (const auto& clothes : GetClothListByChara(haveChara.id)) {
    if (IsOwned(clothes->Id)) owned.push_back(clothes->Id);
  }
}

void DataManagerChara::UpdateUserCharasContactData() {
  for (const auto& [id, chara] : userCharaMap_) UpdateUserCharaContactData(*chara);
}

void DataManagerChara::UpdateUserCharaContactData(CharaPackData& haveChara) const {
  OrderedSet<int>& owned = haveChara.dynamicData->haveContactItemIdList;
  owned.clear();
  for (const auto& contact : GetContactByChara(haveChara.id)) {
    // Default contacts count as owned whatever the item count says.
    if (contact->IsDefaultItem() || IsOwned(contact->GetId())) owned.insert(contact->GetId());
  }
}

void DataManagerChara::UpdateSumUserAllCharaPelkaStatus(const std::optional<std::vector<int>>& updateCharaIdList) {
  // Without a list all entries are rebuilt; with one, the other characters keep their cached
  // values. Ids that the player does not own are passed over.
  if (!updateCharaIdList) userAllCharaPelkaStatusList_.clear();
  for (const int id : updateCharaIdList ? *updateCharaIdList : KeysOf(userCharaMap_)) {
    const auto chara = GetUserCharaData(id);
    if (chara) userAllCharaPelkaStatusList_[id] = PrjUtil::CalcParamByCharaWithPelkaBoard(*chara).totalParam();
  }
  // Raised even when the recomputed numbers are unchanged.
  IsNeedUpdateByUserAllCharaPelkaStatusList = true;
}

int DataManagerChara::UserAllCharaPelkaStatus() const {
  int sum = 0;
  // Adds up cached values, so a character changed since the last recomputation still counts with
  // the old strength.
  for (const auto& [id, status] : userAllCharaPelkaStatusList_) sum += status;
  return sum;
}
