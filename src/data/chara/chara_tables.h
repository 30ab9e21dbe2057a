// CharaTables: the unchanging side of the character manager, built once from master data and parameter assets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/battle/enemy_data.h"
#include "data/chara/bonus_chara_data.h"
#include "data/chara/chara_cloth_static.h"
#include "data/chara/chara_contact_static.h"
#include "data/chara/chara_filter_data.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/chara_voice_combi.h"
#include "data/master_skill/master_static_skill.h"
#include "data/quest/tactics.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"

namespace ORVFW::Mst {
class MstManager;
}

// A look-up by an id that is not held gives an empty result, as every look-up does before the build.
class CharaTables {
 public:
  using BonusCharaData = ::BonusCharaData;
  using FilterData = CharaFilterData;

  // One release of the level cap.
  struct LevelLimitData {
    static constexpr int levelIncreaseBase = 3;

    int IncreaseMaxLevel() const { return levelLimitId * levelIncreaseBase; }
    std::string NeedItemName() const;

    int levelLimitId = 0;
    int needItemId = 0;
    int needItemNum = 0;
    int needGoldNum = 0;
  };

  // What a bond level gives.
  struct KiznaRewardData {
    int level = 0;
    int artsMax = 0;
    int charaquest = 0;
    int itemId = 0;
    int itemNum = 0;
  };

  // Waits for the parameter bundles, then builds everything and registers the item records with the item manager.
  Routine InitializeMstData(Ref<MstManager> mstManager);
  // Releases the parameter bundles.
  void Destory();

  Shared<CharaStaticData> GetCharaStaticData(int charaId) const { return ValueOr(charaStaticMap_, charaId); }
  // By id.
  std::vector<Shared<CharaStaticData>> CharaStaticDataList() const;
  // A variant, its original, its siblings and its group partners count as one character.
  OrderedSet<int> GetSameCharaList(int charaId, bool isInMine) const;
  bool CheckSameChara(int charaIdA, int charaIdB) const;
  bool CheckSameChara(int charaIdA, const std::vector<int>& charaIdBList) const;

  // An id that is not held gives the first master skill; one whose asset is missing gives nothing.
  Shared<MasterStaticSkill> GetMasterSkillStaticData(int id) const;
  void SetMasterSkillMaxLevel(int id, int maxLevel);

  // An unknown id or type gives a random entry, or a blank one when there are none.
  Shared<TacticsStaticSkill> GetTacticsSkillStaticData(int id) const;
  TacticsParam::Tactics GetTacticsParamData(TacticsParam::Tactics::Type typ) const;
  std::vector<Shared<TacticsStaticSkill>> GetTacticsSkillStaticData() const { return ValuesOf(tacticsSkillStaticMap_); }
  const std::vector<TacticsParam::Tactics>& GetTacticsParamData() const { return tacticsParam_.tacticsParam; }

  Shared<EnemyStaticData> GetEnemyStaticData(int enemyId) const { return ValueOr(enemyStaticMap_, enemyId); }
  const OrderedMap<int, Shared<EnemyStaticData>>& GetEnemyStaticMap() const { return enemyStaticMap_; }

  Shared<CharaClothStatic> GetCharaClothesStaticData(int clothesId) const;
  std::vector<Shared<CharaClothStatic>> GetClothListByChara(int charaId) const;
  int ColothId2ImageId(int clothId) const;
  bool ClothLongSkirt(int clothId) const;
  CharaClothStatic::PlayMotionType ClothPlayMotion(int clothId) const;
  // The id of the clothes that this rank grants, or 0.
  int GetRankupRewardItem(int charaId, int rank) const;

  Shared<CharaContactStatic> GetCharaContactStaticData(int contactId) const;
  // By priority, those of its variants included.
  std::vector<Shared<CharaContactStatic>> GetContactByChara(int charaId) const;

  const std::vector<CharaVoiceCombi>& GetCharaVoiceCombiAllList() const { return charaVoiceCombiList_; }
  std::vector<CharaVoiceCombi> GetCharaVoiceCombiList(CharaVoiceCombi::SitType type, int firstCharaId) const;

  // The bonuses in force: all of them, or those of one event together with those of none.
  std::vector<BonusCharaData> GetBonusCharaDataList() const;
  std::vector<BonusCharaData> GetBonusCharaDataList(int evID) const;
  std::vector<BonusCharaData> GetBonusCharaDataList(int evID, DateTime dateTime) const;

  const std::vector<Shared<FilterData>>& FilterDataListMiracle() const { return filterDataListMiracle_; }
  const std::vector<Shared<FilterData>>& FilterDataListCharacteristic() const { return filterDataListCharacteristic_; }
  // The entries of one of the two lists that have started.
  std::vector<Shared<FilterData>> GetFriendFilterDataList(bool filterMiracle) const;

  KiznaRewardData GetKizunaRewardData(int kizunaLv, int charaId) const;
  std::optional<LevelLimitData> GetLevelLimitData(int limitId) const;
  // From `nowLevel` to the next; 0 when there is no next level.
  std::int64_t GetExpByNextLevel(int charaId, int nowLevel) const;
  std::int64_t GetKizunaExpForNextLevel(int charaId, int nowLevel) const;

 protected:
  int ModelIdOf(int charaId) const { return ValueOr(charaId2modelId_, charaId, charaId); }
  std::optional<std::string> NpcNameOf(int charaId) const;

 private:
  std::vector<BonusCharaData> GetBonusCharaDataListInternal(int evID, DateTime dateTime, bool returnAll) const;

  // The steps of the build, in chara_tables_build.cpp.
  void InitializePlainTables(const MstManager& mst);
  void InitializeStaticChara(const MstManager& mst, DateTime now);
  void LinkSameCharas(const MstRows<MstCharaGroupData>& groups);
  void InitializeStaticClothes(const MstRows<MstCharaClothesData>& mstClothesList);
  void InitializeStaticContact(const MstRows<MstCharaMotionItemData>& mstContactList);
  void InitializeStaticMasterSkill(const MstManager& mst);
  void InitializeStaticTacticsSkill();
  void InitializeTacticsParam();
  void InitializeStaticEnemy(const std::vector<int>& idList);

  std::vector<std::string> loadAssetParameterList_;
  OrderedMap<int, Shared<CharaStaticData>> charaStaticMap_;
  std::unordered_map<int, int> charaId2modelId_;
  std::unordered_map<int, OrderedSet<int>> groupCharaMapByChara_;
  std::unordered_map<int, MstRow<MstNpcData>> npcMap_;
  std::unordered_map<int, Shared<CharaClothStatic>> charaClothesStaticMap_;
  std::unordered_map<int, std::vector<Shared<CharaClothStatic>>> clothesByChara_;
  std::unordered_map<int, Shared<CharaContactStatic>> charaContactStaticMap_;
  std::unordered_map<int, std::vector<Shared<CharaContactStatic>>> charaContactStaticMapByChara_;
  std::vector<CharaVoiceCombi> charaVoiceCombiList_;
  std::vector<LevelLimitData> levelLimitDataList_;
  std::vector<BonusCharaData> bonusCharaDataList_;
  MstRows<MstKizunaRewardData> mstKizunaRewardList_;
  MstRows<MstCharaKizunaRewardData> mstCharaKizunaRewardList_;
  std::vector<Shared<FilterData>> filterDataListMiracle_;
  std::vector<Shared<FilterData>> filterDataListCharacteristic_;
  std::unordered_map<int, Shared<MasterStaticSkill>> masterSkillStaticMap_;
  OrderedMap<int, Shared<TacticsStaticSkill>> tacticsSkillStaticMap_;
  TacticsParam tacticsParam_;
  OrderedMap<int, Shared<EnemyStaticData>> enemyStaticMap_;
};
