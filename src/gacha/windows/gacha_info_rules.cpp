/*
 * Turns a gacha's static data and rate lines into the strings and choices that a rate window
 * prints. The IsDecided tests read a pull type's guarantee fields, and DetailMessage builds its
 * sentences on their answers. StepNumber walks back along the chain through a lookup that the
 * caller passes in, and StepNumText and StepNumShown take a step number of that kind. No function
 * keeps state between calls.
 */
#include "gacha/windows/gacha_info_rules.h"

#include <set>

#include <fmt/format.h>

#include "core/prj_util.h"
#include "engine/base/collections.h"

namespace GachaInfoRules {

// The pointer leads into gacha.typeDataList, so it holds only as long as that list stays
// unchanged. It is null when the gacha has no types.
const GachaStaticTypeData* ReferenceType(const GachaStaticData& gacha) {
  const auto& types = gacha.typeDataList;
  if (types.empty()) return nullptr;
  return &types.at(types.size() > 1 ? 1 : 0);
}

const GachaStaticTypeData* BonusType(const GachaStaticData& gacha) {
  return FindWhere(gacha.typeDataList, [](const GachaStaticTypeData& type) {
    return type.bonusItemOneId != 0 || type.bonusItemSetId != 0;
  });
}

// The plain rarity field wins: with both fields set this is false, and DetailMessage then writes 3
// or R instead of 4 or SR.
bool IsDecidedFour(const GachaStaticTypeData& type) {
  return type.lastTimeBenefitRarity == 0 && type.lastTimeBenefitRarity4 != 0;
}

bool IsDecidedRarity(const GachaStaticTypeData& type) {
  return type.lastTimeBenefitRarity != 0 || type.lastTimeBenefitRarity4 != 0;
}

bool IsDecidedFriends(const GachaStaticTypeData& type) { return type.lastTimeBenefitFriends != 0; }

int StepNumber(const GachaStaticData& gacha, const Callback<Shared<GachaStaticData>(int)>& find) {
  // The gacha's own id is in the set from the start, so a chain 1, 2, 1 ends with number 2 instead
  // of looping forever.
  std::set<int> seen = {gacha.gachaId};
  int number = 1;
  for (int previous = gacha.stepPreviousGachaId; previous != 0 && seen.insert(previous).second;) {
    // Counted before the lookup, so a previous id for which `find` gives nothing still adds one
    // step, and the walk ends there.
    ++number;
    const Shared<GachaStaticData> step = find(previous);
    previous = step ? step->stepPreviousGachaId : 0;
  }
  return number;
}

std::string StepNumText(GachaCategory category, int stepNumber) {
  switch (category) {
    case GachaCategory::KiraKira:
    case GachaCategory::Active:
    case GachaCategory::SPECIAL:
    case GachaCategory::MonthlyPack:
      return "";
    case GachaCategory::StepUp:
      return fmt::format("STEP<size=32>{}</size>", stepNumber);
    case GachaCategory::Box:
      return fmt::format("BOX<size=32>{}</size>", stepNumber);
    case GachaCategory::Roulette:
      return "還有N次免費！";
    default:
      return fmt::format("<size=32>{}</size>", stepNumber);
  }
}

// A first step with no successor stands alone, so it gets no number.
bool StepNumShown(const GachaStaticData& gacha, int stepNumber) { return stepNumber > 1 || gacha.stepNextGachaId != 0; }

RateTable RateTableOf(std::vector<ProbabilityData::ItemOne> lines, bool decidedFour) {
  // `lines` is the function's own copy, so the caller's order is untouched. Rarities 2, 4, 3
  // become rows 4, 3, 2; lines past the third are left out, and missing ones are filled with "-".
  StableSort(lines, [](const auto& a, const auto& b) { return a.rarity > b.rarity; });
  RateTable table;
  for (int line = 0; line < kLines; ++line) {
    if (line >= Count(lines)) {
      table.at(line).fill("-");
      continue;
    }
    const ProbabilityData::ItemOne& rates = lines.at(line);
    table.at(line) = {PrjUtil::SetRate(rates.normal), PrjUtil::SetRate(decidedFour ? rates.decided4 : rates.decided3),
                      PrjUtil::SetRate(rates.decided), PrjUtil::SetRate(rates.decidedCeiling)};
  }
  return table;
}

std::string BoxRateCell(const std::vector<ProbabilityData::ItemOne>& lines, int rarity) {
  const auto* line = FindWhere(lines, [rarity](const auto& one) { return one.rarity == rarity; });
  return line ? PrjUtil::SetRate(line->normal) : "-";
}

std::string DetailMessage(const GachaStaticData& gacha, const GachaStaticTypeData& type, bool stars, bool letters) {
  std::string text;
  const bool friends = IsDecidedFriends(type);
  const bool rarity = IsDecidedRarity(type);
  const bool four = IsDecidedFour(type);
  if (friends || rarity) {
    text += fmt::format("※抽取「{}次」之中，除了", type.lotTime);
    if (friends) text += "「朋友確定」";
    if (rarity) {
      text += "「";
      if (stars) text += fmt::format("★{}", four ? 4 : 3);
      if (letters) {
        const std::string letter = four ? "SR" : "R";
        text += stars ? "(" + letter + ")" : letter;
      }
      text += "以上確定」";
    }
    // Each guarantee takes one draw: of 10 draws, 9 stay ordinary with one guarantee and 8 with
    // both.
    const int ordinary = type.lotTime - 1 - (friends && rarity ? 1 : 0);
    text += fmt::format("之外，剩餘的{}次抽選會以通常的機率進行。\n", ordinary);
  }
  if (gacha.highLimit != 0) {
    text += fmt::format("※若連續{0}次抽選都沒有出現★4的朋友，第{0}次抽選會以★4朋友確定的機率進行\n", gacha.highLimit);
  }
  return text + gacha.detailDispText;
}

std::string BonusFrameTitle(const GachaStaticTypeData& type) {
  std::string title = fmt::format("進行{}次轉蛋的贈品", type.lotTime);
  if (type.bonusItemLimit != 0) title += fmt::format("（轉到{}次）", type.bonusItemLimit);
  return title;
}

}  // namespace GachaInfoRules
