// CharaStaticBase: a character's master row joined with its authored base parameters.
#pragma once

#include <string>
#include <vector>

#include "data/chara/chara_static_alpha_base.h"
#include "engine/base/collections.h"
#include "engine/base/date_time.h"

namespace ORVFW::Mst {
struct MstCharaData;
}

struct CharaStaticBase : CharaStaticAlphaBase {
  CharaStaticBase() = default;
  CharaStaticBase(const CharaStaticAlphaBase& alphaBase, const ORVFW::Mst::MstCharaData& row, int modelId);

  const std::string& charaName() const { return name; }
  const std::string& charaNameEng() const { return nameEn; }
  int levelTableId() const { return expTableId; }
  int kizunaTableId() const { return kizunaLevelId; }
  int gradeTableId() const { return rankId; }
  int photoFrameTableId() const { return ppId; }
  int atrsTableId() const { return artsId; }
  int AnimalRedListType() const { return animalRedList; }

  CharaDef::AttributeMask attributeMask() const { return CharaDef::AttributeType2Mask(attribute); }
  bool isFlyingTypeByHome() const { return homeTypeFlying == kHomeTypeApplies; }
  bool isTreeTypeByHome() const { return homeTypeTree == kHomeTypeApplies; }
  bool isNightTypeByHome() const { return homeTypeActTime == kHomeTypeApplies; }
  std::string animalImagePath() const;
  // The original, when this is a variant, and the synonyms.
  OrderedSet<int> OtherVariantIds() const;
  // Whether the character is outside its open period now.
  bool notOpenDispFlg() const;
  // The highest bond level without limit releases; the same for every character.
  static int maxKizunaLevel();

  static constexpr int kHomeTypeApplies = 2;

  int id = 0;
  CharaDef::Type charaType{};
  int rankLow = 0;
  int rankHigh = 0;
  std::string name;
  std::string eponymName;
  std::string nameEn;
  std::string NickName;
  int OriginalId = 0;            // The character that this one is a variant of, or 0.
  OrderedSet<int> SynonymIdSet;  // The variants of the same original, this one excepted.
  std::string greetingText;
  CharaDef::AttributeType attribute{};
  std::string castName;
  std::string flavorText;
  int clothesPresetId = 0;
  int kizunaPhotoId = 0;
  int promotePresetId = 0;
  int rankId = 0;
  int artsId = 0;
  int ppId = 0;
  int expTableId = 0;
  int kizunaLevelId = 0;
  int rankItemId = 0;
  int ppItemId = 0;
  int duplicateItemId = 0;
  int homeTypeFlying = 0;
  int homeTypeTree = 0;
  int homeTypeActTime = 0;
  std::string animalScientificName;
  std::string animalImageProvider;
  std::string animalTabitat;
  std::string animalDistributionArea;
  std::string animalFlavorText;
  int animalRedList = 0;
  std::string loginText;
  std::string loginSubText;
  // Empty entries keep their places.
  std::vector<std::string> hometouchStandList;
  std::vector<std::string> hometouchSleepList;
  std::vector<std::string> hometouchWalkList;
  std::string kizunaupText;
  int picnicGettimeId = 0;
  DateTime startDatetime;
  DateTime endDatetime;
  int spAbilityRelPp = 0;  // The photo pocket steps that open the special ability; 0 when there is none.
  int assetId = 0;         // The number of the model, icons, voice sheet and picture.
};
