/*
 * Converts between the flat triples and the structured view, using the same tables of field
 * pointers in both directions. The constructor reads triples into fields, the setters edit the
 * sort and icon lists, and CreateServerRequestData walks the tables again and emits what differs
 * from a given list. A flag's id is its position in its table plus one, so the order of each table
 * is part of the stored format. The getters fall back to defaults without storing them.
 */
#include "data/game_status/user_flag_data.h"

#include <array>

#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"

namespace {

using SortFilterDefine::IconPlace;
using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;

// Unlike its neighbours it is set only by a 2: a stored 1 shows the tree house's tutorial again.
constexpr int kTreeHouseFirstId = 14;
constexpr int kTreeHouseFirstValue = 2;

// These three list a category's fields by id, from 1 on.

auto CommonFields(auto& view) {
  // A const view yields pointers to const, so reading and writing share this one order. Fields of
  // two structs are mixed because their ids share one category: id 5 is DisableMonthlyPackInfo1
  // and id 14 is TreeHouseFirst. A new field belongs at the end, as one put in the middle would
  // shift the ids after it.
  auto& done = view.TutorialFinishFlag;
  auto& info = view.InformationsFlag;
  return std::array{&done.PvpFirst,
                    &done.FirstAssetDownload,
                    &done.PicnicFirst,
                    &done.ReviewByShop,
                    &info.DisableMonthlyPackInfo1,
                    &info.DisableMonthlyPackInfo2,
                    &info.PicnicBuyCharge,
                    &done.TrainigFirst,
                    &done.PelkaBoardFirst,
                    &done.DMMPurchaseWarning,
                    &info.DisableAmazonCloseInfo,
                    &done.FirstViewAmazonCloseInfo,
                    &done.SpecialPvpFirst,
                    &done.TreeHouseFirst,
                    &info.DisableTreeHouseTips,
                    &info.DisableTreeHouseBgmChange};
}

// The pointers are to LockStatus, not bool, so values need a cast when read and ToInt when sent.
auto ReleaseFields(auto& view) {
  auto& mode = view.ReleaseModeFlag;
  return std::array{&mode.GrowthQuest,
                    &mode.FriendsStory,
                    &mode.PvpMode,
                    &mode.Picnic,
                    &mode.Picnic2,
                    &mode.Picnic3,
                    &mode.Picnic4,
                    &mode.BrisaDiary,
                    &mode.HardMode1,
                    &mode.HardMode1_5,
                    &mode.HardMode2,
                    &mode.BrisaDiaryOpen,
                    &mode.TrainingByQuestTop,
                    &mode.TrainingByFriendsGrow,
                    &mode.MabrinQuest,
                    &mode.MabrinQuestOpen,
                    &mode.TreeHouse,
                    &mode.CharaCommunication,
                    &mode.EtceteraQuest,
                    &mode.MainStory2,
                    &mode.CharaAccessoryOpen};
}

auto GrowFields(auto& view) {
  auto& seen = view.CharaGrowTutorialFlag;
  return std::array{&seen.LevelUp, &seen.Yasei, &seen.RankUp, &seen.Miracle, &seen.Photo};
}

void SetById(const auto& fields, int id, auto value) {
  // Id 1 is index 0. An id beyond the table has no field and is ignored.
  if (HasIndex(fields, id - 1)) *fields.at(id - 1) = value;
}

// Returns a pointer into the view's own list, or null. Adding to that list may invalidate it.
auto* FindSort(auto& view, RegisterType type) {
  return FindWhere(view.SortTypeDataList, [type](const auto& data) { return data.RegisterType() == type; });
}

auto* FindIconSize(auto& view, IconPlace place) {
  return FindWhere(view.IconSizeDataList, [place](const auto& data) { return data.IconPlace == place; });
}

// The sizes of the photo lists are also among the options; 0 for any other place.
int IconSizeInOptions(IconPlace place) {
  // From IconPlace::PhotoAll on.
  constexpr std::array kSizes = {&UserOptionData::photoIconSizeAllView,        &UserOptionData::photoIconSizeGrow,
                                 &UserOptionData::photoIconSizeSelectMaterial, &UserOptionData::photoIconSizeSell,
                                 &UserOptionData::photoIconSizePartyEdit,      &UserOptionData::photoIconSizeAsistant,
                                 &UserOptionData::photoIconSizePhotoAlbum};
  // PhotoAll gives index 0 and the later places follow, so kSizes must keep the order of the enum.
  // A place before PhotoAll gives a negative index, and so 0.
  const int index = ToInt(place) - ToInt(IconPlace::PhotoAll);
  // Also 0 while there are no options.
  const Shared<UserOptionData> options = DataManager::DmUserInfo().optionData;
  return options && HasIndex(kSizes, index) ? (*options).*kSizes.at(index) : 0;
}

}  // namespace

// When a key occurs twice, the later triple wins for a flag, but the first one for a sort or icon
// setting. Gacha slots are taken in list order, without regard to their ids.
UserFlagData::UserFlagData(const std::vector<OneParamData>& params) {
  std::vector<int> gachaSlots;
  for (const auto& [id, category, value] : params) {
    if (category == NewFlgCategory::COMMON) {
      // For id 14 a value of 1 reads as false; for the other ids a value that is not 0 reads as
      // true.
      SetById(CommonFields(*this), id, id == kTreeHouseFirstId ? value == kTreeHouseFirstValue : value != 0);
    } else if (category == NewFlgCategory::RELEASEMODE) {
      SetById(ReleaseFields(*this), id, ReleaseMode::LockStatus(value));
    } else if (category == NewFlgCategory::CHARAGROWTUTORIAL) {
      // Stricter than the common flags: a 2 would not count as seen.
      SetById(GrowFields(*this), id, value == 1);
    } else if (category == NewFlgCategory::SORTTYPE && !FindSort(*this, RegisterType(id))) {
      // Passing true keeps the sign of the stored number: -3 stays -3, which Order() reports as
      // reversed and SortType() as type 3. False would flip it to 3 and lose the order.
      SortTypeDataList.emplace_back(RegisterType(id), SortType(value), true);
    } else if (category == NewFlgCategory::IconSizeIndex && !FindIconSize(*this, IconPlace(id))) {
      IconSizeDataList.push_back({IconPlace(id), value});
    } else if (category == NewFlgCategory::GACHANEWINFO) {
      gachaSlots.push_back(value);
    }
  }
  // Built after the loop, because ListLength must count all the slots, empty ones included.
  GachaNewInfoData = GachaNewInfo(gachaSlots);
}

UserFlagData::SortTypeData UserFlagData::GetSortTypeData(RegisterType registerType) const {
  const SortTypeData* stored = FindSort(*this, registerType);
  // A stored INVALID counts as no setting. The default is never reversed, and is LEVEL for a list
  // that the map does not name.
  if (stored && stored->SortType() != SortType::INVALID) return *stored;
  return {registerType, ValueOr(SortFilterDefine::DefaultSortTypeMap, registerType, SortType::LEVEL), true};
}

UserFlagData::IconSizeData UserFlagData::GetIconSizeData(IconPlace place) const {
  const IconSizeData* stored = FindIconSize(*this, place);
  if (stored && place != IconPlace::Invalid) return *stored;
  // A stored size comes first, then the option's, then the default map's; a 0 from the options
  // means that they give none.
  const int size = IconSizeInOptions(place);
  return {place, size != 0 ? size : ValueOr(SortFilterDefine::DefaultIconSizeIndexMap, place)};
}

void UserFlagData::SetSortTypeData(const SortTypeData& data) {
  // Replacing in place keeps one entry for each list screen; a second one would send two values
  // under the same key.
  if (SortTypeData* stored = FindSort(*this, data.RegisterType())) {
    *stored = data;
  } else {
    SortTypeDataList.push_back(data);
  }
}

void UserFlagData::SetIconSizeData(const IconSizeData& data) {
  if (IconSizeData* stored = FindIconSize(*this, data.IconPlace)) {
    *stored = data;
  } else {
    IconSizeDataList.push_back(data);
  }
}

std::vector<Protocol::NewFlg> UserFlagData::CreateServerRequestData(const std::vector<OneParamData>& beforeList) const {
  std::vector<Protocol::NewFlg> changed;
  const auto offer = [&](NewFlgCategory category, int id, int value) {
    // The whole triple is compared, so a key missing from beforeList counts as changed even when
    // its value is 0. Against an empty list every flag in the tables goes out.
    if (!Contains(beforeList, OneParamData{id, category, value})) changed.push_back({id, ToInt(category), value});
  };
  for (int id = 1; const bool* set : CommonFields(*this)) {
    // A set tree house flag must go out as 2 to be read back as true. A stored 1 was read as
    // false, so it differs and is sent as 0.
    offer(NewFlgCategory::COMMON, id, *set && id == kTreeHouseFirstId ? kTreeHouseFirstValue : int{*set});
    ++id;
  }
  for (int id = 1; const auto* status : ReleaseFields(*this)) offer(NewFlgCategory::RELEASEMODE, id++, ToInt(*status));
  // Signed() carries the order within the value: type 3 reversed is sent as -3.
  for (const auto& sort : SortTypeDataList) offer(NewFlgCategory::SORTTYPE, ToInt(sort.RegisterType()), sort.Signed());
  for (const auto& icon : IconSizeDataList) offer(NewFlgCategory::IconSizeIndex, ToInt(icon.IconPlace), icon.SizeIndex);
  // Slots are numbered afresh from 1, so the values 3, 5, 0 become ids 1, 2 and 3.
  for (int id = 1; const int gacha : GachaNewInfoData.CreateServerData())
    offer(NewFlgCategory::GACHANEWINFO, id++, gacha);
  for (int id = 1; const bool* seen : GrowFields(*this)) offer(NewFlgCategory::CHARAGROWTUTORIAL, id++, *seen);
  return changed;
}
