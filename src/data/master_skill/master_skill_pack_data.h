// MasterSkillPackData: a master skill at the level that its owner has raised it to.
#pragma once

#include "data/master_skill/master_static_skill.h"
#include "engine/base/shared.h"

struct MasterSkillDynamicData {
  int id = 0;
  int level = 0;
};

struct MasterSkillPackData {
  explicit MasterSkillPackData(MasterSkillDynamicData dynamicData);

  // At level 1.
  static Shared<MasterSkillPackData> MakeDummy(int id);

  int id;
  MasterSkillDynamicData dynamicData;
  Shared<MasterStaticSkill> staticData;  // Empty when the skill's asset is missing.
};
