// The sort of the follow lists, by the helper character of one attribute.
#include "data/chara/stat_formulas.h"
#include "data/sort_filter/register_save_data.h"
#include "data/sort_filter/sort_passes.h"

namespace {

using SortFilterDefine::SortType;
using HelperList = RegisterSaveData::HelperList;

// The entry's helper of that attribute, or null.
const CharaPackData* HelperChara(const HelperPackData& helper, CharaDef::AttributeType attribute) {
  // The attribute's number is the position in the helper's set, and a set too short for it counts
  // as having no character.
  const int index = ToInt(attribute);
  if (!HasIndex(helper.HelperCharaSetList, index)) return nullptr;
  const Shared<CharaPackData>& chara = helper.HelperCharaSetList[index].helpChara;
  // A pointer that is not null promises dynamic data, which is why KeyOf reads it unchecked.
  // Static data is not promised and needs its own check. The pointer is borrowed from the helper.
  return chara && !chara->IsInvalid() && chara->dynamicData ? chara.Get() : nullptr;
}

std::int64_t KeyOf(const HelperPackData& helper, SortType key, SortFilterDefine::RegisterType type,
                   CharaDef::AttributeType attribute) {
  // Handles the keys that belong to the player behind the entry first, so they work even when the
  // entry has no character of this attribute.
  switch (key) {
    case SortType::NEW:
      // HELP_FOLLOW goes by the time the follow was sent, any other list by the time it was
      // received.
      return (type == SortFilterDefine::RegisterType::HELP_FOLLOW ? helper.sendFollowTime : helper.receiveFollowTime)
          .ticks;
    case SortType::LOGIN:
      return helper.lastLoginTime.ticks;
    case SortType::USER_RANK:
      return helper.level;
    default:
      break;
  }
  const CharaPackData* chara = HelperChara(helper, attribute);
  if (!chara) return 0;
  const auto params = [&] { return PrjUtil::CalcParamByChara(*chara->dynamicData); };
  switch (key) {
    case SortType::LEVEL:
      return chara->dynamicData->level;
    case SortType::HP:
      return params().hp;
    case SortType::ATK:
      return params().atk;
    case SortType::DEF:
      return params().def;
    case SortType::RARITY:
      return chara->dynamicData->rank;
    case SortType::PELKA_STATUS:
      return params().totalParam();
    default:
      return 0;
  }
}

}  // namespace

int RegisterSaveData::SortHelperList(const HelperPackData& a, const HelperPackData& b,
                                     CharaDef::AttributeType attribute) const {
  const std::int64_t difference =
      KeyOf(a, sortType, RegisterType, attribute) - KeyOf(b, sortType, RegisterType, attribute);
  // Only the sign is returned, because a difference of ticks may not fit in an int.
  return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

void RegisterSaveData::SortTargetHelperList(HelperList& helperPackList, const HelperList& ignoreList,
                                            const HelperList& disableListAfter, CharaDef::AttributeType attribute) {
  HelperList& list = helperPackList;
  // The follow lists have no attribute filter of their own: a chosen attribute keeps only the exempt entries.
  if (!includeCharaAttribute.empty()) {
    // Null entries pass through as well, so the later steps have to allow for them.
    std::erase_if(list, [&](const Shared<HelperPackData>& helper) { return helper && !Contains(ignoreList, helper); });
  }
  using Pass = SortPass<Shared<HelperPackData>>;
  HelperList withoutChara;
  // For a key read from the character, entries without one would all count as 0 and come first in
  // ascending order. They are set apart here so that they follow the others in either direction.
  if (IsNeedCharaPackDataSortType()) {
    HelperList withChara;
    // The entries are moved out, which leaves the list unusable until it is replaced just after
    // the loop.
    for (Shared<HelperPackData>& helper : list) {
      (!helper || !HelperChara(*helper, attribute) ? withoutChara : withChara).push_back(std::move(helper));
    }
    list = std::move(withChara);
    // Sorted by last login with a fixed direction, so the player's choice of order does not touch
    // this group.
    SortInPasses(withoutChara,
                 std::vector<Pass>{{.key = [](const auto& helper) { return helper ? helper->lastLoginTime.ticks : 0; },
                                    .descending = true}},
                 false);
  }
  std::vector<Pass> passes{{.key = [](const auto& helper) { return helper ? helper->friendId : 0; }}};
  // Tells helpers of equal rank apart by the highest rank their character can reach; it comes
  // before the main key because later passes weigh more.
  if (sortType == SortType::RARITY) {
    passes.push_back({.key = [attribute](const auto& helper) -> std::int64_t {
      const CharaPackData* chara = helper ? HelperChara(*helper, attribute) : nullptr;
      return chara && chara->staticData ? chara->staticData->baseData.rankHigh : 0;
    }});
  }
  // The members are captured as copies, so the pass does not depend on this object.
  passes.push_back({.key = [key = sortType, type = RegisterType, attribute](const auto& helper) {
    return helper ? KeyOf(*helper, key, type, attribute) : 0;
  }});
  SortInPasses(list, passes, SortOrder);
  // Joined before the disabled entries are moved, so that a disabled one without a character goes
  // to the end too.
  Append(list, withoutChara);
  MoveToEnd(list, disableListAfter);
}
