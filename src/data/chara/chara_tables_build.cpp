// Builds the character tables from master data and the parameter assets.
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/battle/enemy_loader.h"
#include "data/chara/chara_parameter_path.h"
#include "data/chara/chara_static_builder.h"
#include "data/chara/chara_tables.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_manager.h"
#include "engine/base/waits.h"

namespace {

// The load and the release both name this owner, so Destory gives back what InitializeMstData
// took.
constexpr auto kOwner = ParameterAssets::Owner::DataManagerChara;

// The items that only this character uses are linked to its model number, which its variants may share.
void LinkOwnItems(const CharaStaticData& chara, const MstCharaData& row) {
  DataManagerItem& items = DataManager::DmItem();
  const int modelId = chara.baseData.assetId;
  for (const int itemId : {row.rankItemId, row.ppItemId, row.promoteItemId})
    items.AddMstDataByItemCharaMap(itemId, modelId);
  for (const CharaPromotePreset& stage : chara.promoteList) {
    for (const CharaPromoteOne& slot : stage.promoteOneList) {
      // Promotion items of other kinds are left out, so they are not tied to this one model.
      if (ItemDef::Id2Kind(slot.promoteUseItemId) != ItemDef::Kind::PROMOTE_EXT) continue;
      items.AddMstDataByItemCharaMap(slot.promoteUseItemId, modelId);
    }
  }
}

// Reshapes one master row: the pick-up flag holds for 1 alone, and the period's times become
// DateTime values that can be compared with the present.
BonusCharaData BonusOf(const MstRow<MstEventBonusCharaData>& row) {
  return {.charaId = row->charaId,
          .hpBonusRatio = row->hpBonusRatio,
          .strBonusRatio = row->strBonusRatio,
          .defBonusRatio = row->defBonusRatio,
          .kizunaBonusRatio = row->kizunaBonusRatio,
          .pickUpFlg = row->pickupFlag == 1,
          .eventId = row->eventId,
          .startDatetime = PrjUtil::ConvertTimeToDateTime(row->startTime),
          .endDatetime = PrjUtil::ConvertTimeToDateTime(row->endTime)};
}

}  // namespace

// The steps run in a fixed order. Characters come first, because the links, the clothes' owners
// and the contacts' variants are all looked up in charaStaticMap_. Enemies come last and write
// into the model map that the characters have filled.
Routine CharaTables::InitializeMstData(Ref<MstManager> mstManager) {
  // Taken once before any wait, so each character is built against the same moment however long
  // loading lasts.
  const DateTime now = TimeManager::Now();
  const auto bundles = ParameterAssets::Current().LoadAssetDataByCategory("parameter", kOwner);
  *this = {};
  // The reset above empties this list too, so the names are stored after it. It assigns the
  // CharaTables part alone, so a derived manager keeps its own members. Storing before the wait
  // lets Destory release bundles that are still loading.
  loadAssetParameterList_ = bundles;
  for (const std::string& name : bundles) {
    // The waits run one after another, but the loads were all requested above, so the loop ends
    // once the slowest bundle is in.
    co_await Until([&] { return ParameterAssets::Current().IsLoadFinishAssetData(CharaParameterPath(name)); });
  }

  const MstManager& mst = *mstManager;
  InitializePlainTables(mst);
  InitializeStaticChara(mst, now);
  LinkSameCharas(mst.GetMst<MstCharaGroupData>());
  InitializeStaticClothes(mst.GetMst<MstCharaClothesData>());
  InitializeStaticContact(mst.GetMst<MstCharaMotionItemData>());
  InitializeStaticMasterSkill(mst);
  InitializeStaticTacticsSkill();
  InitializeTacticsParam();
  InitializeStaticEnemy(EnemyLoader::FindEnemyIds(bundles));
}

// The list is emptied before the loop, so a second call releases nothing. The built tables stay as
// they are.
void CharaTables::Destory() {
  for (const std::string& name : std::exchange(loadAssetParameterList_, {})) {
    ParameterAssets::Current().UnloadAssetData(CharaParameterPath(name), kOwner);
  }
}

void CharaTables::InitializePlainTables(const MstManager& mst) {
  for (const auto& row : mst.GetMst<MstCharaVoiceComboData>()) charaVoiceCombiList_.emplace_back(row);
  // The first row of an id wins.
  for (const auto& row : mst.GetMst<MstNpcData>()) npcMap_.try_emplace(row->id, row);
  for (const auto& row : mst.GetMst<MstCharaLimitlevelData>()) {
    // The values fill LevelLimitData by position, so their order must match its fields. A row with
    // limitId 2 raises the level cap by 2 * 3 = 6.
    levelLimitDataList_.push_back({row->limitId, row->needItemId, row->needItemNum, row->needGoldNum});
  }
  mstKizunaRewardList_ = mst.GetMst<MstKizunaRewardData>();
  mstCharaKizunaRewardList_ = mst.GetMst<MstCharaKizunaRewardData>();
  bonusCharaDataList_ = Select(mst.GetMst<MstEventBonusCharaData>(), BonusOf);
  const auto& filters = mst.GetMst<MstCharaFilterData>();
  // The same rows are grouped twice, once by each label column.
  filterDataListMiracle_ = MakeFilterGroups<FilterData>(filters, &MstCharaFilterData::labelTextMiracle);
  filterDataListCharacteristic_ = MakeFilterGroups<FilterData>(filters, &MstCharaFilterData::labelTextCharacteristic);
}

void CharaTables::InitializeStaticChara(const MstManager& mst, DateTime now) {
  const CharaStaticBuilder builder(mst.GetMst<MstCharaPromoteData>(), mst.GetMst<MstCharaPromotePresetData>(), now);
  std::vector<Shared<ItemStaticBase>> items;
  for (const auto& row : mst.GetMst<MstCharaData>()) {
    const auto chara = builder.Build(*row);
    // A row that the builder turns down, or whose id is already held, is skipped whole: no model
    // number, no item links and no item record.
    if (!chara || !charaStaticMap_.try_emplace(row->id, chara).second) continue;
    charaId2modelId_[row->id] = chara->baseData.assetId;
    LinkOwnItems(*chara, *row);
    items.emplace_back(chara);
  }
  DataManager::DmItem().AddMstDataByItem(items);
}

// Two passes are needed. The first gathers on each original the ids that name it; the second hands
// them to the variants. If 11 and 12 name 10, the set of 10 becomes {11, 12}, then 11 receives 12
// and 12 receives 11. In a single pass, 11 would be handled before 12 had been gathered.
void CharaTables::LinkSameCharas(const MstRows<MstCharaGroupData>& groups) {
  for (const auto& [id, chara] : charaStaticMap_) {
    if (const auto original = GetCharaStaticData(chara->baseData.OriginalId))
      original->baseData.SynonymIdSet.insert(id);
  }
  for (const auto& [id, chara] : charaStaticMap_) {
    const auto original = GetCharaStaticData(chara->baseData.OriginalId);
    // A character that is its own original already holds the full set.
    if (!original || original == chara) continue;
    for (const int sibling : original->baseData.SynonymIdSet) {
      if (sibling != id) chara->baseData.SynonymIdSet.insert(sibling);
    }
  }
  // Each pair is entered both ways, so either partner finds the other. Pairs are not chained: rows
  // (1, 2) and (2, 3) give 1 the partner 2 but not 3.
  for (const auto& row : groups) {
    groupCharaMapByChara_[row->charaId].insert(row->groupcharaId);
    groupCharaMapByChara_[row->groupcharaId].insert(row->charaId);
  }
}

void CharaTables::InitializeStaticClothes(const MstRows<MstCharaClothesData>& mstClothesList) {
  std::unordered_map<int, int> ownerByPreset;
  // Characters are walked by id, so when several share a preset the lowest id owns its clothes.
  for (const auto& [id, chara] : charaStaticMap_) ownerByPreset.try_emplace(chara->baseData.clothesPresetId, id);

  std::vector<Shared<ItemStaticBase>> items;
  for (const auto& row : mstClothesList) {
    const auto clothes = MakeShared<CharaClothStatic>(*row, ValueOr(ownerByPreset, row->clothesPresetId));
    // A repeated id is dropped before the lists below, which therefore hold each clothes id once.
    if (!charaClothesStaticMap_.try_emplace(row->id, clothes).second) continue;
    clothesByChara_[clothes->CharaId].push_back(clothes);
    DataManager::DmItem().AddMstDataByItemCharaMap(row->id, clothes->CharaId);
    items.emplace_back(clothes);
  }
  DataManager::DmItem().AddMstDataByItem(items);
}

void CharaTables::InitializeStaticContact(const MstRows<MstCharaMotionItemData>& mstContactList) {
  std::vector<Shared<ItemStaticBase>> items;
  for (const auto& row : mstContactList) {
    const auto contact = MakeShared<CharaContactStatic>(row);
    if (!charaContactStaticMap_.try_emplace(row->id, contact).second) continue;
    // A contact of an unknown character joins no character's list, but it can still be found by id
    // and is registered as an item.
    if (const auto chara = GetCharaStaticData(row->charaId)) {
      charaContactStaticMapByChara_[row->charaId].push_back(contact);
      for (const int variant : chara->baseData.OtherVariantIds())
        charaContactStaticMapByChara_[variant].push_back(contact);
    }
    DataManager::DmItem().AddMstDataByItemCharaMap(row->id, row->charaId);
    items.emplace_back(contact);
  }
  // Sorted only now, because a list can gain entries from the rows of several variants.
  for (auto& [id, contacts] : charaContactStaticMapByChara_) {
    SortBy(contacts, [](const auto& contact) { return contact->SortPriority(); });
  }
  DataManager::DmItem().AddMstDataByItem(items);
}

void CharaTables::InitializeStaticMasterSkill(const MstManager& mst) {
  for (const auto& row : mst.GetMst<MstItemCommon>()) {
    if (ItemDef::Id2Kind(row->id) != ItemDef::Kind::MASTER_SKILL) continue;
    // The id is padded to five digits: 123 loads ParamMasterSkill_00123. The entry is made even
    // when the asset is missing, which keeps such an id apart from an unknown one.
    masterSkillStaticMap_[row->id] = CharaParameter<MasterStaticSkill>("MasterSkill/ParamMasterSkill_{:05}", row->id);
    SetMasterSkillMaxLevel(row->id, 0);
  }
}

void CharaTables::InitializeStaticTacticsSkill() {
  // Counts up from 01 and stops at the first number without an asset, so the numbers must run
  // without gaps: with 01, 02 and 04, only 1 and 2 are held.
  for (int number = 1;
       const auto skill = CharaParameter<TacticsStaticSkill>("TacticsSkill/ParamTacticsSkill_{:02}", number);
       ++number) {
    tacticsSkillStaticMap_[number] = skill;
  }
}

void CharaTables::InitializeTacticsParam() {
  // Without the asset, the blank value left by the reset stays.
  if (const auto param = CharaParameter<TacticsParam>("TacticsParam")) tacticsParam_ = *param;
}

void CharaTables::InitializeStaticEnemy(const std::vector<int>& idList) {
  EnemyLoader loader;
  for (const int id : idList) {
    const auto enemy = loader.Load(id);
    if (!enemy) continue;
    enemyStaticMap_[id] = enemy;
    // A modelId of 0 stands for the enemy's own id: enemy 501 maps to 501, or to 77 if its modelId
    // is 77. Enemies share this map with characters, and an equal id would take the enemy's value.
    charaId2modelId_[id] = enemy->baseData->modelId != 0 ? enemy->baseData->modelId : id;
  }
}
