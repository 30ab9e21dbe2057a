/*
 * Answers the growth screen's questions from its arguments alone, with no state kept between
 * calls. The maximum checks return a text only when growth is exhausted, so an empty optional
 * covers both room to grow and missing data.
 */
#include "chara/grow/chara_grow_rules.h"

#include "core/prj_util.h"
#include "data/chara/chara_dynamic_data.h"
#include "ui/text/amount_text.h"

namespace chara_grow {

// Integer division: 7 friends give 3 rows, 6 also give 3, and 0 gives 1.
int ListRows(int count) { return count / kListColumns + 1; }

std::optional<int> NeighbourPosition(int position, int count, bool right) {
  // Must come before the remainder below, since % by zero is undefined.
  if (count <= 0) return std::nullopt;
  const int step = right ? 1 : -1;
  // Wraps at both ends: among 5, right from 4 gives 0 and left from 0 gives 4. From -1, right
  // gives 0. The outer step is there because % keeps a negative sign in C++.
  return ((position + step + count) % count + count) % count;
}

std::optional<std::string> WildMaxInfo(const CharaPackData& chara) {
  if (!chara.dynamicData || !chara.staticData) return std::nullopt;
  if (chara.dynamicData->promoteNum != chara.staticData->maxPromoteNum) return std::nullopt;
  return "野性解放已為最高等級";
}

std::optional<std::string> RankMaxInfo(const CharaPackData& chara) {
  if (!chara.dynamicData || !chara.staticData) return std::nullopt;
  if (chara.dynamicData->rank != chara.staticData->baseData.rankHigh) return std::nullopt;
  return "★已為最高等級";
}

std::optional<std::string> MiracleMaxInfo(const CharaPackData& chara) {
  // The limit is the same for every friend, so staticData isn't needed here.
  if (!chara.dynamicData || chara.dynamicData->artsLevel != kMiracleMax) return std::nullopt;
  return "奇蹟已為最高等級";
}

std::string OwnedOfNeeded(int owned, int needed) {
  const std::string have = AmountText(owned);
  const std::string need = AmountText(needed);
  // Having exactly enough counts as enough: 40 of 40 stays uncoloured.
  if (owned >= needed) return have + "/" + need;
  return "<color=" + PrjUtil::WARNING_COLOR_CODE + ">" + have + "</color>/" + need;
}

std::string NeedGoldText(int gold) { return gold == 0 ? "-" : AmountText(gold); }

std::string FixedTabInfoText(TabType tab) {
  switch (tab) {
    case TabType::WildRelease:
      return "使用野性解放素材強化朋友數值";
    case TabType::RankUp:
      return "使用小型輝石提升朋友的★";
    case TabType::MiracleUp:
      return "使用奇蹟強化素材強化奇蹟";
    case TabType::PhotoPocket:
      return "使用輝石強化相片口袋";
    case TabType::Kizuna:
      return "使用友好值素材解放友好值上限";
    default:
      return "";
  }
}

}  // namespace chara_grow
