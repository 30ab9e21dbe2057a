/*
 * Answers the accessory screens' questions about wearing, feeding and releasing, and makes their
 * texts and parameter rows. The three row builders go through ForListedParameters, which chooses
 * and orders the rows; each builder only decides which value to put in them. Ownership and item
 * counts are fetched from DataManager on each call, so the answers follow the player's current
 * data. Most functions accept an empty handle and answer with false, an empty text, a dash or no
 * rows.
 */
#include "data/accessory/accessory_util.h"

#include <fmt/format.h>

#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"

namespace AccessoryUtil {
namespace {

// Ties a row's label and display type to the field that holds its value, so the row builders need
// no code per parameter.
struct Parameter {
  std::string_view name;
  ParamType type;
  int AccessoryLevelParam::* value;
};

// The order in which every list shows them.
constexpr Parameter kParameters[] = {
    {ParamPackData::PARAM_NAME_HP, ParamType::Normal, &AccessoryLevelParam::Hp},
    {ParamPackData::PARAM_NAME_ATK, ParamType::Normal, &AccessoryLevelParam::Atk},
    {ParamPackData::PARAM_NAME_DEF, ParamType::Normal, &AccessoryLevelParam::Def},
    {ParamPackData::PARAM_NAME_AVOID, ParamType::Avoid, &AccessoryLevelParam::Avoid},
    {ParamPackData::PARAM_NAME_BEAT, ParamType::Beat, &AccessoryLevelParam::Beat},
    {ParamPackData::PARAM_NAME_ACTION, ParamType::Action, &AccessoryLevelParam::Action},
    {ParamPackData::PARAM_NAME_TRY, ParamType::Try, &AccessoryLevelParam::Try},
};

// The parameters that a kind lists: those above 0 at its level limit.
template <class Visit>
void ForListedParameters(const AccessoryData& data, Visit visit) {
  // Rows are chosen by the values at the level limit, not the current ones, so a parameter that is
  // still 0 now but grows later already has its row.
  const AccessoryLevelParam atLimit = data.GrowSimulate(data.Rarity.LevelLimit);
  for (const Parameter& parameter : kParameters) {
    if (atLimit.*parameter.value > 0) visit(parameter, atLimit);
  }
}

}  // namespace

// Being bound isn't enough: the character may wear another accessory or none. The unique ids are
// compared, so a second copy of the same kind doesn't count as worn.
bool IsEquipped(const Shared<OwnedAccessory>& acce) {
  if (!IsDecidedOwner(acce)) return false;
  const auto owner = DataManager::DmChara().GetUserCharaData(acce->CharaId);
  const auto worn = owner ? owner->dynamicData->accessory : nullptr;
  return worn && worn->UniqId == acce->UniqId;
}

// A base of rarity 3 takes growth materials of rarity 3 and up, and any copy of its own kind
// whatever its rarity.
bool CanStrengthened(const Shared<OwnedAccessory>& baseAcce, const Shared<OwnedAccessory>& acce) {
  if (!baseAcce || !acce) return false;
  return AccessoryRules::CanFeed(baseAcce->Facts(), acce->Facts());
}

std::string MakeLevelString(const Shared<OwnedAccessory>& acce, bool isNeedLv) {
  if (!acce || !acce->AccessoryData) return {};
  return fmt::format("{}{}/{}", isNeedLv ? "Lv." : "", acce->Level, acce->AccessoryData->Rarity.LevelLimit);
}

// The one argument fills both places, as current level and as limit.
std::string MakeLevelMaxString(const Shared<AccessoryData>& acceData) {
  if (!acceData) return {};
  return fmt::format("Lv.{0}/{0}", acceData->Rarity.LevelLimit);
}

std::string GetLevelString(const Shared<OwnedAccessory>& acce, bool denominator) {
  if (!acce || !acce->AccessoryData) return {};
  return std::to_string(denominator ? acce->AccessoryData->Rarity.LevelLimit : acce->Level);
}

std::string MakeDispTypeString(const Shared<OwnedAccessory>& acce) {
  return acce ? MakeDispTypeStringByAccessoryData(acce->AccessoryData) : "-";
}

std::string MakeDispTypeStringByAccessoryData(const Shared<AccessoryData>& acceData) {
  if (!acceData) return "-";
  switch (acceData->DispType) {
    case AccessoryDispType::Always:
      return "平時";
    case AccessoryDispType::Battle:
      return "戰鬥中";
    default:
      // None and any value without a case of its own show as a dash.
      return "-";
  }
}

// True picks the normal colour and false the one for a raised value. GetColorValue uses the same
// meaning, so the text code and the Color stay in step.
std::string GetColorString(bool normal) { return std::string(normal ? NORMAL_PARAM_COLOR_CODE : UP_PARAM_COLOR_CODE); }

Color GetColorValue(bool normal) { return normal ? NORMAL_PARAM_COLOR : UP_PARAM_COLOR; }

// The value is in tenths of a percent: 125 splits into 12 and 5, and 5 gives "0.5%". It expects 0
// or more, since a negative remainder would bring its own sign into the text.
std::string GetPermillageText(int value) { return fmt::format("{}.{}%", value / 10, value % 10); }

std::string ParamValueText(ParamType type, int value) {
  return IsNeedPermillage(type) ? GetPermillageText(value) : std::to_string(value);
}

ItemData GetReleaseAccessoryItemData() { return DataManager::DmItem().GetUserItemData(ReleaseAccessoryItemId); }

bool CanReleasedAccessory() { return GetReleaseAccessoryItemData().num >= GetNeedReleaseAccessoryItemNum(); }

// Rows are added to what the list already holds, so a caller that reuses a list must clear it
// first. The values are those of the accessory's current Param.
void ParamPackData::CreateDispList(std::vector<BaseParam>& list, const AccessoryPackData& dispAccessory) {
  const auto& acce = dispAccessory.accessory;
  if (!acce || !acce->AccessoryData) return;
  ForListedParameters(*acce->AccessoryData, [&](const Parameter& parameter, const AccessoryLevelParam&) {
    list.push_back({std::string(parameter.name), parameter.type, acce->Param.*parameter.value});
  });
}

void ParamPackData::CreateDispList(std::vector<GrowthParam>& list, const AccessoryPackData& dispAccessory) {
  const auto& acce = dispAccessory.accessory;
  // The after-values are dereferenced below, so their absence has to end the function here.
  if (!acce || !acce->AccessoryData || !dispAccessory.levelParam) return;
  const AccessoryLevelParam& after = *dispAccessory.levelParam;
  ForListedParameters(*acce->AccessoryData, [&](const Parameter& parameter, const AccessoryLevelParam&) {
    // Only a real rise gets the raised colour: 120 growing to 135 does, while 120 staying at 120
    // keeps the normal one.
    const bool stays = acce->Param.*parameter.value >= after.*parameter.value;
    list.push_back({after.*parameter.value, GetColorValue(stays), parameter.type});
  });
}

// This needs only the kind, not an owned accessory, because the values come from the same growth
// result that chose the rows. Every value listed is therefore above 0.
std::vector<ParamPackData::BaseParam> ParamPackData::CreateDispListForLvMax(const Shared<AccessoryData>& acceData) {
  std::vector<BaseParam> list;
  if (!acceData) return list;
  ForListedParameters(*acceData, [&](const Parameter& parameter, const AccessoryLevelParam& atLimit) {
    list.push_back({std::string(parameter.name), parameter.type, atLimit.*parameter.value});
  });
  return list;
}

}  // namespace AccessoryUtil
