/*
 * Groups the filter master rows into buttons, one for each distinct label text. The label column
 * is a parameter, so the same rows can yield different lists. The first row with a label creates
 * the entry and later ones are merged into it, which can lower its priority and start time.
 */
#include "data/chara/chara_filter_data.h"

#include <algorithm>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"

std::vector<Shared<CharaFilterData>> CharaFilterData::MakeList(const MstRows<MstCharaFilterData>& rows,
                                                               std::string MstCharaFilterData::* label) {
  OrderedMap<std::string, Shared<CharaFilterData>> byLabel;
  for (const auto& row : rows) {
    const std::string& text = (*row).*label;
    if (text.empty()) continue;
    // The lookup inserts an empty slot for a new label, and the reference lets the else branch
    // fill it in place.
    if (Shared<CharaFilterData>& entry = byLabel[text]) {
      entry->AdditionalElement(*row);
    } else {
      entry = MakeShared<CharaFilterData>(*row);
    }
  }
  auto list = ValuesOf(byLabel);
  // Sorting has to wait until all rows are merged, because merging can still change Priority.
  SortBy(list, [](const auto& entry) { return entry->Priority; });
  return list;
}

CharaFilterData::CharaFilterData(const MstCharaFilterData& row)
    : Category(static_cast<SortFilterDefine::CharacteristicFilterCategory>(row.category)),
      CategoryName(row.categoryName),
      DisplayName1(row.labelTextMiracle),
      DisplayName2(row.labelTextCharacteristic),
      Priority(row.priority),
      StartDatetime(DateTime::Max()) {
  AdditionalElement(row);
}

void CharaFilterData::AdditionalElement(const MstCharaFilterData& row) {
  if (row.category != ToInt(Category)) return;
  const DateTime start = PrjUtil::ConvertTimeToDateTime(row.startTime);
  Priority = std::min(Priority, row.priority);
  StartDatetime = std::min(StartDatetime, start);
  ElementList.emplace_back(Category, row.filterName, start);
}

bool CharaFilterData::IsEnabled() const {
  // Once the start time has been reached the result stays true, and the clock is not asked again.
  isEnable_ = isEnable_ || StartDatetime <= TimeManager::Now();
  return isEnable_;
}
