// FilterGroup: one button of a filter window, made of the master rows that share its label.
#pragma once

#include <string>
#include <vector>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/chara/filter_element.h"
#include "data/mst/mst_type.h"
#include "engine/base/collections.h"

template <class Row>
class FilterGroup {
 public:
  using FilterElementOne = ::FilterElementOne;

  explicit FilterGroup(const Row& row)
      : Category(static_cast<SortFilterDefine::CharacteristicFilterCategory>(row.category)),
        CategoryName(row.categoryName),
        Priority(row.priority),
        StartDatetime(PrjUtil::ConvertTimeToDateTime(row.startTime)) {
    AdditionalElement(row);
  }

  // Ignores a row of another category.
  void AdditionalElement(const Row& row) {
    if (row.category != ToInt(Category)) return;
    const DateTime start = PrjUtil::ConvertTimeToDateTime(row.startTime);
    Priority = std::min(Priority, row.priority);
    StartDatetime = std::min(StartDatetime, start);
    ElementList.emplace_back(Category, row.filterName, start);
  }

  // True for good once one of its elements has started.
  bool IsEnabled() const {
    isEnable_ = isEnable_ || StartDatetime <= TimeManager::Now();
    return isEnable_;
  }

  SortFilterDefine::CharacteristicFilterCategory Category;
  std::string CategoryName;
  std::vector<FilterElementOne> ElementList;
  // The least of its rows.
  int Priority;
  DateTime StartDatetime;

 private:
  mutable bool isEnable_ = false;
};

// One group for each text that `label` holds in some row, by priority.
template <class Group, class Row>
std::vector<Shared<Group>> MakeFilterGroups(const MstRows<Row>& rows, std::string Row::* label) {
  OrderedMap<std::string, Shared<Group>> byLabel;
  for (const auto& row : rows) {
    const std::string& text = (*row).*label;
    if (text.empty()) continue;
    if (auto& group = byLabel[text]) {
      group->AdditionalElement(*row);
    } else {
      group = MakeShared<Group>(*row);
    }
  }
  auto groups = ValuesOf(byLabel);
  SortBy(groups, &Group::Priority);
  return groups;
}
