/*
 * Turns the server's records of a character into the state that the client works with, and derives
 * limits, photo pockets and icon names from it. A full record and a short one share TakeOutline,
 * which must run first because the later conversions need the id. Experience arrives as a running
 * total and is stored as progress within the level. Fixed values are not kept here but looked up
 * by id when needed, so some results depend on that lookup succeeding.
 */
#include "data/chara/chara_dynamic_data.h"

#include <algorithm>

#include "core/prj_util.h"
#include "data/accessory/owned_accessory.h"
#include "data/chara/chara_levels.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/numbers.h"
#include "net/protocol/helper.h"

using PrjUtil::ParamPreset;

namespace {

constexpr int kPercent = 100;
// Face icons below this number use the plain icon name without a suffix.
constexpr int kFirstAlternativeFaceIcon = 2;

// A rate of 150 percent is shown as 1.50.
std::string RateText(int percent) { return FormatNumber(static_cast<float>(percent) / kPercent, "0.00"); }

std::int64_t ExpWithinLevel(int charaId, CharaLevels::Track track, std::int64_t accumulated) {
  const auto chara = DataManager::DmChara().GetCharaStaticData(charaId);
  // Without static data there is no level table to subtract, so the total is returned unchanged.
  return chara ? CharaLevels::ExpWithinLevel(chara->baseData, track, accumulated) : accumulated;
}

// What the full and the short server record have in common.
template <class Record>
void TakeOutline(CharaDynamicData& data, const Record& chara) {
  data.id = chara.chara_id;
  data.level = chara.level;
  data.levelLimitId = chara.limit_over_num;
  data.rank = chara.rank;
  // The cap is worked out from the id, rank and limit id, so those three must be set before this
  // line.
  data.limitLevel = CharaPackData::CalcLimitLevel(data.id, data.rank, data.levelLimitId);
  data.promoteNum = chara.promote_num;
  data.selectFaceIconId = chara.select_faceicon_id;
}

}  // namespace

std::string CharaDynamicData::PPParam::HpRatio2String() const { return RateText(Hp); }
std::string CharaDynamicData::PPParam::AtkRatio2String() const { return RateText(Atk); }
std::string CharaDynamicData::PPParam::DefRatio2String() const { return RateText(Def); }

// Each stat is scaled by its own percentage and rounded up: 101 at 150 percent is 151.5 and gives
// 152.
ParamPreset CharaDynamicData::PPParam::CalcPhotoParam(const ParamPreset& photoParam) const {
  return {.hp = PrjUtil::ScaleRoundingUp(photoParam.hp, Hp, kPercent),
          .atk = PrjUtil::ScaleRoundingUp(photoParam.atk, Atk, kPercent),
          .def = PrjUtil::ScaleRoundingUp(photoParam.def, Def, kPercent)};
}

ParamPreset CharaDynamicData::PPParam::CalcPhotoParam(const PhotoPackData& photoPack) const {
  return CalcPhotoParam(PrjUtil::CalcParamByPhoto(photoPack));
}

// Only the change that the pocket makes: for the 101 raised to 152 it is 51. A percentage below
// 100 can make it negative.
ParamPreset CharaDynamicData::PPParam::DiffCalcPhotoParam(const ParamPreset& photoParam) const {
  const ParamPreset raised = CalcPhotoParam(photoParam);
  return {.hp = raised.hp - photoParam.hp, .atk = raised.atk - photoParam.atk, .def = raised.def - photoParam.def};
}

ParamPreset CharaDynamicData::PPParam::DiffCalcPhotoParam(const PhotoPackData& photoPack) const {
  return DiffCalcPhotoParam(PrjUtil::CalcParamByPhoto(photoPack));
}

std::int64_t CharaDynamicData::ConvertExp(int charaId, std::int64_t exp) {
  return ExpWithinLevel(charaId, CharaLevels::Track::kLevel, exp);
}

std::int64_t CharaDynamicData::ConvertKizunaExp(int charaId, std::int64_t kizunaExp) {
  return ExpWithinLevel(charaId, CharaLevels::Track::kBond, kizunaExp);
}

void CharaDynamicData::UpdateByServer(const Protocol::Chara& chara) {
  TakeOutline(*this, chara);
  exp = ConvertExp(id, chara.exp);
  kizunaLevel = chara.kizuna_level;
  kizunaExp = ConvertKizunaExp(id, chara.kizuna_exp);
  kizunaLimitOverNum = chara.kizuna_limit_over_num;
  promoteFlag = {chara.promote_flag00 != 0, chara.promote_flag01 != 0, chara.promote_flag02 != 0,
                 chara.promote_flag03 != 0, chara.promote_flag04 != 0, chara.promote_flag05 != 0};
  equipClothesId = chara.equip_clothes_id;
  artsLevel = chara.arts_level;
  if (!accessory && chara.accessory) accessory = MakeShared<OwnedAccessory>(*chara.accessory);
  // Zero means shown, the reverse of what the name of the server's field suggests.
  dispAccessoryEffect = chara.accessory_effect == 0;
  favoriteFlag = chara.favorite_flag == 1;
  SetPhotoFrameTotalStep(chara.photo_frame_step);
  haveClothesIdList = chara.clothes_list;
  clearScenarioNum = chara.scenario_status;
  insertTime = PrjUtil::ConvertTimeToDateTime(chara.insert_time);
}

// The short record only sets the outline, clears the promotion slots and resets the photo steps.
// Experience, bond, clothes and the other fields keep what they held before.
void CharaDynamicData::UpdateByServer(const Protocol::FollowsChara& chara) {
  TakeOutline(*this, chara);
  promoteFlag.assign(CharaPromotePreset::kSlotCount, false);
  SetPhotoFrameTotalStep(0);
}

const std::vector<CharaDynamicData::PPParam>& CharaDynamicData::PhotoPocket() const {
  // Pockets are created on first reading, with one step, if nothing has opened them yet. This is
  // why OpenPockets is const although it fills the list.
  if (innerPhotoPocketList_.empty()) OpenPockets(1);
  return innerPhotoPocketList_;
}

void CharaDynamicData::OpenPockets(int steps) const {
  innerPhotoFrameTotalStep_ = steps;
  innerPhotoPocketList_.resize(kPhotoPocketCount);
  for (int k = 0; k < kPhotoPocketCount; ++k) {
    // Steps are dealt out in turn, the first pockets taking the remainder. With four pockets, 6
    // steps would give 2, 2, 1 and 1. Assigning the whole element also resets rates left from an
    // earlier call.
    innerPhotoPocketList_[k] = {.Flag = steps > k,
                                .Step = steps / kPhotoPocketCount + (steps % kPhotoPocketCount > k ? 1 : 0)};
  }
  const auto chara = StaticData();
  // Without static data the pockets keep their flags and steps, but get no rates from the table.
  if (!chara) return;
  for (const auto& row : CharaLevels::PocketTable(chara->baseData).PpDataList) {
    // The loop stops at the first row out of reach, so the rows must be sorted by rising step.
    // Later rows overwrite earlier ones of the same pocket, which leaves the rates of the highest
    // step reached.
    if (row.Step() > steps) break;
    PPParam& pocket = innerPhotoPocketList_.at(row.DispIndex);
    pocket.Hp = row.HpRate;
    pocket.Atk = row.AtkRate;
    pocket.Def = row.DefRate;
  }
}

// Compares the owned rank items with the cost of all ranks above the current one. If those cost
// 100 and 150, the need is 250; owning exactly 250 is enough, unless justIsFalse asks for more
// than the need. The character's static data must exist.
bool CharaDynamicData::CheckCharaRankMaxConversion(bool justIsFalse) const {
  const int owned = DataManager::DmItem().GetUserItemData(StaticData()->baseData.rankItemId).num;
  int need = 0;
  for (const auto& row : DataManager::DmServerMst().mstCharaRankDataList) {
    if (row->rank > rank) need += row->useCostFragmentNum;
  }
  return justIsFalse ? owned > need : owned >= need;
}

// Passing 0 as the limit id leaves out the level-limit releases, so this is the cap from rank
// alone.
int CharaDynamicData::limitLevelRankMax() const { return CharaPackData::CalcLimitLevel(id, rank, 0); }

// The bond level caps the arts level until the general maximum takes over.
int CharaDynamicData::limitMiracleLevel() const { return std::min(CharaStaticData::MaxArtsLevelLimit, kizunaLevel); }

Shared<CharaStaticData> CharaDynamicData::StaticData() const { return DataManager::DmChara().GetCharaStaticData(id); }

std::string CharaDynamicData::IconName() const {
  return CharaStaticData::IconNameOfModel(DataManagerChara::CharaId2ModelId(id)) + IconSuffix();
}

std::string CharaDynamicData::MiniIconName() const {
  return CharaStaticData::MiniIconNameOfModel(DataManagerChara::CharaId2ModelId(id)) + IconSuffix();
}

std::string CharaDynamicData::IconSuffix() const {
  // Icon 1 adds nothing, while icon 3 adds _03.
  return selectFaceIconId < kFirstAlternativeFaceIcon ? "" : fmt::format("_{:02}", selectFaceIconId);
}
