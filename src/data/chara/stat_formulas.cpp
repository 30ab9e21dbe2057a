/*
 * Computes stats in layers. A level curve gives the base; for a character, promotions, rank,
 * clothes, boosts, photos and accessory follow in that order. The overloads of CalcParamByChara
 * and the battle form all end in the one full formula and differ only in what they leave out,
 * while enemies and photos use the curve alone. Nothing is cached here, so each call works from
 * the master data and arguments of that moment.
 */
#include "data/chara/stat_formulas.h"

#include <algorithm>
#include <cstdint>

#include "data/accessory/owned_accessory.h"
#include "data/chara/chara_levels.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/mst/mst_photo.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/photo/photo_pack_data.h"
#include "engine/base/geometry.h"
#include "engine/base/numbers.h"

namespace PrjUtil {
namespace {

using PhotoList = std::vector<Shared<PhotoPackData>>;

constexpr int kCurveTopLevel = 99;
constexpr int kPercent = 100;
constexpr int kPerMille = 1000;

// value * rate / whole, one more on any remainder, also a negative one: a lowering rank or boost then takes a little
// less. ScaleRoundingUp, which counts only a remainder above 0, is the rule of the total and of the pockets.
int ScaleCountingRemainder(int value, int rate, int whole) {
  // With value 1010, a rate of 15 per mille gives 15 remainder 150, so 16; a rate of -15 gives -15
  // remainder -150, so -14.
  const std::int64_t product = std::int64_t{value} * rate;
  return static_cast<int>(product / whole + (product % whole != 0 ? 1 : 0));
}

// The damage ratios stay 0 here. The avoid ratio is multiplied by 10 to reach tenths of a percent,
// so 5 becomes 50.
ParamPreset CurveParam(const BattlerBase& base, int level) {
  return {.hp = CalcParamInternal(level, kCurveTopLevel, base.hpParamLv1, base.hpParamLv99, base.hpParamLvMiddle,
                                  base.hpLvMiddleNum),
          .atk = CalcParamInternal(level, kCurveTopLevel, base.atkParamLv1, base.atkParamLv99, base.atkParamLvMiddle,
                                   base.atkLvMiddleNum),
          .def = CalcParamInternal(level, kCurveTopLevel, base.defParamLv1, base.defParamLv99, base.defParamLvMiddle,
                                   base.defLvMiddleNum),
          .avoid = base.avoidRatio * (kPerMille / kPercent)};
}

// Stages below `completed` count in full, and the stage at that index counts only its filled
// slots. With completed = 2, stages 0 and 1 add every slot, stage 2 adds those flagged in
// `filled`, and later stages add nothing. A `filled` list shorter than the slots reads as
// unfilled.
void AddPromotions(ParamPreset& param, const std::vector<CharaPromotePreset>& stages, int completed,
                   const std::vector<bool>& filled) {
  for (int stage = 0; stage < Count(stages); ++stage) {
    const auto& slots = stages[stage].promoteOneList;
    for (int i = 0; i < Count(slots); ++i) {
      if (stage < completed || (HasIndex(filled, i) && filled[i])) param += slots[i].Gain();
    }
    if (stage >= completed) return;
  }
}

// The rank values are percentages of the whole stat, not additions: 1001 hp at 120 becomes 1202.
// Avoid and the damage ratios are not scaled.
void ApplyRank(ParamPreset& param, const MstCharaRankData& rank) {
  param.hp = ScaleCountingRemainder(param.hp, rank.hp, kPercent);
  param.atk = ScaleCountingRemainder(param.atk, rank.atk, kPercent);
  param.def = ScaleCountingRemainder(param.def, rank.def, kPercent);
}

void AddClothes(ParamPreset& param, const std::vector<int>& clothesIds) {
  for (const int id : clothesIds) {
    // An id without static data adds nothing.
    const auto clothes = DataManager::DmChara().GetCharaClothesStaticData(id);
    if (clothes) param += {.hp = clothes->HpBonus, .atk = clothes->AtkBonus, .def = clothes->DefBonus};
  }
}

// Unlike a rank, a boost is a share added on top: a ratio of 100 turns 1000 into 1100.
void ApplyBoost(ParamPreset& param, const BonusCharaData& boost) {
  param.hp += ScaleCountingRemainder(param.hp, boost.hpBonusRatio, kPerMille);
  param.atk += ScaleCountingRemainder(param.atk, boost.strBonusRatio, kPerMille);
  param.def += ScaleCountingRemainder(param.def, boost.defBonusRatio, kPerMille);
}

void AddPhotos(ParamPreset& param, const CharaStaticBase& chara, const std::vector<CharaDynamicData::PPParam>& pockets,
               const PhotoList& photos) {
  // Pocket and photo are paired by index, so an empty place in the photo list has to stay there as
  // a null entry; removing it would shift later photos into other pockets. The shorter list sets
  // the limit.
  for (int i = 0; i < std::min(Count(pockets), Count(photos)); ++i) {
    const auto& photo = photos[i];
    if (!pockets[i].Flag || !photo || photo->IsInvalid() || !photo->staticData) continue;
    // A bond photo counts only on its own character.
    const PhotoStaticBase& base = photo->staticData->baseData;
    // The pocket, not the photo alone, determines the gain, so the same photo may be worth
    // something else in another place.
    if (!base.kizunaPhotoFlg || base.id == chara.kizunaPhotoId) param += pockets[i].CalcPhotoParam(*photo);
  }
}

ParamPreset AccessoryGain(const AccessoryLevelParam& gain) {
  return {.hp = gain.Hp,
          .atk = gain.Atk,
          .def = gain.Def,
          .avoid = gain.Avoid,
          .actionDamageRatio = gain.Action,
          .tryDamageRatio = gain.Try,
          .beatDamageRatio = gain.Beat};
}

}  // namespace

// With lvMid 51, lvMax 99 and values 100, 500 and 1000, level 26 is halfway up the first stretch
// and gives 300, and level 75 is halfway up the second and gives 750. Level 51 itself belongs to
// the second stretch and gives exactly 500.
int CalcParamInternal(int lvNow, int lvMax, int prmMin, int prmMax, int prmMid, int lvMid) {
  const auto between = [lvNow](int fromLevel, int toLevel, int from, int to) {
    const float t =
        lvNow == toLevel ? 1 : static_cast<float>(lvNow - fromLevel) / static_cast<float>(toLevel - fromLevel);
    return TruncateToInt(Lerp(static_cast<float>(from), static_cast<float>(to), t));
  };
  return lvNow < lvMid ? between(1, lvMid, prmMin, prmMid) : between(lvMid, lvMax, prmMid, prmMax);
}

ParamPreset CalcParamByChara(int charaId, int level, int rank, int promoteNum, const std::vector<bool>& promoteFlag,
                             const std::vector<int>& haveClothesIdList, const Shared<OwnedAccessory>& accessory,
                             const std::vector<CharaDynamicData::PPParam>& photoPocketList,
                             const PhotoList& equipPhotoList, const std::vector<BonusCharaData>& bonusCharaList) {
  const auto chara = DataManager::DmChara().GetCharaStaticData(charaId);
  if (!chara) return {};
  // The order matters: the rank and the boosts scale only what comes before them.
  ParamPreset param = CurveParam(chara->baseData, level);
  AddPromotions(param, chara->promoteList, promoteNum, promoteFlag);
  // Without a row for the rank, the stats pass through unscaled.
  if (const auto row = CharaLevels::RankRow(chara->baseData, rank)) ApplyRank(param, *row);
  AddClothes(param, haveClothesIdList);
  // Every matching entry applies, each on the result of the one before: two boosts of 100 per
  // mille turn 1000 into 1210.
  for (const BonusCharaData& boost : bonusCharaList) {
    if (boost.charaId == charaId) ApplyBoost(param, boost);
  }
  // Photos and accessory come after the scaling, so their points count at face value.
  AddPhotos(param, chara->baseData, photoPocketList, equipPhotoList);
  if (accessory) param += AccessoryGain(accessory->Param);
  return param;
}

ParamPreset CalcParamByChara(const CharaDynamicData& cdd, int level, int rank) {
  return CalcParamByChara(cdd, level, rank, cdd.promoteNum, cdd.promoteFlag);
}

ParamPreset CalcParamByChara(const CharaDynamicData& cdd, int level, int rank, int promoteNum,
                             const std::vector<bool>& promoteFlagList) {
  // The empty photo list makes the pockets irrelevant, so this is the character alone, without
  // photos, boosts or accessory.
  return CalcParamByChara(cdd.id, level, rank, promoteNum, promoteFlagList, cdd.haveClothesIdList, nullptr,
                          cdd.PhotoPocket(), {}, {});
}

ParamPreset CalcParamByChara(const CharaDynamicData& cdd, const PhotoList& equipPhotoList,
                             const std::vector<BonusCharaData>& bonusCharaList) {
  return CalcParamByChara(cdd.id, cdd.level, cdd.rank, cdd.promoteNum, cdd.promoteFlag, cdd.haveClothesIdList, nullptr,
                          cdd.PhotoPocket(), equipPhotoList, bonusCharaList);
}

ParamPreset CalcBattleParamByChara(const CharaDynamicData& cdd, const PhotoList& equipPhotoList,
                                   const std::vector<BonusCharaData>& bonusCharaList) {
  return CalcParamByChara(cdd.id, cdd.level, cdd.rank, cdd.promoteNum, cdd.promoteFlag, cdd.haveClothesIdList,
                          cdd.accessory, cdd.PhotoPocket(), equipPhotoList, bonusCharaList);
}

ParamPreset CalcParamByCharaWithPelkaBoard(const CharaPackData& cpd) {
  // dynamicData must be set, whereas a missing staticData merely drops the board bonus. That bonus
  // is added last and is therefore not scaled by the rank.
  ParamPreset param = CalcParamByChara(*cpd.dynamicData);
  if (cpd.staticData)
    param += DataManager::DmPelkaBoard().BonusOf(cpd.staticData->baseData.attribute).innerpelkaStatus();
  return param;
}

ParamPreset CalcShowWindowParamByChara(const CharaStaticData& csd, const std::vector<BonusCharaData>& bonusCharaList) {
  // Starts from an initial record and raises only level and promotions; the rank stays as that
  // record has it.
  const auto data = CharaPackData::MakeInitial(csd.baseData.id)->dynamicData;
  data->level = data->limitLevel;
  data->promoteNum = csd.maxPromoteNum;
  return CalcParamByChara(*data, {}, bonusCharaList);
}

// Enemies share the character curve, with level 99 as its upper end, but get no rank or other
// additions.
ParamPreset CalcParamByEnemy(const EnemyStaticBase& esb, int charaLevel) { return CurveParam(esb, charaLevel); }

// The curve ends at the rarity's levelOverLimit03 instead of 99, so rarityData must be present.
// Only hp, atk and def are filled.
ParamPreset CalcParamByPhoto(const PhotoStaticData& psd, int photoLevel) {
  const PhotoStaticBase& base = psd.baseData;
  const int top = psd.rarityData->levelOverLimit03;
  return {.hp = CalcParamInternal(photoLevel, top, base.hpParamLv1, base.hpParamLvMax, base.hpParamLvMiddle,
                                  base.hpLvMiddleNum),
          .atk = CalcParamInternal(photoLevel, top, base.atkParamLv1, base.atkParamLvMax, base.atkParamLvMiddle,
                                   base.atkLvMiddleNum),
          .def = CalcParamInternal(photoLevel, top, base.defParamLv1, base.defParamLvMax, base.defParamLvMiddle,
                                   base.defLvMiddleNum)};
}

ParamPreset CalcParamByPhoto(const PhotoPackData& ppd) {
  return CalcParamByPhoto(*ppd.staticData, ppd.dynamicData.level);
}

}  // namespace PrjUtil
