// DataManagerMasterSkill: the level tables of the master skills, the player's progress in them, and their growth.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/domain_manager.h"
#include "data/item/item_data.h"
#include "engine/base/collections.h"
#include "net/protocol/master_skill.h"

class DataManagerMasterSkill : public DomainManager {
 public:
  struct SkillData {
    int SkillId = 0;
    int LevelId = 0;
    int LevelMax = 0;
  };

  struct LevelData {
    int LevelId = 0;
    int Level = 0;
    std::int64_t Exp = 0;  // The total at which Level is reached.
  };

  struct LevelItemData {
    int ItemId = 0;
    int CoinNum = 0;
    std::int64_t Exp = 0;
  };

  struct MasterSkillData {
    int SkillId = 0;
    int Level = 0;
    std::int64_t Exp = 0;  // The total.
  };

  struct NextCalcSkillLevelExp {
    std::int64_t SumExp() const { return BaseExp + AddExp; }
    std::int64_t RequiredExp() const { return Denominator - Numerator; }

    int SkillId = 0;
    int BaseLevel = 0;
    std::int64_t BaseExp = 0;
    int AfterLevel = 0;
    // The progress within AfterLevel; both are 0 at the top level.
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 0;
    std::int64_t AddExp = 0;
  };

  using DomainManager::DomainManager;

  // Needs the character manager's tables, whose master skills get their highest level here.
  void InitializeMstData(const MstManager& mstManager);
  void UpdateUserDataByServer(const std::vector<Protocol::MasterSkill>& masterSkillList);
  void RequestActionMasterSkillGrow(int skillId, const std::vector<Protocol::UseItem>& useItemList);

  // By skill id. The records are updated in place.
  const std::vector<Shared<MasterSkillData>>& UserMasterSkillDataList() const { return userMasterSkillDataList_; }
  const Protocol::MasterSkillGrowResult& LatestMasterSkillGrowResult() const { return latestMasterSkillGrowResult_; }
  const std::vector<SkillData>& SkillDataList() const { return skillDataList_; }
  std::optional<SkillData> GetSkillData(int skillId) const;
  // By experience; empty for an unknown table.
  std::vector<LevelData> GetLevenDataList(int lvId) const { return ValueOr(levelDataMap_, lvId); }
  // All zeros for an item that is no growth item.
  LevelItemData GetLevelItemData(int itemId) const { return ValueOr(levelItemDataMap_, itemId); }
  std::vector<LevelItemData> GetLevelItemDataList() const { return ValuesOf(levelItemDataMap_); }

  // Where these items would take the skill; one that the player lacks starts from nothing.
  NextCalcSkillLevelExp CalcMasterSkillLevelExp(int skillId, const std::vector<ItemInput>& useItemList) const;

 private:
  Shared<MasterSkillData> FindUserSkill(int skillId) const;
  void UpdateUserMasterSkill(int id, int lv, std::int64_t exp);
  void CbMasterSkillGrowCmd(const MasterSkillGrowCmd& cmd);

  std::vector<Shared<MasterSkillData>> userMasterSkillDataList_;
  Protocol::MasterSkillGrowResult latestMasterSkillGrowResult_;
  std::vector<SkillData> skillDataList_;
  std::unordered_map<int, std::vector<LevelData>> levelDataMap_;
  OrderedMap<int, LevelItemData> levelItemDataMap_;
};
