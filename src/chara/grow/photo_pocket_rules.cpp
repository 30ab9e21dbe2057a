/*
 * Works out the pocket tab's figures and texts from values passed in, without reading or changing
 * game data. Pockets are numbered from 0 in the code and from 1 in the texts. RefParam gathers all
 * an exchange shows, and ExchangeReport words its result.
 */
#include "chara/grow/photo_pocket_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "ui/text/amount_text.h"

namespace chara_grow {

// Steps go round the pockets in turn: with four pockets, totals 0 to 3 raise pockets 0 to 3, and
// total 4 comes back to 0.
int RaisedPocket(int totalStep) { return totalStep % kPocketCount; }

int PreviewStep(int totalStep, bool next, int stepMax) { return std::min(totalStep + (next ? 1 : 0), stepMax); }

// The input counts pockets from 1, so 3 gives index 2. Zero or a number past the last pocket gives
// -1, which matches no index.
int MiracleMarkPocket(int spAbilityRelPp) {
  return spAbilityRelPp >= 1 && spAbilityRelPp <= kPocketCount ? spAbilityRelPp - 1 : -1;
}

std::string GemCountText(int owned, int cost) {
  if (owned < cost)
    return fmt::format("{0}{1}{2}/{3}", "<color=#FF0000FF>", AmountText(owned), "</color>", AmountText(cost));
  return AmountText(owned) + "/" + AmountText(cost);
}

std::string PocketNameText(int pocket, int level) {
  static constexpr std::string_view kLabels[] = {"[1]", "[2]", "[3]", "[4]"};
  const std::string_view label = pocket >= 0 && pocket < kPocketCount ? kLabels[pocket] : "[?]";
  return "相片口袋" + std::string(label) + " " + (level > 0 ? fmt::format("Lv.{0}", level) : std::string("未解放"));
}

std::string PocketInfoText(const CharaDynamicData::PPParam& pocket) {
  std::string text;
  if (pocket.Hp >= 1) text += "體力 x" + pocket.HpRatio2String() + "\n";
  if (pocket.Atk >= 1) text += "攻擊 x" + pocket.AtkRatio2String() + "\n";
  if (pocket.Def >= 1) text += "防禦 x" + pocket.DefRatio2String() + "\n";
  return text;
}

std::string PocketStepText(int step, int stepMax) {
  return fmt::format("{0}Rank {1}{2}/{3}", "<size=24>", "</size>", step, stepMax);
}

std::string PocketResultTitle(int raisedPocket) { return fmt::format("相片口袋[{0}]階段強化達成！", raisedPocket + 1); }

PocketCase PocketCaseOf(int totalStep, int stepMax, bool fourthOpen) {
  if (totalStep >= stepMax) return PocketCase::AtMax;
  return fourthOpen ? PocketCase::AllOpen : PocketCase::Plain;
}

bool WarnsBeforeExchange(bool confirmed, int totalStep) { return !confirmed && totalStep <= kLastWarnedStep; }

ExchangeValues RefParam(const ExchangeInput& in) {
  const bool gems = in.tab == TabType::PhotoPocket;
  ExchangeValues out{.rate = gems ? in.rate : 1};
  out.title = gems ? "輝石轉換" : "小型輝石轉換";
  out.rateText = fmt::format("{0} 1 個 → {1} {2} 個", gems ? "輝石" : "小型輝石", in.rightName, out.rate);
  // What the ranks above still take is held back first: 10 owned with 4 held leaves 6 to give.
  // Gems have no such hold, so the whole stock is given.
  out.leftCount = gems ? in.ownedLeft : std::max(0, in.ownedLeft - in.hold);
  // Five gems at a rate of 10 bring 50.
  out.rightCount = out.leftCount * out.rate;
  out.leftInfo = gems ? "持有數" : "可兌換數";
  out.leftTexture = gems ? "Texture2D/Icon_Item/icon_item_gembase01" : "Texture2D/Icon_Item/icon_item_gembase02";
  out.leftCategory = gems ? "輝石" : "小型輝石";
  const int hold = gems ? 0 : in.hold;
  out.leftBefore = hold + out.leftCount;
  out.leftAfter = hold;
  out.rightBefore = in.ownedRight;
  out.rightAfter = in.ownedRight + out.rightCount;
  return out;
}

std::string ExchangeReport(int beforeCount, const std::string& beforeName, int afterCount,
                           const std::string& afterName) {
  return fmt::format("已將{0}個{1}\n變換成{2}個{3}", AmountText(beforeCount), beforeName, AmountText(afterCount),
                     afterName);
}

}  // namespace chara_grow
