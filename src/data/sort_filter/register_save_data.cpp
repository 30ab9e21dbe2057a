/*
 * Takes a list screen's sort key and order from the stored user flag, and hands each target to the
 * sorter for its kind of list. SolutionList passes the main list on together with its exception
 * lists, and GetBonusCharaIdList turns the chosen events into character ids.
 */
#include "data/sort_filter/register_save_data.h"

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"

using SortFilterDefine::SortType;

RegisterSaveData::RegisterSaveData(const UserFlagData& userFlagData, SortFilterDefine::RegisterType regType)
    : RegisterType(regType) {
  const UserFlagData::SortTypeData stored = userFlagData.GetSortTypeData(regType);
  sortType = stored.SortType();
  SortOrder = stored.Order();
}

bool RegisterSaveData::IsNeedCharaPackDataSortType() const {
  return sortType != SortType::NEW && sortType != SortType::LOGIN && sortType != SortType::USER_RANK;
}

void RegisterSaveData::SolutionList(SortTarget& target, CharaDef::AttributeType attribute) {
  // The first list that is set wins, in the order photo, character, helper; a target with none set
  // is left as it is.
  if (target.photoList) {
    if (RegisterType == SortFilterDefine::RegisterType::PHOTO_ALBUM) {
      SortAlbumPhotoList(*target.photoList, target.photoAlbumRegistrationStatusMap);
    } else {
      FilteringSortTargetPhotoList(*target.photoList, target.disableFilterPhotoList, target.lowerDisableSortPhotoList,
                                   target.upperDisableSortPhotoList, target.basePhotoPackData);
    }
  } else if (target.charaList) {
    SortTargetCharaList(*target.charaList, target.disableFilterCharaList, target.disableSortCharaList);
  } else if (target.helperList) {
    SortTargetHelperList(*target.helperList, target.disableFilterHelperList, target.disableSortHelperList, attribute);
  }
}

std::vector<int> RegisterSaveData::GetBonusCharaIdList() const {
  std::vector<int> result;
  const std::vector<int> events = DataManager::DmEvent().GetValidEventIdListWithoutMissionEvent();
  // Only the first EventFilterButtonNum open events count. With events 7, 9 and 12, a limit of 2
  // and a choice of 9 and 12, only the characters of 9 are added.
  for (int index = 0; index < Count(events) && index < EventFilterButtonNum; ++index) {
    const int eventId = events[index];
    if (!Contains(includeCharaBonus, eventId)) continue;
    for (const BonusCharaData& bonus : DataManager::DmChara().GetBonusCharaDataList(eventId)) {
      if (!Contains(result, bonus.charaId)) result.push_back(bonus.charaId);
    }
  }
  return result;
}
