// CharaPromotePreset: one stage of a character's promotion (wild release), with its six slots.
#pragma once

#include <vector>

#include "data/chara/param_preset.h"

struct CharaPromoteOne {
  PrjUtil::ParamPreset Gain() const {
    return {promoteHp,
            promoteAtk,
            promoteDef,
            promoteAvoid,
            promoteActionDamageRatio,
            promoteTryDamageRatio,
            promoteBeatDamageRatio};
  }

  int promoteId = 0;
  int promoteHp = 0;
  int promoteAtk = 0;
  int promoteDef = 0;
  int promoteAvoid = 0;
  int promoteActionDamageRatio = 0;
  int promoteTryDamageRatio = 0;
  int promoteBeatDamageRatio = 0;
  int promoteUseItemId = 0;
  int promoteUseItemNum = 0;
  int costGoldNum = 0;
};

struct CharaPromotePreset {
  static constexpr int kSlotCount = 6;

  // A stage for display only, which gains nothing.
  static CharaPromotePreset MakeDummy(int depth) {
    constexpr int kFirstPromoteItemId = 14001;
    const CharaPromoteOne slot{
        .promoteUseItemId = kFirstPromoteItemId, .promoteUseItemNum = depth, .costGoldNum = depth * 100};
    return {.promoteOneList = std::vector(kSlotCount, slot)};
  }

  int PromoteNum = 0;  // From 0.
  std::vector<CharaPromoteOne> promoteOneList;
};
