/*
 * Copies a master row and the authored parameters into one CharaStaticBase, and answers questions
 * about its open period and its variants. The constructor leaves charaType and SynonymIdSet at
 * their defaults, so OtherVariantIds knows only the original until the synonyms are filled in.
 */
#include "data/chara/chara_static_base.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_levels.h"
#include "data/mst/mst_chara.h"

// The model number comes separately because a row may borrow another character's model; it goes to
// assetId only, while id stays the row's own. The attribute is cast without a range check, so the
// row must hold a valid AttributeType number.
CharaStaticBase::CharaStaticBase(const CharaStaticAlphaBase& alphaBase, const MstCharaData& row, int modelId)
    : CharaStaticAlphaBase(alphaBase),
      id(row.id),
      rankLow(row.rankLow),
      rankHigh(row.rankHigh),
      name(row.name),
      eponymName(row.eponymName),
      nameEn(row.nameEn),
      NickName(row.nickname),
      OriginalId(row.originalId),
      greetingText(row.greetingText),
      attribute(static_cast<CharaDef::AttributeType>(row.attribute)),
      castName(row.castName),
      flavorText(row.flavorText),
      clothesPresetId(row.clothesPresetId),
      kizunaPhotoId(row.kizunaPhotoId),
      promotePresetId(row.promotePresetId),
      rankId(row.rankId),
      artsId(row.artsId),
      ppId(row.ppId),
      expTableId(row.expTableId),
      kizunaLevelId(row.kizunaLevelId),
      rankItemId(row.rankItemId),
      ppItemId(row.ppItemId),
      duplicateItemId(row.duplicateItemId),
      homeTypeFlying(row.homeTypeFlying),
      homeTypeTree(row.homeTypeTree),
      homeTypeActTime(row.homeTypeActTime),
      animalScientificName(row.animalScientificName),
      animalImageProvider(row.animalImageProvider),
      animalTabitat(row.animalTabitat),
      animalDistributionArea(row.animalDistributionArea),
      animalFlavorText(row.animalFlavorText),
      animalRedList(row.animalRedList),
      loginText(row.loginText),
      loginSubText(row.loginSubText),
      hometouchStandList{row.hometouchStand01, row.hometouchStand02, row.hometouchStand03, row.hometouchStand04},
      hometouchSleepList{row.hometouchSleep01, row.hometouchSleep02, row.hometouchSleep03},
      hometouchWalkList{row.hometouchWalk01, row.hometouchWalk02, row.hometouchWalk03, row.hometouchWalk04,
                        row.hometouchWalk05},
      kizunaupText(row.kizunaupText),
      picnicGettimeId(row.picnicGettimeId),
      startDatetime(PrjUtil::ConvertTimeToDateTime(row.startTime)),
      endDatetime(PrjUtil::ConvertTimeToDateTime(row.endTime)),
      spAbilityRelPp(row.spAbilityRelPp),
      assetId(modelId) {}

// The number is padded to four digits: 57 ends in animalpicture_0057.
std::string CharaStaticBase::animalImagePath() const {
  return fmt::format("Texture2D/AnimalPicture/animalpicture_{:04}", assetId);
}

// Both ends belong to the open period, so the result is still false exactly at startDatetime and
// at endDatetime.
bool CharaStaticBase::notOpenDispFlg() const {
  const DateTime now = TimeManager::Now();
  return now < startDatetime || endDatetime < now;
}

int CharaStaticBase::maxKizunaLevel() { return CharaLevels::HighestOrdinaryBondLevel(); }

// The character's own id is left out of both sources. With id 12, OriginalId 5 and synonyms 12 and
// 20, the result is 5 and 20.
OrderedSet<int> CharaStaticBase::OtherVariantIds() const {
  OrderedSet<int> ids;
  if (OriginalId > 0 && OriginalId != id) ids.insert(OriginalId);
  for (const int synonym : SynonymIdSet) {
    if (synonym != id) ids.insert(synonym);
  }
  return ids;
}
