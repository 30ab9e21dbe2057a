#include "ui/windows/photo/photo_window_rules.h"

#include "data/photo/photo_pack_data.h"

namespace PhotoWindowRules {

namespace {

constexpr int kRankBeforeChange = 3;

}  // namespace

Buttons ButtonsFor(const PhotoPackData& photo, const Context& context, DateTime now) {
  const PhotoDynamicData& own = photo.dynamicData;
  const PhotoStaticBase& base = photo.staticData->baseData;
  const bool user = photo.IsMine();
  return {
      .lock = user && !context.isPhotoAlbum,
      .qr = user && base.qrDispStartTime <= now,
      .imageChange = user && base.imageChangeFlg && own.levelRank > kRankBeforeChange,
      .arrows = context.isPhotoAlbum || (context.owned && !context.isOpenPrev && context.listCount > 1),
      .grow = context.owned && base.type != PhotoDef::Type::OTHER &&
              (own.level < photo.limitLevel() || own.levelRank < PhotoStaticBase::MAX_LEVEL_RANK),
      .characteristic = photo.IsEnableSwitchCharacteristic(),
  };
}

CharacteristicTexts CharacteristicTextsFor(int count) {
  if (ShowsChangedCharacteristic(count)) return {"回復變化前", "特性<color=#FF6E00> (變化後)</color>"};
  return {"變化後狀態", "特性"};
}

float GaugeFill(int level, int limitLevel, std::int64_t exp, std::int64_t nextLevelExp, bool dispMax) {
  if (dispMax || level >= limitLevel || nextLevelExp <= 0) return 1;
  return static_cast<float>(static_cast<double>(exp) / static_cast<double>(nextLevelExp));
}

Shared<PhotoPackData> AlbumPreview(const PhotoPackData& photo) {
  auto preview = MakeShared<PhotoPackData>(PhotoDynamicData{.OwnerType = PhotoDynamicData::PhotoOwnerType::User,
                                                            .dataId = -1,
                                                            .levelRank = 0,
                                                            .photoId = photo.dynamicData.photoId});
  preview->dynamicData.level = preview->limitLevel();
  return preview;
}

}  // namespace PhotoWindowRules
