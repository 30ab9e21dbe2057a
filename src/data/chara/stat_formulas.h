// The formulas that turn master data and progress into the stats of characters, enemies and photos.
#pragma once

#include <vector>

#include "data/chara/bonus_chara_data.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/param_preset.h"

class CharaPackData;
struct PhotoStaticData;
struct EnemyStaticBase;

namespace PrjUtil {

// The level curve: straight from level 1 to lvMid and on to lvMax, in single precision, truncated.
int CalcParamInternal(int lvNow, int lvMax, int prmMin, int prmMax, int prmMid, int lvMid);

// The full formula; all zeros for an unknown character. Photo i sits in pocket i, and may be empty.
ParamPreset CalcParamByChara(int charaId, int level, int rank, int promoteNum, const std::vector<bool>& promoteFlag,
                             const std::vector<int>& haveClothesIdList, const Shared<OwnedAccessory>& accessory,
                             const std::vector<CharaDynamicData::PPParam>& photoPocketList,
                             const std::vector<Shared<PhotoPackData>>& equipPhotoList,
                             const std::vector<BonusCharaData>& bonusCharaList);

// What the character would have after some growth.
ParamPreset CalcParamByChara(const CharaDynamicData& cdd, int level, int rank);
ParamPreset CalcParamByChara(const CharaDynamicData& cdd, int level, int rank, int promoteNum,
                             const std::vector<bool>& promoteFlagList);
// The character as it is. Only the battle form counts the accessory.
ParamPreset CalcParamByChara(const CharaDynamicData& cdd, const std::vector<Shared<PhotoPackData>>& equipPhotoList = {},
                             const std::vector<BonusCharaData>& bonusCharaList = {});
ParamPreset CalcBattleParamByChara(const CharaDynamicData& cdd,
                                   const std::vector<Shared<PhotoPackData>>& equipPhotoList = {},
                                   const std::vector<BonusCharaData>& bonusCharaList = {});
ParamPreset CalcParamByCharaWithPelkaBoard(const CharaPackData& cpd);
// For a character that the player lacks: its lowest rank, at the level cap and fully promoted.
ParamPreset CalcShowWindowParamByChara(const CharaStaticData& csd,
                                       const std::vector<BonusCharaData>& bonusCharaList = {});

ParamPreset CalcParamByEnemy(const EnemyStaticBase& esb, int charaLevel);
ParamPreset CalcParamByPhoto(const PhotoStaticData& psd, int photoLevel);
ParamPreset CalcParamByPhoto(const PhotoPackData& ppd);

}  // namespace PrjUtil
