/*
 * Turns a friend's stage data into slots and works out from them which can be paid, what they cost
 * and which are sent. WildSlotsOf makes the slots, CreatePromoteItemList sums their need by item
 * kind, and WildReleaseDispItemList uses those sums to pick slots, whose number ChooseWildButtons
 * compares with the unreleased count. The gain functions work on stat presets instead: a
 * difference of two presets is turned into text through a label table. No state is kept between
 * calls, and owned amounts come from the caller's callback.
 */
#include "chara/grow/wild_release_rules.h"

#include <algorithm>
#include <span>

#include "data/chara/chara_dynamic_data.h"
#include "data/chara/stat_formulas.h"
#include "engine/base/collections.h"
#include "ui/text/amount_text.h"
#include "ui/windows/chara/window_wild_result.h"

namespace chara_grow {
namespace {

constexpr int kTrait = 1;
constexpr int kLastIcon = 4;

// The member pointer lets one loop read any stat; `ratio` marks values held in tenths of a
// percent, so 5 is written as 0.5%.
struct GainLabel {
  std::string_view label;
  int PrjUtil::ParamPreset::* field;
  bool ratio;
};

// The panel's order and labels (two blanks), and the ticker's (one blank, try before action).
constexpr GainLabel kPanelLines[] = {
    {"體力  +", &PrjUtil::ParamPreset::hp, false},
    {"攻擊  +", &PrjUtil::ParamPreset::atk, false},
    {"防禦  +", &PrjUtil::ParamPreset::def, false},
    {"迴避  +", &PrjUtil::ParamPreset::avoid, true},
    {"Beat!!!傷害提升　+", &PrjUtil::ParamPreset::beatDamageRatio, true},
    {"Action!傷害提升　+", &PrjUtil::ParamPreset::actionDamageRatio, true},
    {"Try!!傷害提升　+", &PrjUtil::ParamPreset::tryDamageRatio, true},
};
constexpr GainLabel kTickerLines[] = {
    {"體力 +", &PrjUtil::ParamPreset::hp, false},
    {"攻擊 +", &PrjUtil::ParamPreset::atk, false},
    {"防禦 +", &PrjUtil::ParamPreset::def, false},
    {"迴避 +", &PrjUtil::ParamPreset::avoid, true},
    {"Beat!!!傷害提升 +", &PrjUtil::ParamPreset::beatDamageRatio, true},
    {"Try!!傷害提升 +", &PrjUtil::ParamPreset::tryDamageRatio, true},
    {"Action!傷害提升 +", &PrjUtil::ParamPreset::actionDamageRatio, true},
};

std::vector<std::string> LinesOf(std::span<const GainLabel> labels, const PrjUtil::ParamPreset& gain) {
  std::vector<std::string> lines;
  for (const GainLabel& line : labels) {
    // Zero and negative gains give no line, so the result may be empty.
    const int value = gain.*line.field;
    if (value <= 0) continue;
    lines.push_back(std::string(line.label) + (line.ratio ? TenthsText(value) + "%" : AmountText(value)));
  }
  return lines;
}

PrjUtil::ParamPreset Difference(const PrjUtil::ParamPreset& after, const PrjUtil::ParamPreset& before) {
  // The values are passed by position, so this order has to stay in step with ParamPreset: action,
  // try, beat, unlike either label table.
  return {after.hp - before.hp,
          after.atk - before.atk,
          after.def - before.def,
          after.avoid - before.avoid,
          after.actionDamageRatio - before.actionDamageRatio,
          after.tryDamageRatio - before.tryDamageRatio,
          after.beatDamageRatio - before.beatDamageRatio};
}

}  // namespace

int GetPromoteNum(int promoteNum, int stageCount) {
  // With 4 stages, promoteNum 2 gives 2 and promoteNum 4 gives 3. With no stages it gives 0, which
  // is no valid index, so callers must rule out an empty list first.
  return promoteNum < stageCount ? promoteNum : std::max(0, stageCount - 1);
}

std::vector<WildSlot> WildSlotsOf(const CharaPackData& chara) {
  if (!chara.staticData || !chara.dynamicData) return {};
  const auto& stages = chara.staticData->promoteList;
  if (stages.empty()) return {};
  const CharaDynamicData& dd = *chara.dynamicData;
  const CharaPromotePreset& stage = stages.at(GetPromoteNum(dd.promoteNum, Count(stages)));
  std::vector<WildSlot> slots;
  for (int i = 0; i < Count(stage.promoteOneList); ++i) {
    const CharaPromoteOne& one = stage.promoteOneList.at(i);
    slots.push_back({.itemId = one.promoteUseItemId,
                     .need = one.promoteUseItemNum,
                     .gold = one.costGoldNum,
                     .released = dd.IsPromoteSlotFilled(i)});
  }
  return slots;
}

std::vector<PromoteItem> CreatePromoteItemList(const std::vector<WildSlot>& slots) {
  std::vector<PromoteItem> kinds;
  for (const WildSlot& slot : slots) {
    auto kind = std::ranges::find(kinds, slot.itemId, &PromoteItem::id);
    // A kind gets its entry even when its slot is released, so `num` can stay 0 and `cost` can
    // come from a released slot. A released slot of item 7 (need 3, gold 100) followed by an open
    // one (need 5, gold 200) gives num 5, cost 100.
    if (kind == kinds.end()) kind = kinds.insert(kinds.end(), {.id = slot.itemId, .num = 0, .cost = slot.gold});
    if (!slot.released) kind->num += slot.need;
  }
  return kinds;
}

std::vector<PromoteItem> WildReleaseDispItemList(const std::vector<WildSlot>& slots, const OwnedCount& owned) {
  const std::vector<PromoteItem> kinds = CreatePromoteItemList(slots);
  const auto covered = [&](int itemId) {
    const auto kind = std::ranges::find(kinds, itemId, &PromoteItem::id);
    // The comparison is with the kind's whole open need. Two open slots needing 3 and 5 of one
    // item are both left out at 7 owned and both listed at 8.
    return kind != kinds.end() && owned(itemId) >= kind->num;
  };
  std::vector<PromoteItem> list;
  for (const WildSlot& slot : slots) {
    // One entry a slot, not a kind, each with its own need and coins; ChooseWildButtons relies on
    // this when it compares counts.
    if (!slot.released && covered(slot.itemId))
      list.push_back({.id = slot.itemId, .num = slot.need, .cost = slot.gold});
  }
  return list;
}

int GetCostGoldTogetherEquip(const std::vector<PromoteItem>& list) {
  int gold = 0;
  // Expects an entry for each slot. A list from CreatePromoteItemList would count only the first
  // slot's coins for each kind.
  for (const PromoteItem& item : list) gold += item.cost;
  return gold;
}

int GetCostGoldWildRelease(const std::vector<WildSlot>& slots) {
  int gold = 0;
  for (const WildSlot& slot : slots) gold += slot.released ? 0 : slot.gold;
  return gold;
}

int UnreleasedCount(const std::vector<WildSlot>& slots) {
  return static_cast<int>(std::ranges::count(slots, false, &WildSlot::released));
}

WildButtons ChooseWildButtons(const std::vector<WildSlot>& slots, const std::vector<PromoteItem>& list) {
  const int unreleased = UnreleasedCount(slots);
  // Equal counts mean every open slot is covered. This also holds at 0 == 0, when no slot is left
  // to release.
  if (unreleased == Count(list)) return {.wildRelease = true, .enabled = true};
  return {.wildRelease = false, .enabled = unreleased >= 1 && !list.empty()};
}

bool IsPromoteStepUp(const std::vector<WildSlot>& slots, const OwnedCount& owned) {
  std::vector<std::pair<int, int>> left;
  for (const WildSlot& slot : slots) {
    if (slot.released) continue;
    auto kind = std::ranges::find(left, slot.itemId, &std::pair<int, int>::first);
    // The owned count is asked once a kind and then drawn down: with 7 owned and needs of 3 and 5,
    // the first slot leaves 4 and the second fails. Coins play no part here.
    if (kind == left.end()) kind = left.insert(left.end(), {slot.itemId, owned(slot.itemId)});
    if (kind->second < slot.need) return false;
    kind->second -= slot.need;
  }
  return true;
}

std::vector<int> ReleasePositions(const std::vector<WildSlot>& slots, bool single, int selected,
                                  const std::vector<int>& shownKinds) {
  // The selected index is passed on without a check of its range or its released flag.
  if (single) return {selected};
  std::vector<int> positions;
  for (int i = 0; i < Count(slots); ++i) {
    if (!slots.at(i).released && Contains(shownKinds, slots.at(i).itemId)) positions.push_back(i);
  }
  return positions;
}

PrjUtil::ParamPreset SlotGain(const CharaDynamicData& dd, int slot) {
  std::vector<bool> with = dd.promoteFlag;
  // A slot outside the flags gives a default preset rather than an exception from at().
  if (!HasIndex(with, slot)) return {};
  std::vector<bool> without = with;
  with.at(slot) = true;
  without.at(slot) = false;
  // Both calculations share level, rank, stage and all other flags, so only this slot's share
  // remains, whether or not it is already released.
  return Difference(PrjUtil::CalcParamByChara(dd, dd.level, dd.rank, dd.promoteNum, with),
                    PrjUtil::CalcParamByChara(dd, dd.level, dd.rank, dd.promoteNum, without));
}

std::vector<std::string> SlotGainLines(const PrjUtil::ParamPreset& gain) { return LinesOf(kPanelLines, gain); }

std::vector<std::string> TickerLines(const PrjUtil::ParamPreset& before, const PrjUtil::ParamPreset& after) {
  // The arguments swap places here, since Difference takes the later stats first.
  return LinesOf(kTickerLines, Difference(after, before));
}

WildNotice NoticeAfter(int promoteNum) {
  // A step to 1 tells the trait, 2 to 4 the icon; 0 and anything above 4 tell nothing.
  if (promoteNum == kTrait) return WildNotice::kTrait;
  if (promoteNum > kTrait && promoteNum <= kLastIcon) return WildNotice::kIcon;
  return WildNotice::kNone;
}

}  // namespace chara_grow
