/*
 * Decides which of the listed gachas the player gets to see and which item a pull costs.
 * `UsableGachaPacks` first walks each chain of linked gachas to find its current member, then
 * drops the other members along with whatever `IsOffered` rejects. The choice rests on the
 * player's counters and item holdings at the moment of the call, so it has to be made again when
 * they change.
 */
#include "data/gacha/gacha_pack_data.h"

#include <unordered_set>

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"

namespace {

// One piece is enough; the price of a pull is not compared.
bool Holds(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num > 0; }

bool HoldsSubstitute(const GachaStaticTypeData& type) {
  return type.substituteItemId != 0 && Holds(type.substituteItemId);
}

bool IsUsedUp(const GachaPackData& pack) {
  const int limit = pack.staticData->PullLimit();
  // Every type must have reached the limit: with a limit of 3, counts of 3 and 5 are used up, 3
  // and 2 are not. A pack without any type data also counts as used up once there is a limit.
  return limit > 0 && std::ranges::none_of(pack.dynamicData.gachaTypeData,
                                           [limit](const auto& type) { return type.totalSubPlayNum < limit; });
}

bool IsOffered(const GachaPackData& pack) {
  const GachaStaticData& gacha = *pack.staticData;
  if (IsUsedUp(pack) || gacha.gachaCategory == GachaCategory::MonthlyPack) return false;
  const auto canPay = [](const auto& type) { return Holds(type.useItemId) || HoldsSubstitute(type); };
  // Only `SPECIAL` depends on the player's items; the other categories stay visible to a player
  // who cannot pay.
  return gacha.gachaCategory != GachaCategory::SPECIAL || std::ranges::any_of(gacha.typeDataList, canPay);
}

// The head and its successors, as far as they are listed.
GachaPackList ChainOf(const Shared<GachaPackData>& head, const GachaPackList& listed) {
  GachaPackList chain;
  // The `Contains` test ends the walk if the links lead back to an earlier member, which would
  // otherwise loop forever.
  for (auto member = head; member && !Contains(chain, member);) {
    chain.push_back(member);
    const int nextId = member->staticData->stepNextGachaId;
    member = FirstWhere(listed, [nextId](const auto& pack) { return pack->gachaId == nextId; });
  }
  return chain;
}

// Judged by the first pull type that the two share.
bool IsAheadOf(const GachaPackData& now, const GachaPackData& next, GachaCategory category) {
  for (const DynamicGachaTypeData& own : now.dynamicData.gachaTypeData) {
    const DynamicGachaTypeData* other = next.dynamicData.FindType(own.gachaType);
    if (!other) continue;
    if (category == GachaCategory::StepUp) return own.totalSubPlayNum > other->totalSubPlayNum;
    // Categories other than these two never move on, so their chain stays at its head.
    return category == GachaCategory::Box && own.resetNum > other->resetNum;
  }
  return false;
}

Shared<GachaPackData> CurrentMember(const GachaPackList& chain) {
  // The first member that lags behind its predecessor is the current one. With step counts 3, 3, 2
  // that is the third; with 3, 3, 3 the round is complete and the head is current again.
  for (std::size_t i = 1; i < chain.size(); ++i) {
    if (IsAheadOf(*chain[i - 1], *chain[i], chain.front()->staticData->gachaCategory)) return chain[i];
  }
  return chain.front();
}

}  // namespace

const DynamicGachaTypeData* DynamicGachaData::FindType(int gachaType) const {
  return FindWhere(gachaTypeData, [gachaType](const auto& type) { return type.gachaType == gachaType; });
}

DynamicGachaTypeData* DynamicGachaData::FindType(int gachaType) {
  return const_cast<DynamicGachaTypeData*>(std::as_const(*this).FindType(gachaType));
}

int GachaPackData::GetUseItemId(int typeId) const {
  const auto* type = FindWhere(staticData->typeDataList, [typeId](const auto& one) { return one.gachaType == typeId; });
  if (!type) return 0;
  return HoldsSubstitute(*type) ? type->substituteItemId : type->useItemId;
}

GachaPackList UsableGachaPacks(const GachaPackList& listed) {
  std::unordered_set<int> otherSteps;
  for (const auto& pack : listed) {
    // Starts only at a head that has a successor; a gacha without links needs no choice.
    if (pack->staticData->stepPreviousGachaId != 0 || pack->staticData->stepNextGachaId == 0) continue;
    const GachaPackList chain = ChainOf(pack, listed);
    const Shared<GachaPackData> current = CurrentMember(chain);
    for (const auto& member : chain) {
      if (member != current) otherSteps.insert(member->gachaId);
    }
  }
  // If the current member is not offered, the whole chain disappears, since its other members are
  // already excluded.
  GachaPackList usable =
      Where(listed, [&](const auto& pack) { return IsOffered(*pack) && !otherSteps.contains(pack->gachaId); });
  // The id settles equal sort indexes, which keeps the order the same from call to call.
  SortBy(usable, [](const auto& pack) { return std::pair(pack->staticData->sortIndex, pack->gachaId); });
  return usable;
}
