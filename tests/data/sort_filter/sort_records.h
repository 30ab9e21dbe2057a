// Small hand-made characters, photos and follow entries for the sort and filter tests.
#pragma once

#include <gmock/gmock.h>

#include "data/chara/chara_pack_data.h"
#include "data/helper/helper_pack_data.h"
#include "data/photo/photo_characteristic_data.h"
#include "data/photo/photo_pack_data.h"
#include "data/sort_filter/register_save_data.h"
#include "tests/support/data/data_test.h"

// The defaults let a test name just the fields it is about. Designated initializers must follow
// the order of declaration, so moving a field here breaks the calls that name it.
struct CharaLook {
  int id = 0;
  int level = 1;
  std::string name;
  std::string nickName;
  CharaDef::AttributeType attribute = CharaDef::AttributeType::RED;
  int rank = 1;
  int rankHigh = 1;
  int kizunaLevel = 1;
  std::int64_t kizunaExp = 0;
  bool favorite = false;
};

inline Shared<CharaPackData> MakeChara(const CharaLook& look) {
  auto chara = MakeShared<CharaPackData>();
  // The id goes into the pack, the dynamic data and the static base, so code reading any of the
  // three finds the same character.
  chara->id = look.id;
  chara->dynamicData = MakeShared<CharaDynamicData>();
  chara->dynamicData->id = look.id;
  chara->dynamicData->level = look.level;
  chara->dynamicData->rank = look.rank;
  chara->dynamicData->kizunaLevel = look.kizunaLevel;
  chara->dynamicData->kizunaExp = look.kizunaExp;
  chara->dynamicData->favoriteFlag = look.favorite;
  chara->staticData = MakeShared<CharaStaticData>();
  CharaStaticBase& base = chara->staticData->baseData;
  base.id = look.id;
  base.name = look.name;
  base.NickName = look.nickName;
  base.attribute = look.attribute;
  // The current rank lives in the dynamic data, but its upper bound is part of the static base.
  base.rankHigh = look.rankHigh;
  return chara;
}

struct PhotoLook {
  std::int64_t dataId = 0;
  int photoId = 0;
  PhotoDef::Type type = PhotoDef::Type::PARAMETER;
  PhotoDef::ExpPhotoType expType = PhotoDef::ExpPhotoType::Invalid;
  ItemDef::Rarity rarity = ItemDef::Rarity::STAR1;
  int level = 1;
  int levelRank = 0;
  bool forbiddenDiscard = false;
};

inline Shared<PhotoPackData> MakePhoto(const PhotoLook& look) {
  auto photo = MakeShared<PhotoPackData>();
  photo->dynamicData.dataId = look.dataId;
  photo->dynamicData.photoId = look.photoId;
  photo->dynamicData.level = look.level;
  photo->dynamicData.levelRank = look.levelRank;
  // Every photo gets static data of its own, even when two share a photoId, so a test can give one
  // copy an ability without changing another.
  photo->staticData = MakeShared<PhotoStaticData>();
  PhotoStaticBase& base = photo->staticData->baseData;
  base.id = look.photoId;
  base.type = look.type;
  base.expPhotoType = look.expType;
  base.rarity = look.rarity;
  base.forbiddenDiscardFlg = look.forbiddenDiscard;
  return photo;
}

// A null entry shows up as -1, so lists with empty places can be compared. The two overloads below
// expect entries that are not null.
inline std::vector<int> IdsOf(const std::vector<Shared<CharaPackData>>& list) {
  return Select(list, [](const auto& chara) { return chara ? chara->id : -1; });
}
inline std::vector<std::int64_t> IdsOf(const std::vector<Shared<PhotoPackData>>& list) {
  return Select(list, [](const auto& photo) { return photo->dataId(); });
}
inline std::vector<int> IdsOf(const std::vector<Shared<HelperPackData>>& list) {
  return Select(list, [](const auto& helper) { return helper->friendId; });
}

// A saved state without stored settings, with the key and order given.
inline RegisterSaveData SavedState(SortFilterDefine::RegisterType type, SortFilterDefine::SortType key, bool order) {
  RegisterSaveData state(UserFlagData(), type);
  // Key and direction are assigned after construction, so they replace whatever the constructor
  // chose; the filters are left for the test to set.
  state.sortType = key;
  state.SortOrder = order;
  return state;
}
