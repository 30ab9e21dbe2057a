// SortFilterDefine: the vocabulary of every list that can be sorted and filtered.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/enums.h"

namespace CharaDef {
enum class AbilityTraits : int;
}

namespace SortFilterDefine {

// One for each list screen. The value is the id under which the server keeps the screen's sort setting.
NAMED_ENUM(RegisterType, INVALID, CHARA_ALL, CHARA_DECK, PHOTO_DECK, PHOTO_GROW_TOP, PHOTO_GROW_MAIN, PHOTO_SELL_MAIN,
           PHOTO_ALL, CHARA_FAVORITE, CHARA_HELPER_LOAN, PHOTO_HELPER_LOAN, CHARA_GROW_TOP, CHARA_QUEST_TOP,
           HELP_FOLLOW, HELP_FOLLOWER, HOME_CLOSET, CHARA_EVENT_GROW, STORY_VIEW, CHARA_DECK_PVP, PHOTO_DECK_PVP,
           PICNIC_CHANGE, CHARA_DECK_TRAINING, PHOTO_DECK_TRAINING, PHOTO_ALBUM, TREEHOUSE_CHANGE, CHARA_COMMUNICATION,
           ACCESSORY_ALL, ACCESSORY_GROW_BASE, ACCESSORY_GROW_MATERIAL, ACCESSORY_SELL, ACCESSORY_EQUIP);
NAMED_ENUM(SortType, INVALID, LEVEL, HP, ATK, DEF, RARITY, NEW, LOGIN, BREAKTHROUGH_LIMIT, USER_RANK, NAME,
           PELKA_STATUS, KIZUNA, PHOTO_POCKET, WILD_RELEASE, AVOIDANCE, PLASM_POINT, BEAT_DAMAGE, ACTION_DAMAGE,
           TRY_DAMAGE);
NAMED_ENUM(SortFilterType, INVALID, CHARA_SORT, CHARA_FILTER, PHOTO_SORT, PHOTO_FILTER, FOLLOW_SORT);
NAMED_ENUM(CharacteristicFilterCategory, Invalid, Conditions, Target, Effect, Abnormal);
NAMED_ENUM(FriendsMiracleFileterCategory, Target, Effect);
NAMED_ENUM(FriendsCharacteristicFilterCategory, Invalid, Conditions, Target, Effect, Resist);
NAMED_ENUM(PhotoFilterType, SortFilter, SellPhoto, PhotoAlbum, PhotoGrow);
NAMED_ENUM(AndOrState, Invalid, And, Or);
NAMED_ENUM(FilterElementType, Invalid, Condition, Terrain, Night, Target, Buff, Abnormal, Guts);
NAMED_ENUM(PhotoLevelType, One, All);
NAMED_ENUM(PhotoAlbumRegistrationStatus, Invalid, Unregistered, Registered, BreakthroughLimitMax, GrowthMax);
// The key of a stored icon size.
NAMED_ENUM(IconPlace, Invalid, PhotoAll, PhotoGrow, PhotoGrowMaterial, PhotoSell, PhotoPartyEdit, PhotoAsistant,
           PhotoAlbum, AccessoryAll, AccessoryGrow, AccessoryGrowMaterial, AccessorySell, AccessoryCharaEdit);

extern const std::map<IconPlace, int> DefaultIconSizeIndexMap;
extern const std::map<RegisterType, SortType> DefaultSortTypeMap;
// INVALID and USER_RANK have no name.
extern const std::map<SortType, std::string> SortTypeDispNameMap;

// The keys that each family of lists offers.
extern const std::vector<SortType> CharaSortTypeList;
extern const std::vector<SortType> PhotoSortTypeList;
extern const std::vector<SortType> PhotoAlbumSortTypeList;
extern const std::vector<SortType> HelperSortTypeList;
extern const std::vector<SortType> AccessorySortTypeList;

// A filter button with this label is hidden and takes no part in the filter.
inline constexpr const char* BTN_DISABLE_STR_NAME = "不顯示";

// The labels of the filter windows, in button order. An empty one leaves the button's picture in view.
extern const std::vector<std::string> sellPhotoFilterPhotoNameList;
extern const std::vector<std::string> photoFilterStarNameList;
extern const std::vector<std::string> photoFilterPhototypeNameList;
extern const std::vector<std::string> photoFilterSpecialNameList;
extern const std::vector<std::string> photoFilterLevelNameList;
extern const std::vector<std::string> photoFilterAlbumNameList;
extern const std::vector<std::string> friendsFilterFavoriteList;
extern const std::vector<std::string> friendsFilterTypeList;
extern const std::vector<std::string> friendsFilterFriendsList;
extern const std::vector<std::string> friendsFilterEventList;
extern const std::vector<std::string> friendsFilterMiracleList;
extern const std::vector<std::string> friendsFilterMiracleTargetList;
extern const std::vector<std::string> friendsFilterMiracleEffectList;

// Every terrain bit.
CharaDef::AbilityTraits TerrainAll();

}  // namespace SortFilterDefine
