/*
 * Builds lookups from the master skill tables, holds the player's skills as the server reports
 * them, and forecasts what items would add. The tables must be initialized before a forecast can
 * find levels. Growth itself is left to the server, whose answer brings the result and the changed
 * assets.
 */
#include "data/master_skill/data_manager_master_skill.h"

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_master_skill.h"
#include "net/typed_command.h"

void DataManagerMasterSkill::InitializeMstData(const MstManager& mstManager) {
  levelDataMap_.clear();
  for (const auto& row : mstManager.GetMst<MstMasterSkillLevelData>()) {
    levelDataMap_[row->levelId].push_back({row->levelId, row->level, row->exp});
  }
  // The order matters twice: back() below is taken as the highest level, and
  // CalcMasterSkillLevelExp stops at the first row that is not reached.
  for (auto& [id, levels] : levelDataMap_) SortBy(levels, &LevelData::Exp);

  levelItemDataMap_.clear();
  for (const auto& row : mstManager.GetMst<MstMasterSkillLevelItem>()) {
    levelItemDataMap_.try_emplace(row->itemId, LevelItemData{row->itemId, row->strengCoinNum, row->exp});
  }

  skillDataList_.clear();
  for (const auto& row : mstManager.GetMst<MstMasterSkillData>()) {
    // A table is in the map only if it has a row, so back() has an element to return.
    const int levelMax = levelDataMap_.contains(row->levelId) ? levelDataMap_.at(row->levelId).back().Level : 0;
    skillDataList_.push_back({row->id, row->levelId, levelMax});
    DataManager::DmChara().SetMasterSkillMaxLevel(row->id, levelMax);
  }
}

void DataManagerMasterSkill::UpdateUserDataByServer(const std::vector<Protocol::MasterSkill>& masterSkillList) {
  // Skills that the list does not mention keep their records. New ones are appended, hence the
  // sort afterwards.
  for (const Protocol::MasterSkill& skill : masterSkillList)
    UpdateUserMasterSkill(skill.item_id, skill.level, skill.exp);
  SortBy(userMasterSkillDataList_, [](const auto& skill) { return skill->SkillId; });
}

void DataManagerMasterSkill::UpdateUserMasterSkill(int id, int lv, std::int64_t exp) {
  auto skill = FindUserSkill(id);
  // The assignment below writes into the shared record, so whoever holds the pointer sees the new
  // level and experience.
  if (!skill) skill = userMasterSkillDataList_.emplace_back(MakeShared<MasterSkillData>());
  *skill = {id, lv, exp};
  // The character manager's pack carries a level of its own, which would otherwise stay at the old
  // value.
  if (const auto pack = DataManager::DmChara().GetUserMasterSkillData(id)) pack->dynamicData.level = lv;
}

void DataManagerMasterSkill::RequestActionMasterSkillGrow(int skillId,
                                                          const std::vector<Protocol::UseItem>& useItemList) {
  DataManager::ServerRequest(MasterSkillGrowCmd::Create(skillId, useItemList),
                             {this, &DataManagerMasterSkill::CbMasterSkillGrowCmd});
}

void DataManagerMasterSkill::CbMasterSkillGrowCmd(const MasterSkillGrowCmd& cmd) {
  // Stored first, so that the new result is in place while the assets are updated.
  latestMasterSkillGrowResult_ = cmd.GetResponse()->level_result;
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

Shared<DataManagerMasterSkill::MasterSkillData> DataManagerMasterSkill::FindUserSkill(int skillId) const {
  return FirstWhere(userMasterSkillDataList_, [skillId](const auto& skill) { return skill->SkillId == skillId; });
}

std::optional<DataManagerMasterSkill::SkillData> DataManagerMasterSkill::GetSkillData(int skillId) const {
  const auto* found = FindWhere(skillDataList_, [skillId](const SkillData& skill) { return skill.SkillId == skillId; });
  return found ? std::optional(*found) : std::nullopt;
}

// With levels 1, 2 and 3 starting at 0, 100 and 300, a base of 50 plus 100 makes 150. That reaches
// level 2, with Numerator 50, Denominator 200 and 150 still required.
DataManagerMasterSkill::NextCalcSkillLevelExp DataManagerMasterSkill::CalcMasterSkillLevelExp(
    int skillId, const std::vector<ItemInput>& useItemList) const {
  NextCalcSkillLevelExp result{.SkillId = skillId};
  if (const auto owned = FindUserSkill(skillId)) {
    result.BaseLevel = owned->Level;
    result.BaseExp = owned->Exp;
  }
  for (const auto& [itemId, num] : useItemList) result.AddExp += GetLevelItemData(itemId).Exp * num;

  const auto skill = GetSkillData(skillId);
  // Without a master row the experience sums are still filled in, but AfterLevel stays 0.
  if (!skill) return result;
  std::int64_t levelStart = 0;
  for (const LevelData& row : GetLevenDataList(skill->LevelId)) {
    if (result.SumExp() < row.Exp) {
      // Relies on levels that rise by one from row to row. It also covers a total below the first
      // row, where no earlier pass has set AfterLevel.
      result.AfterLevel = row.Level - 1;
      result.Numerator = result.SumExp() - levelStart;
      result.Denominator = row.Exp - levelStart;
      break;
    }
    result.AfterLevel = row.Level;
    levelStart = row.Exp;
  }
  return result;
}
