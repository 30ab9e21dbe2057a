// FilterElementOne: one master filter row as a typed condition, for the character and the photo filters.
#pragma once

#include <string>

#include "data/chara/chara_def.h"
#include "data/sort_filter/sort_filter_define.h"
#include "engine/base/date_time.h"

struct FilterElementOne {
  // The name is a member, or a number, of one of the enumerations that the category allows.
  FilterElementOne(SortFilterDefine::CharacteristicFilterCategory category, std::string filterName, DateTime startTime);

  std::string FilterName;
  DateTime FilteringStartDatetime;
  // Which of the values below is meant.
  SortFilterDefine::FilterElementType FilterType{};
  CharaDef::ConditionType Condition{};
  CharaDef::AbilityTraits Traits{};
  CharaDef::AbilityTraits2 Traits2{};
  CharaDef::ActionTargetType TargetType{};
  CharaDef::ActionBuffType BuffType{};
  CharaDef::ActionAbnormalMask AbnormalMask{};
  CharaDef::ActionAbnormalMask2 AbnormalMask2{};
  bool GutsListEnable = false;
};
