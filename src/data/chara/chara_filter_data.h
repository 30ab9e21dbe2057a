// CharaFilterData: one button of the character filter window, made of the master rows that share its label.
#pragma once

#include <string>
#include <vector>

#include "data/chara/filter_element.h"
#include "data/mst/mst_chara.h"
#include "engine/base/shared.h"

class CharaFilterData {
 public:
  using FilterElementOne = ::FilterElementOne;

  // One entry for each text that `label` holds in some row, by priority.
  static std::vector<Shared<CharaFilterData>> MakeList(const MstRows<MstCharaFilterData>& rows,
                                                       std::string MstCharaFilterData::* label);

  explicit CharaFilterData(const MstCharaFilterData& row);

  // Ignores a row of another category.
  void AdditionalElement(const MstCharaFilterData& row);
  // True for good once one of its elements has started.
  bool IsEnabled() const;

  SortFilterDefine::CharacteristicFilterCategory Category;
  std::string CategoryName;
  std::string DisplayName1;  // In the miracle list.
  std::string DisplayName2;  // In the characteristic list.
  std::vector<FilterElementOne> ElementList;
  // The least of its rows.
  int Priority;
  DateTime StartDatetime;

 private:
  mutable bool isEnable_ = false;
};
