// RegisterSaveData: the sort key, the order and the filters of one list screen, and how they turn its lists around.
//
// Only the key and the order outlive the process, as a user flag; the filters start empty with every login.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/chara/chara_effect_params.h"
#include "data/chara/chara_filter_data.h"
#include "data/game_status/user_flag_data.h"
#include "data/photo/photo_characteristic_data.h"
#include "data/sort_filter/sort_target.h"

class RegisterSaveData {
 public:
  using CharaList = SortTarget::CharaList;
  using PhotoList = SortTarget::PhotoList;
  using HelperList = SortTarget::HelperList;
  using FilterData = CharaFilterData;
  using FilterList = std::vector<Shared<FilterData>>;
  using PhotoFilterList = std::vector<Shared<PhotoCharacteristicData>>;
  using AbilityList = std::vector<CharaBuffParamAbility>;

  RegisterSaveData(const UserFlagData& userFlagData, SortFilterDefine::RegisterType regType);

  // False for the keys that a follow-list entry answers without its character.
  bool IsNeedCharaPackDataSortType() const;

  // Filters and sorts the one main list of the target in place. Follow lists go by the helper of `attribute`.
  void SolutionList(SortTarget& target, CharaDef::AttributeType attribute = CharaDef::AttributeType::ALL);

  // Characters.
  void SortTargetCharaList(CharaList& charaPackList, const CharaList& ignoreList, const CharaList& disableListAfter);
  // The bonus characters of the chosen events that are open now.
  std::vector<int> GetBonusCharaIdList() const;
  int SortIncludePelkaBoardBonusParamCharaList(const CharaPackData& a, const CharaPackData& b) const;
  int SortCharaList(const CharaPackData& a, const CharaPackData& b) const;

  // Photos.
  void FilteringSortTargetPhotoList(PhotoList& photoPackList, const PhotoList& ignoreList,
                                    const PhotoList& disableListAfter, const PhotoList& disableListbefore,
                                    const Shared<PhotoPackData>& basePhoto);
  void SortAlbumPhotoList(PhotoList& photoPackList, const SortTarget::AlbumStatusMap& registeredPhotoStatusMap) const;
  int SortPhotoList(const PhotoPackData& a, const PhotoPackData& b) const;
  void PhotoFilteringBuffStatus(PhotoList& photoPackList) const;
  void BuffFilteringCondition(PhotoList& photoPackList) const;
  void BuffFilteringTarget(PhotoList& photoPackList) const;
  void BuffFilteringEffectOr(PhotoList& photoPackList) const;
  void BuffFilteringEffectAnd(PhotoList& photoPackList) const;
  void BuffFilteringAbnormal(PhotoList& photoPackList, SortFilterDefine::AndOrState state) const;

  // Follow lists.
  void SortTargetHelperList(HelperList& helperPackList, const HelperList& ignoreList,
                            const HelperList& disableListAfter, CharaDef::AttributeType attribute);
  int SortHelperList(const HelperPackData& a, const HelperPackData& b, CharaDef::AttributeType attribute) const;

  // The miracle and characteristic filters of the character lists.
  void FriendsFileterMiracle(CharaList& list);
  void FriendsMiracleTarget(CharaList& list) const;
  void FriendsMiracleEffect(CharaList& list) const;
  void FriendsFitlerCharacteristic(CharaList& list);
  void FriendsCharacteristicCondition(CharaList& list);
  void FriendsCharacteristicTarget(CharaList& list);
  void FriendsCharacteristicEffect(CharaList& list);
  void FriendsCharacteristicResist(CharaList& list);
  bool isCharaHaveAttack(const CharaPackData& chara) const;
  // Every effect of the character's abilities, worked out once.
  const AbilityList& GetCharaAbilityList(const CharaPackData& chara);
  CharaList GetConditionRegistration(const Shared<FilterList>& conditionList);
  void registCondition(const Shared<FilterList>& conditionList, const CharaList& filterCharaPackdataList);

  // Photos.
  std::vector<ItemDef::Rarity> includePhotoRarityList;
  std::vector<PhotoDef::Type> includePhotoTypeList;
  std::vector<SortFilterDefine::PhotoAlbumRegistrationStatus> includePhotoAlbumRegistrationStatusList;
  bool includePhotoBonus = false;
  bool includePhotoLimit = false;
  PhotoFilterList BuffConditionsList;
  PhotoFilterList BuffTargetList;
  PhotoFilterList BuffEffectList;
  SortFilterDefine::AndOrState AndORStatusEffect = SortFilterDefine::AndOrState::Invalid;
  PhotoFilterList BuffAbnormalEnablelList;
  SortFilterDefine::AndOrState AndORStatusAbnormal = SortFilterDefine::AndOrState::Invalid;
  // The names of the chosen characteristics, by which the photo filter window lights its buttons again.
  std::vector<std::string> enableButtonNameList;

  // Characters.
  std::vector<int> includeCharaBonus;
  SortFilterDefine::SortType sortType{};
  std::vector<CharaDef::AttributeType> includeCharaAttribute;
  // With a nickname, without one.
  std::array<bool, 2> isFilterRorevida{};
  // Favourites, the others.
  std::array<bool, 2> isFilterFavoriteList{};
  FilterList miracleTargetList;
  FilterList miracleEffectList;
  SortFilterDefine::AndOrState miracleEffectAndOrStatus = SortFilterDefine::AndOrState::Or;
  // A new list for every choice, which the memo below knows by identity.
  Shared<FilterList> characteristicConditionList = MakeShared<FilterList>();
  FilterList characteristicTargetList;
  FilterList characteristicEffectList;
  SortFilterDefine::AndOrState characteristicEffectAndOrStatus = SortFilterDefine::AndOrState::Or;
  FilterList characteristicResistList;
  SortFilterDefine::AndOrState characteristicResistAndOrStatus = SortFilterDefine::AndOrState::Or;
  // The positions of the chosen buttons, to light them again.
  std::vector<int> miracleTargetButtonIdxList;
  std::vector<int> miracleEffectButtonIdxList;
  std::vector<int> characteristicConditionButtonIdxList;
  std::vector<int> characteristicTargetButtonIdxList;
  std::vector<int> characteristicEffectButtonIdxList;
  std::vector<int> characteristicResistButtonIdxList;

  struct ConditionMemo {
    Shared<FilterList> conditionList;
    CharaList charas;
  };
  std::vector<ConditionMemo> conditionRegistMemoData;
  // The asset location when the memo was last looked at; a new one empties it.
  std::string beforeAssetNum;
  std::map<int, AbilityList> charaAbilityMemoData;

  // True: the largest key first.
  bool SortOrder = true;
  SortFilterDefine::RegisterType RegisterType{};
  // How many open events the event filter may consider.
  int EventFilterButtonNum = 0;

 private:
  // The key comparison of the characters, with the board bonus of each.
  int CalcSortCharaList(const CharaPackData& a, const CharaPackData& b, bool withBoardBonus) const;
};
