// The master records of characters: their profiles, growth, clothes, motions and voices.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// The cost of a level is spread over eight numbered slots and a coin number. Slots are separate
// fields and not an array, so code that walks them has to name every pair.
struct MstCharaArtsData {
  // AreInOrder in mst_class.cpp compares kType with the record's place in the runs at compile
  // time. A new record therefore needs an enumerator and a place in a run that agree.
  static constexpr MstType kType = MstType::CHARA_ARTS_DATA;
  int artsId = 0;
  int artsLevel = 0;
  // An id goes with the number of the same suffix, so strengItemId03 belongs to strengItemNum03. A
  // slot that is never filled stays at id 0 and number 0.
  int strengItemId00 = 0;
  int strengItemNum00 = 0;
  int strengItemId01 = 0;
  int strengItemNum01 = 0;
  int strengItemId02 = 0;
  int strengItemNum02 = 0;
  int strengItemId03 = 0;
  int strengItemNum03 = 0;
  int strengItemId04 = 0;
  int strengItemNum04 = 0;
  int strengItemId05 = 0;
  int strengItemNum05 = 0;
  int strengItemId06 = 0;
  int strengItemNum06 = 0;
  int strengItemId07 = 0;
  int strengItemNum07 = 0;
  int useCostCoinNum = 0;
  RECORD(artsId, artsLevel, strengItemId00, strengItemNum00, strengItemId01, strengItemNum01, strengItemId02,
         strengItemNum02, strengItemId03, strengItemNum03, strengItemId04, strengItemNum04, strengItemId05,
         strengItemNum05, strengItemId06, strengItemNum06, strengItemId07, strengItemNum07, useCostCoinNum);
};

// Shares clothesPresetId with MstCharaData. Several clothes can carry the same preset, so a search
// by it has to expect more than one row, while id names the single piece.
struct MstCharaClothesData {
  static constexpr MstType kType = MstType::CHARA_CLOTHES_DATA;
  int id = 0;
  int clothesPresetId = 0;
  int rarity = 0;
  int sort = 0;
  std::string name;
  std::string flavorText;
  int imgId = 0;
  int getRank = 0;
  std::string bgTextureName;
  std::string iconName;
  // The bonuses are whole numbers named hp, atk and def, the same short forms that
  // MstCharaRankData uses. MstCharaPpData writes attack and defense in full.
  int hpBonus = 0;
  int atkBonus = 0;
  int defBonus = 0;
  int longskirt = 0;
  int replaceItemNum = 0;
  int playMotionType = 0;
  RECORD(id, clothesPresetId, rarity, sort, name, flavorText, imgId, getRank, bgTextureName, iconName, hpBonus,
         atkBonus, defBonus, longskirt, replaceItemNum, playMotionType);
};

// The central record of a character. Much of it is keys into other tables: artsId, ppId, rankId,
// promotePresetId and clothesPresetId appear under the same names in the records of those tables.
// The rest is text to show, switches for the home screen and file names.
struct MstCharaData {
  static constexpr MstType kType = MstType::CHARA_DATA;
  int id = 0;
  int originalId = 0;
  int rankLow = 0;
  int rankHigh = 0;
  int rarity = 0;
  std::string name;
  std::string nickname;
  std::string nameEn;
  std::string eponymName;
  int attribute = 0;
  std::string castName;
  std::string flavorText;
  std::string greetingText;
  // The way to a promotion has two steps. This preset id selects rows of
  // MstCharaPromotePresetData, and their promoteId00 to promoteId05 name rows of
  // MstCharaPromoteData.
  int promotePresetId = 0;
  int promoteItemId = 0;
  // The level tables call their key levelId, a name this record does not have, so a search for
  // that word will not find the fields here that choose a level table.
  int expTableId = 0;
  int ppId = 0;
  int ppItemId = 0;
  int spAbilityRelPp = 0;
  int kizunaPhotoId = 0;
  int artsId = 0;
  int rankId = 0;
  int rankItemId = 0;
  int charaScenarioId = 0;
  int clothesPresetId = 0;
  int duplicateItemId = 0;
  // Switches and flags in these records are plain int fields, so a new row starts with them at 0,
  // which tests as false.
  int homeTypeFlying = 0;
  int homeTypeTree = 0;
  int homeTypeActTime = 0;
  std::string animalScientificName;
  std::string animalImagePath;
  std::string animalImageProvider;
  // The spelling is part of the field's name, and RECORD below uses it too. Correcting one without
  // the other does not compile.
  std::string animalTabitat;
  std::string animalDistributionArea;
  int animalRedList = 0;
  std::string animalFlavorText;
  int kizunaLevelId = 0;
  // The touch texts differ in number by pose: five for walking, four for standing, three for
  // sleeping. Code that picks one at random needs the right upper bound for its pose.
  std::string hometouchWalk01;
  std::string hometouchWalk02;
  std::string hometouchWalk03;
  std::string hometouchWalk04;
  std::string hometouchWalk05;
  std::string hometouchStand01;
  std::string hometouchStand02;
  std::string hometouchStand03;
  std::string hometouchStand04;
  std::string hometouchSleep01;
  std::string hometouchSleep02;
  std::string hometouchSleep03;
  std::string loginText;
  std::string loginSubText;
  std::string kizunaupText;
  int notOpenDispFlg = 0;
  int picnicGettimeId = 0;
  // Both ends of the period start at 0 in a new row, so a row built in code has no usable period
  // until they are set.
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::string modelFileName;
  std::string paramFileName;
  RECORD(id, originalId, rankLow, rankHigh, rarity, name, nickname, nameEn, eponymName, attribute, castName, flavorText,
         greetingText, promotePresetId, promoteItemId, expTableId, ppId, ppItemId, spAbilityRelPp, kizunaPhotoId,
         artsId, rankId, rankItemId, charaScenarioId, clothesPresetId, duplicateItemId, homeTypeFlying, homeTypeTree,
         homeTypeActTime, animalScientificName, animalImagePath, animalImageProvider, animalTabitat,
         animalDistributionArea, animalRedList, animalFlavorText, kizunaLevelId, hometouchWalk01, hometouchWalk02,
         hometouchWalk03, hometouchWalk04, hometouchWalk05, hometouchStand01, hometouchStand02, hometouchStand03,
         hometouchStand04, hometouchSleep01, hometouchSleep02, hometouchSleep03, loginText, loginSubText, kizunaupText,
         notOpenDispFlg, picnicGettimeId, startTime, endTime, modelFileName, paramFileName);
};

// A row is found by levelId and level together, since level alone repeats from one level table to
// the next.
struct MstCharaLevelData {
  static constexpr MstType kType = MstType::CHARA_LEVEL_DATA;
  int levelId = 0;
  int level = 0;
  // Experience is 64 bits wide. Sums and differences should stay in that width, because an int
  // ends at 2,147,483,647.
  std::int64_t charaExp = 0;
  std::int64_t charaReleaseDatetime = 0;
  RECORD(levelId, level, charaExp, charaReleaseDatetime);
};

// What an item of experience gives and what using it costs in coins.
struct MstCharaLevelItemData {
  static constexpr MstType kType = MstType::CHARA_LEVEL_ITEM_DATA;
  int itemId = 0;
  int attribute = 0;
  std::int64_t exp = 0;
  // Stands beside the plain exp as a second amount tied to attribute, a field that MstCharaData
  // has as well. Which of the two applies depends on comparing those attributes.
  std::int64_t attributeExp = 0;
  int strengCoinNum = 0;
  RECORD(itemId, attribute, exp, attributeExp, strengCoinNum);
};

// One step of a ppId, with its own cost and three rates. Steps of the same ppId are separate rows,
// so a lookup needs ppStep as well.
struct MstCharaPpData {
  static constexpr MstType kType = MstType::CHARA_PP_DATA;
  int ppId = 0;
  int ppStep = 0;
  int useCostFragmentNum = 0;
  int hpRate = 0;
  int attackRate = 0;
  int defenseRate = 0;
  RECORD(ppId, ppStep, useCostFragmentNum, hpRate, attackRate, defenseRate);
};

// One promotion: what it adds, the items it uses and its cost. It does not name a character, so
// one row can serve several presets.
struct MstCharaPromoteData {
  static constexpr MstType kType = MstType::CHARA_PROMOTE_DATA;
  int promoteId = 0;
  std::string promoteReleaseResult;
  int promoteHp = 0;
  int promoteAtk = 0;
  int promoteDef = 0;
  int promoteAvoid = 0;
  int promoteBeatDamageRatio = 0;
  int promoteActionDamageRatio = 0;
  int promoteTryDamageRatio = 0;
  // Five slots of item and number, 00 to 04, three fewer than the eight of MstCharaArtsData. A
  // loop written for one record does not fit the other.
  int promoteUseItemId00 = 0;
  int promoteUseItemNum00 = 0;
  int promoteUseItemId01 = 0;
  int promoteUseItemNum01 = 0;
  int promoteUseItemId02 = 0;
  int promoteUseItemNum02 = 0;
  int promoteUseItemId03 = 0;
  int promoteUseItemNum03 = 0;
  int promoteUseItemId04 = 0;
  int promoteUseItemNum04 = 0;
  int promoteCostItemNum = 0;
  int promoteCostSubItemNum = 0;
  RECORD(promoteId, promoteReleaseResult, promoteHp, promoteAtk, promoteDef, promoteAvoid, promoteBeatDamageRatio,
         promoteActionDamageRatio, promoteTryDamageRatio, promoteUseItemId00, promoteUseItemNum00, promoteUseItemId01,
         promoteUseItemNum01, promoteUseItemId02, promoteUseItemNum02, promoteUseItemId03, promoteUseItemNum03,
         promoteUseItemId04, promoteUseItemNum04, promoteCostItemNum, promoteCostSubItemNum);
};

// Groups up to six promotions into a step. With promotePresetId 7 and promoteStep 2 as the key, a
// promoteId03 of 31 leads to the row of MstCharaPromoteData whose promoteId is 31.
struct MstCharaPromotePresetData {
  static constexpr MstType kType = MstType::CHARA_PROMOTE_PRESET_DATA;
  int promotePresetId = 0;
  int promoteStep = 0;
  int promoteId00 = 0;
  int promoteId01 = 0;
  int promoteId02 = 0;
  int promoteId03 = 0;
  int promoteId04 = 0;
  int promoteId05 = 0;
  // One time covers the whole step; the six promotions in it have none of their own.
  std::int64_t promoteStepDatetime = 0;
  RECORD(promotePresetId, promoteStep, promoteId00, promoteId01, promoteId02, promoteId03, promoteId04, promoteId05,
         promoteStepDatetime);
};

// Rows of one rankId differ by rank, so both are needed to find a row. The row joins the stats of
// a rank with its level limit and its price.
struct MstCharaRankData {
  static constexpr MstType kType = MstType::CHARA_RANK_DATA;
  int rankId = 0;
  int rank = 0;
  std::string rankName;
  int hp = 0;
  int atk = 0;
  int def = 0;
  int levelLimit = 0;
  // The price has two parts, fragments and coins, and a check that a rank can be paid for has to
  // look at both.
  int useCostFragmentNum = 0;
  int useCostCoinNum = 0;
  int pxExRate = 0;
  RECORD(rankId, rank, rankName, hp, atk, def, levelLimit, useCostFragmentNum, useCostCoinNum, pxExRate);
};

// The two characters have places, first and second, with a voice for either. A row with 3 and 8
// does not match a search for 8 and 3 unless the search also tries the swapped pair.
struct MstCharaVoiceComboData {
  static constexpr MstType kType = MstType::CHARA_VOICE_COMBO_DATA;
  int firstCharaId = 0;
  int secondCharaId = 0;
  // The same two characters can appear once per situation, so this belongs to the key.
  int situationType = 0;
  std::string firstVoiceId;
  std::string secondVoiceId;
  RECORD(firstCharaId, secondCharaId, situationType, firstVoiceId, secondVoiceId);
};

struct MstCharaPxRateData {
  static constexpr MstType kType = MstType::CHARA_PX_RATE_DATA;
  int pxId = 0;
  int changeItemId = 0;
  int exRate = 0;
  RECORD(pxId, changeItemId, exRate);
};

// Carries the category as a number and its name as text in every row, so the name is repeated in
// rows of the same category.
struct MstCharaFilterData {
  static constexpr MstType kType = MstType::CHARA_FILTER_DATA;
  int category = 0;
  std::string filterName;
  std::string categoryName;
  std::string labelTextMiracle;
  std::string labelTextCharacteristic;
  // There is a start and no end, so a filter that has begun stays valid as far as its row can
  // tell.
  std::int64_t startTime = 0;
  int priority = 0;
  RECORD(category, filterName, categoryName, labelTextMiracle, labelTextCharacteristic, startTime, priority);
};

// Shaped like MstCharaLevelData, but its experience and release fields have other names, so the
// two cannot stand in for each other in a template that reads those fields.
struct MstCharaKizunaLevelData {
  static constexpr MstType kType = MstType::CHARA_KIZUNA_LEVEL_DATA;
  int levelId = 0;
  int level = 0;
  std::int64_t kizunaExp = 0;
  std::int64_t levelReleaseDatetime = 0;
  RECORD(levelId, level, kizunaExp, levelReleaseDatetime);
};

// Keyed by level alone with no character in it, unlike MstCharaKizunaRewardData below, which names
// a charaId.
struct MstKizunaRewardData {
  static constexpr MstType kType = MstType::KIZUNA_REWARD_DATA;
  int level = 0;
  int artsMax = 0;
  int charaquest = 0;
  int itemId = 0;
  int itemNum = 0;
  RECORD(level, artsMax, charaquest, itemId, itemNum);
};

// An item that belongs to one character and plays a motion. It joins the usual item fields, such
// as rarity and stackMax, with the keys of the motion, the face and the voices.
struct MstCharaMotionItemData {
  static constexpr MstType kType = MstType::CHARA_MOTION_ITEM_DATA;
  int id = 0;
  int rarity = 0;
  std::string name;
  std::string flavorText;
  int stackMax = 0;
  std::string iconName;
  int charaId = 0;
  std::string dispTexName;
  int notHaveDisp = 0;
  int situationType = 0;
  std::string motionKey;
  std::string facePackId;
  // Five separate text fields that start at 01. An unfilled one is an empty string, which has to
  // be skipped before a voice is looked up.
  std::string voiceKey01;
  std::string voiceKey02;
  std::string voiceKey03;
  std::string voiceKey04;
  std::string voiceKey05;
  int priority = 0;
  int defaultFlag = 0;
  RECORD(id, rarity, name, flavorText, stackMax, iconName, charaId, dispTexName, notHaveDisp, situationType, motionKey,
         facePackId, voiceKey01, voiceKey02, voiceKey03, voiceKey04, voiceKey05, priority, defaultFlag);
};

// The price of one limit: a single item with its number, and gold beside it. It has no slots to
// walk, unlike the promotion record.
struct MstCharaLimitlevelData {
  static constexpr MstType kType = MstType::CHARA_LIMITLEVEL_DATA;
  int limitId = 0;
  int needItemId = 0;
  int needItemNum = 0;
  int needGoldNum = 0;
  RECORD(limitId, needItemId, needItemNum, needGoldNum);
};

// The reward of one character at one level. Both charaId and kizunaLevel are needed to find it.
struct MstCharaKizunaRewardData {
  static constexpr MstType kType = MstType::CHARA_KIZUNA_REWARD_DATA;
  int charaId = 0;
  int kizunaLevel = 0;
  int rewardItemId = 0;
  int rewardItemNum = 0;
  RECORD(charaId, kizunaLevel, rewardItemId, rewardItemNum);
};

// One pair for each member of a group, so a group is gathered from all rows with the same charaId.
// A row with 4 and 9 does not by itself say that 9 also lists 4.
struct MstCharaGroupData {
  static constexpr MstType kType = MstType::CHARA_GROUP_DATA;
  int charaId = 0;
  int groupcharaId = 0;
  RECORD(charaId, groupcharaId);
};

// Just an id and a name, with none of the growth or file fields that MstCharaData has.
struct MstNpcData {
  static constexpr MstType kType = MstType::NPC_DATA;
  int id = 0;
  std::string name;
  RECORD(id, name);
};

}  // namespace ORVFW::Mst
