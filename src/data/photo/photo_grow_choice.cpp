/*
 * Applies the growth rules to photo packs: it converts the packs to plain records, lets the rules
 * choose among them by index, and maps the indices back to packs. The rules decide what may be
 * chosen and in which order, while the growth preview supplied here tells them when to stop.
 */
#include "data/photo/photo_grow_choice.h"

#include <unordered_set>

#include "engine/base/collections.h"

namespace PhotoGrowChoice {

// The photo must have its static data, since the card's traits are read from there; level, rank
// and lock come from the player's copy.
PhotoGrowRules::GrowPhoto GrowPhotoOf(const PhotoPackData& photo, bool inUse) {
  const PhotoStaticBase& card = photo.staticData->baseData;
  return {.uniqueId = photo.dataId(),
          .cardId = card.id,
          .rarity = ToInt(card.rarity),
          .level = photo.dynamicData.level,
          .levelRank = photo.dynamicData.levelRank,
          .limitLevel = photo.limitLevel(),
          .isOther = card.isForbiddenGrowBase(),
          .isExpPhoto = card.expPhotoType == PhotoDef::ExpPhotoType::Experience,
          .isLimitOverPhoto = card.expPhotoType == PhotoDef::ExpPhotoType::LevelLimitOver,
          .forbiddenDiscard = card.forbiddenDiscardFlg,
          .forbidsLimitOverPhotos = card.isForbiddenUseLimitOverPhoto,
          .locked = photo.dynamicData.lockFlag,
          .inUse = inUse};
}

PhotoList AutoSelect(const Shared<PhotoPackData>& base, const PhotoList& shown,
                     const PhotoGrowRules::AutoSelectConditions& conditions, const std::vector<std::int64_t>& inUseIds,
                     const PhotoUtil::PhotoGrowTables& tables) {
  if (!base || !base->staticData) return {};
  const std::unordered_set<std::int64_t> inUse(inUseIds.begin(), inUseIds.end());
  // One record is made for every shown photo, in the same order and with none left out, because
  // the rules answer with positions in this list.
  const std::vector<PhotoGrowRules::GrowPhoto> photos = Select(
      shown, [&](const Shared<PhotoPackData>& photo) { return GrowPhotoOf(*photo, inUse.contains(photo->dataId())); });
  // The preview is computed anew for the whole selection, since a copy can raise the rank and with
  // it the level limit. At a limit of 40, a preview of 39 lets one more material in and a preview
  // of 40 ends the choice.
  const auto reachesLimit = [&](const std::vector<std::size_t>& selection) {
    const PhotoList chosen = Select(selection, [&](std::size_t i) { return shown[i]; });
    const PhotoLevelupResult preview = PhotoUtil::CalcPhotoGrow(*base, chosen, tables);
    return preview.level >= preview.limitLevel;
  };
  const std::vector<std::size_t> picked =
      PhotoGrowRules::AutoSelect(GrowPhotoOf(*base, inUse.contains(base->dataId())), photos, conditions, reachesLimit);
  return Select(picked, [&](std::size_t i) { return shown[i]; });
}

}  // namespace PhotoGrowChoice
