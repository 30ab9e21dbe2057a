// AccessoryUtil: the tests, texts and parameter lists that every accessory screen and window shares. It keeps no
// state; the release item and the accessory tutorial's flag are read from the player's data.
#pragma once

#include <string>
#include <vector>

#include "data/accessory/owned_accessory.h"
#include "data/item/item_data.h"
#include "engine/base/color.h"

namespace AccessoryUtil {

// The first of the accessory release items; a release uses one.
constexpr int ReleaseAccessoryItemId = 17201;
constexpr std::string_view NoSelectedText = "無法選擇";
constexpr std::string_view UP_PARAM_COLOR_CODE = "#FF7C17FF";
constexpr Color UP_PARAM_COLOR = Color::FromBytes(255, 124, 23);
constexpr std::string_view NORMAL_PARAM_COLOR_CODE = "#533C06FF";
constexpr Color NORMAL_PARAM_COLOR = Color::FromBytes(83, 60, 6);

// How a parameter shows: Normal ones as integers, every other kind as a per-mille value.
enum class ParamType { None = 0, Normal = 1, Beat = 2, Action = 3, Try = 4, Avoid = 5 };

inline bool IsInvalid(const Shared<OwnedAccessory>& data) { return !data; }
inline Shared<OwnedAccessory> MakeDummy() { return nullptr; }
// Bound to a character.
inline bool IsDecidedOwner(const Shared<OwnedAccessory>& acce) { return acce && acce->CharaId != 0; }
// A wearable one, not a growth material.
inline bool CanEquipped(const Shared<OwnedAccessory>& acce) {
  return acce && acce->AccessoryData && acce->AccessoryData->LevelupNum == 0;
}
// Worn now by the character that it is bound to.
bool IsEquipped(const Shared<OwnedAccessory>& acce);
// Whether `acce` may be fed to `baseAcce`.
bool CanStrengthened(const Shared<OwnedAccessory>& baseAcce, const Shared<OwnedAccessory>& acce);

// "Lv.3/20" or "3/20"; empty without an accessory.
std::string MakeLevelString(const Shared<OwnedAccessory>& acce, bool isNeedLv);
// "Lv.20/20" for a kind whose limit is 20; empty without one.
std::string MakeLevelMaxString(const Shared<AccessoryData>& acceData);
// The limit or the level alone.
std::string GetLevelString(const Shared<OwnedAccessory>& acce, bool denominator);
// "平時", "戰鬥中" or "-".
std::string MakeDispTypeString(const Shared<OwnedAccessory>& acce);
std::string MakeDispTypeStringByAccessoryData(const Shared<AccessoryData>& acceData);
std::string GetColorString(bool normal);
Color GetColorValue(bool normal);
inline bool IsNeedPermillage(ParamType type) { return type != ParamType::Normal; }
// 125 gives "12.5%".
std::string GetPermillageText(int value);
// Normal values as integers, the others in per mille.
std::string ParamValueText(ParamType type, int value);

ItemData GetReleaseAccessoryItemData();
constexpr int GetNeedReleaseAccessoryItemNum() { return 1; }
bool CanReleasedAccessory();

// The rows that show an accessory's parameters: those above 0 at its kind's level limit, in a fixed order, so that a
// kind shows the same rows at every level, and a list of after-values pairs row by row with the current ones.
namespace ParamPackData {

constexpr std::string_view PARAM_NAME_HP = "體力";
constexpr std::string_view PARAM_NAME_ATK = "攻擊";
constexpr std::string_view PARAM_NAME_DEF = "防禦";
constexpr std::string_view PARAM_NAME_AVOID = "迴避";
constexpr std::string_view PARAM_NAME_BEAT = "Beat!!!";
constexpr std::string_view PARAM_NAME_ACTION = "Action!";
constexpr std::string_view PARAM_NAME_TRY = "Try!!";

struct BaseParam {
  std::string name;
  ParamType type = ParamType::None;
  int value = 0;
  bool operator==(const BaseParam&) const = default;
};

struct GrowthParam {
  int value = 0;
  Color color = Color::White();
  ParamType type = ParamType::None;
  bool operator==(const GrowthParam&) const = default;
};

struct AccessoryPackData {
  Shared<OwnedAccessory> accessory;
  // The values to compare with; without them a list of GrowthParam gets no rows.
  std::optional<AccessoryLevelParam> levelParam;
};

// Append the rows of one accessory; nothing without one.
void CreateDispList(std::vector<BaseParam>& list, const AccessoryPackData& dispAccessory);
void CreateDispList(std::vector<GrowthParam>& list, const AccessoryPackData& dispAccessory);
// The rows of a kind at its level limit.
std::vector<BaseParam> CreateDispListForLvMax(const Shared<AccessoryData>& acceData);

}  // namespace ParamPackData

}  // namespace AccessoryUtil
