// PhotoPackData: one copy of a photo, as the pair of its growth and its master side.
#pragma once

#include <cstdint>

#include "data/photo/photo_static_data.h"

namespace ORVFW::HttpRequest::Protocol {
struct Photo;
}

struct PhotoDynamicData {
  MEMBER_ENUM(PhotoOwnerType, Undefined, User, Helper);

  // What is left of an accumulated experience beyond the last level that it reaches.
  static std::int64_t ConvertExp(int photoId, std::int64_t exp);
  // Leaves OwnerType alone.
  void UpdateByServer(const ORVFW::HttpRequest::Protocol::Photo& photo);

  PhotoOwnerType OwnerType = PhotoOwnerType::Undefined;
  std::int64_t dataId = 0;  // The unique id of this copy.
  int level = 0;
  std::int64_t exp = 0;  // Within the current level.
  int levelRank = 0;
  bool lockFlag = false;
  bool imgRevertFlag = false;  // The player prefers the normal image to the changed one.
  DateTime insertTime;
  int photoId = 0;
};

// The player's packs are updated in place, so screens hold them as Shared and compare them by identity.
struct PhotoPackData {
  static constexpr std::int64_t INVALID_PHOTO_DATA_ID = 0;

  PhotoPackData() = default;
  // Looks the master side up in the photo manager.
  explicit PhotoPackData(const PhotoDynamicData& dynamicData);

  static Shared<PhotoPackData> MakeDummy(std::int64_t dataId, int itemId);
  // For display. The photo id must have a master side.
  static Shared<PhotoPackData> MakeMaximum(int itemId, bool isMaxLevelRank, bool isMaxLevel);
  static Shared<PhotoPackData> MakeInvalid() { return MakeShared<PhotoPackData>(); }

  std::int64_t dataId() const { return dynamicData.dataId; }
  bool IsInvalid() const { return dataId() == INVALID_PHOTO_DATA_ID; }
  bool IsMine() const { return dynamicData.OwnerType == PhotoDynamicData::PhotoOwnerType::User; }
  bool IsUseMaxAbility() const { return dynamicData.levelRank == PhotoStaticBase::MAX_LEVEL_RANK; }

  // The rest need the master side.
  bool IsEnableSwitchCharacteristic() const { return staticData->baseData.AbilityEffectChange && !IsUseMaxAbility(); }
  bool IsImageChange() const { return HasChangedImage() && !dynamicData.imgRevertFlag; }
  bool IsEnableImageChange() const { return HasChangedImage() && IsMine(); }
  int limitLevel() const { return calcLimitLevel(dynamicData.levelRank); }
  int calcLimitLevel(int levelRank) const { return staticData->getLimitLevel(levelRank); }
  Shared<CharaStaticAbility> GetCurrentAbility() const { return GetSwitchAbility(IsUseMaxAbility()); }
  Shared<CharaStaticAbility> GetSwitchAbility(bool max) const {
    return max ? staticData->abilityDataMax : staticData->abilityData;
  }

  PhotoDynamicData dynamicData;
  Shared<PhotoStaticData> staticData;

 private:
  bool HasChangedImage() const {
    return staticData->baseData.imageChangeFlg && dynamicData.levelRank >= PhotoStaticBase::MAX_LEVEL_RANK;
  }
};
