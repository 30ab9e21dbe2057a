// PrjUtil: the toolbox of every screen. Later rooms add the operations that need their types to this namespace.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/base/text.h"

class Node;

namespace PrjUtil {

inline constexpr int SCROLL_ITEM_COLUMN_MAX = 3;

inline const std::string WARNING_COLOR_CODE = "#FF0000FF";
inline const std::string DISABLE_COLOR_CODE = "#AAAAAAFF";
inline const std::string BLACK_ALPHA_COLOR_CODE = "#00000077";
inline const std::string ColorRedStartTag = "<color=" + WARNING_COLOR_CODE + ">";
inline const std::string ColorEndTag = "</color>";

inline const std::string PARTY_FORMATION = "隊伍";
inline const std::string PvP_FORMATION = "比力氣隊伍";
inline const std::string SPECIAL_PvP_FORMATION = "特別訓練隊伍";
inline const std::string TRAINING_FORMATION = "道場隊伍";
inline const std::string HELPER_FRIENDS = "協助者";
inline const std::string HELPER_FRIENDS_EDIT = HELPER_FRIENDS + "變更";

// The labels of the kinds of a character's actions.
namespace NameDef {
inline const std::string NAME_BY_ARTS = "奇蹟技";
inline const std::string NAME_BY_SPECIAL_ATTACK = "特技";
inline const std::string NAME_BY_WAIT_ACTION = "待機技能";
inline const std::string NAME_BY_ABILITY = "特性";
inline const std::string NAME_BY_SP_ABILITY = "奇蹟特性";
}  // namespace NameDef

// Server times: milliseconds since 1970 in UTC, against ticks of the game's UTC+8 wall clock.

inline constexpr DateTime CONVERT_BASE_TIME = DateTime::UnixEpoch().AddHours(8);

constexpr std::int64_t ConvertTimeToTicks(std::int64_t time) {
  return CONVERT_BASE_TIME.ticks + time * kTicksPerMillisecond;
}
constexpr std::int64_t ConvertTicksToTime(std::int64_t ticks) {
  return (ticks - CONVERT_BASE_TIME.ticks) / kTicksPerMillisecond;
}
constexpr DateTime ConvertTimeToDateTime(std::int64_t time) { return {ConvertTimeToTicks(time)}; }

// Texts.

// The hook through which every text for the player passes.
inline std::string MakeMessage(std::string_view message) { return std::string(message); }
// What the player typed, cut to its length and with angle brackets that cannot be markup.
std::string ModifiedName(std::string_view name);
std::string ModifiedPartyName(std::string_view name);
std::string ModifiedRoomName(std::string_view name);
// Blanks become ideographic spaces.
std::string ModifiedComment(std::string_view comment);
std::string Rarity2String(int rarity);
std::string SetRate(double rate);
// White for a text that is no colour.
Color GetColorByCode(std::string_view code);
// Throws for a character that is no hexadecimal digit.
std::string HexToStringBytes(std::string_view hexString);

template <NamedEnum E>
bool EnumTryParse(std::string_view value, bool ignoreCase, E& result) {
  for (const EnumTable::Member& member : TableOfEnum(E{}).Members()) {
    if (ignoreCase ? !EqualsIgnoringCase(member.name, Trim(value)) : member.name != Trim(value)) continue;
    result = static_cast<E>(member.value);
    return true;
  }
  result = E{};
  return false;
}

// Sorting.

// Below, at or above zero; a part in 【】 and the width of letters and digits do not count. This is not a strict weak
// order, so never hand it to a standard sort: InsertionSort and StableSort are safe.
int CompareByName(std::string_view itemNameA, std::string_view itemNameB);

// Stable, by a comparison that answers below, at or above zero.
template <class T, class Comparison = std::compare_three_way>
void InsertionSort(std::vector<T>& list, Comparison comparison = {}) {
  for (std::size_t k = 1; k < list.size(); ++k) {
    for (std::size_t hole = k; hole > 0 && comparison(list[hole - 1], list[hole]) > 0; --hole) {
      std::swap(list[hole - 1], list[hole]);
    }
  }
}

// Moves the goods of priority 0 behind all others, keeping the order within both groups.
template <class ShopData>
void IsPriorityZeroSort(ShopData& shopData) {
  auto& goods = shopData.oneDataList;
  std::remove_reference_t<decltype(goods)> ordered, priorityZero;
  for (auto& one : goods) (one->priority == 0 ? priorityZero : ordered).push_back(std::move(one));
  for (auto& one : priorityZero) ordered.push_back(std::move(one));
  goods = std::move(ordered);
}

// Memory: whoever lets go of something big reports its weight, and unused assets go when enough has gathered.

inline constexpr int UnloadUnused = 1000;
inline constexpr int Garbagecollection = 10000;

void ReleaseMemory(int weight);
int ReleaseCount();

// Waits for seconds of real time, counted from its first step.
Routine Wait(float second);
Node& CreateEmptyStretchPanel(Ref<Node> transform, std::string objName);
void ForceShutdown();

}  // namespace PrjUtil
