// The master records of master skills.
#pragma once

#include <cstdint>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// levelId is the field shared with MstMasterSkillLevelData. Group the level rows by it with
// RowGroups, as an index would keep one level for each levelId.
struct MstMasterSkillData {
  static constexpr MstType kType = MstType::MASTER_SKILL_DATA;
  int id = 0;
  int levelId = 0;
  RECORD(id, levelId);
};

// exp is 64-bit, so add it up in std::int64_t too.
struct MstMasterSkillLevelData {
  static constexpr MstType kType = MstType::MASTER_SKILL_LEVEL_DATA;
  int levelId = 0;
  int level = 0;
  std::int64_t exp = 0;
  RECORD(levelId, level, exp);
};

struct MstMasterSkillLevelItem {
  static constexpr MstType kType = MstType::MASTER_SKILL_LEVEL_ITEM;
  int itemId = 0;
  std::int64_t exp = 0;
  int strengCoinNum = 0;
  RECORD(itemId, exp, strengCoinNum);
};

}  // namespace ORVFW::Mst
