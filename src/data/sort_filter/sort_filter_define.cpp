/*
 * Builds the fixed tables for sorting and filtering: default keys and icon sizes, key names, the
 * keys each family of lists offers, and button labels. The two default maps are filled from the
 * enums, so a new list type or icon place gets an entry by itself, while names, offered keys and
 * labels are written out by hand.
 */
#include "data/sort_filter/sort_filter_define.h"

#include "data/chara/chara_def.h"

namespace SortFilterDefine {

using enum SortType;

const std::map<IconPlace, int> DefaultIconSizeIndexMap = [] {
  std::map<IconPlace, int> sizes;
  for (const IconPlace place : EnumValues<IconPlace>()) {
    if (place != IconPlace::Invalid) sizes[place] = 0;
  }
  return sizes;
}();

const std::map<RegisterType, SortType> DefaultSortTypeMap = [] {
  std::map<RegisterType, SortType> keys{
      {RegisterType::HELP_FOLLOW, LOGIN}, {RegisterType::HELP_FOLLOWER, LOGIN}, {RegisterType::PHOTO_ALBUM, RARITY}};
  // try_emplace leaves the three keys above alone: PHOTO_ALBUM stays at RARITY, while CHARA_ALL
  // has no entry yet and gets LEVEL.
  for (const RegisterType type : EnumValues<RegisterType>()) keys.try_emplace(type, LEVEL);
  return keys;
}();

const std::map<SortType, std::string> SortTypeDispNameMap{
    {LEVEL, "Ｌｖ排序"},
    {HP, "體力排序"},
    {ATK, "攻擊排序"},
    {DEF, "防禦排序"},
    {RARITY, "☆排序"},
    {NEW, "獲得日期排序"},
    {LOGIN, "登入排序"},
    {BREAKTHROUGH_LIMIT, "極限突破"},
    {NAME, "名字排序"},
    {PELKA_STATUS, "珮卡評價"},
    {KIZUNA, "友好值排序"},
    {PHOTO_POCKET, "相片口袋排序"},
    {WILD_RELEASE, "野性解放排序"},
    {AVOIDANCE, "迴避排序"},
    {PLASM_POINT, "氣力排序"},
    {BEAT_DAMAGE, "Beat!!!"},
    {ACTION_DAMAGE, "Action!"},
    {TRY_DAMAGE, "Try!!"},
};

// Each key offered here and in the four lists below has an entry in SortTypeDispNameMap; a key
// added without one would have no name to look up.
const std::vector<SortType> CharaSortTypeList{
    LEVEL, PELKA_STATUS, HP, ATK, DEF, RARITY, NEW, NAME, KIZUNA, PHOTO_POCKET, WILD_RELEASE, AVOIDANCE, PLASM_POINT};
const std::vector<SortType> PhotoSortTypeList{LEVEL, HP, ATK, DEF, RARITY, NEW, BREAKTHROUGH_LIMIT};
// LEVEL is not offered here, so DefaultSortTypeMap gives PHOTO_ALBUM a default of its own.
const std::vector<SortType> PhotoAlbumSortTypeList{RARITY, HP, ATK, DEF};
const std::vector<SortType> HelperSortTypeList{LOGIN, LEVEL, RARITY, NEW};
const std::vector<SortType> AccessorySortTypeList{LEVEL,         HP,         ATK,    DEF, AVOIDANCE, BEAT_DAMAGE,
                                                  ACTION_DAMAGE, TRY_DAMAGE, RARITY, NEW};

const std::vector<std::string> sellPhotoFilterPhotoNameList{
    "☆１", "☆２", "☆３", "☆４", "", "", "其他", BTN_DISABLE_STR_NAME, "ＬＶ１", "全部"};
const std::vector<std::string> photoFilterStarNameList{"☆１", "☆２", "☆３", "☆４"};
const std::vector<std::string> photoFilterPhototypeNameList{"", "", "強化素材", BTN_DISABLE_STR_NAME};
const std::vector<std::string> photoFilterSpecialNameList{"獲得量提升", "極限突破"};
const std::vector<std::string> photoFilterLevelNameList{"ＬＶ１", "全部"};
// Same order as PhotoAlbumRegistrationStatus after its Invalid, so label 0 belongs to
// Unregistered.
const std::vector<std::string> photoFilterAlbumNameList{"未登錄", "已登錄", "　　已登錄　　\n(極限突破最大值)",
                                                        "　　已登錄　　\n(強化最大)"};
// Two empty strings, not an empty list, so size() still gives 2.
const std::vector<std::string> friendsFilterFavoriteList(2);
const std::vector<std::string> friendsFilterTypeList(6);
const std::vector<std::string> friendsFilterFriendsList(2);
const std::vector<std::string> friendsFilterEventList(2);
const std::vector<std::string> friendsFilterMiracleList{"效果對象", "效果內容"};
const std::vector<std::string> friendsFilterMiracleTargetList{"敵方全體", "敵方單體", "自身", "我方", "隨機"};
const std::vector<std::string> friendsFilterMiracleEffectList{
    "攻擊", "給予傷害", "所受傷害", "MP", "回復體力", "攻擊命中率", "回避", "氣力值蓄力", "威嚇/隱匿"};

CharaDef::AbilityTraits TerrainAll() {
  CharaDef::AbilityTraits all{};
  // Starts from zero and ORs in each value: 1, 2 and 4 would give 7.
  for (const auto terrain : EnumValues<CharaDef::AbilityTraits>()) all |= terrain;
  return all;
}

}  // namespace SortFilterDefine
