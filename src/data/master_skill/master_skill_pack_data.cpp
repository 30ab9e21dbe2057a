/*
 * Pairs a skill's id and level with its static data, fetched once at construction.
 */
#include "data/master_skill/master_skill_pack_data.h"

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"

// The lookup reads the member id, which must therefore stay declared before staticData.
MasterSkillPackData::MasterSkillPackData(MasterSkillDynamicData dynamicData)
    : id(dynamicData.id), dynamicData(dynamicData), staticData(DataManager::DmChara().GetMasterSkillStaticData(id)) {}

Shared<MasterSkillPackData> MasterSkillPackData::MakeDummy(int id) {
  return Share(MasterSkillPackData({.id = id, .level = 1}));
}
