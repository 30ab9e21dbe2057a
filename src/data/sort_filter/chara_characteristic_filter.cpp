// The filters of the character lists by a character's miracle and by the effects of her abilities.
#include <algorithm>

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/sort_filter/register_save_data.h"
#include "net/login/login_manager.h"

namespace {

using SortFilterDefine::AndOrState;
using SortFilterDefine::FilterElementType;
using CharaList = RegisterSaveData::CharaList;
using FilterList = RegisterSaveData::FilterList;
using AbilityList = RegisterSaveData::AbilityList;

// Null when the pack, its static data or its miracle is missing, and the filters below then treat
// the character as one without a miracle. The pointer is borrowed: it stays good only while the
// character's data holds the miracle.
const CharaStaticAction* MiracleOf(const Shared<CharaPackData>& chara) {
  return chara && chara->staticData && chara->staticData->artsData ? chara->staticData->artsData.Get() : nullptr;
}

// Damage hits and buffs both count here, while the effect test below reads buffs alone. A miracle
// that only deals damage can therefore pass by its target but needs isCharaHaveAttack to pass by
// its effect.
bool MiracleTargetMatch(const CharaStaticAction& miracle, const FilterElementOne& element) {
  return std::ranges::any_of(miracle.damageList,
                             [&](const auto& hit) { return hit.targetType == element.TargetType; }) ||
         std::ranges::any_of(miracle.buffList, [&](const auto& buff) { return buff.targetType == element.TargetType; });
}

bool MiracleEffectMatch(const CharaStaticAction& miracle, const FilterElementOne& element) {
  return std::ranges::any_of(miracle.buffList, [&](const auto& buff) { return buff.buffType == element.BuffType; });
}

// Some element of some entry passes the test.
bool AnyElement(const FilterList& entries, const std::function<bool(const FilterElementOne&)>& test) {
  // Gives false for an empty filter, so callers must return early when nothing is chosen, or they
  // would drop the whole list.
  return std::ranges::any_of(
      entries, [&](const Shared<CharaFilterData>& entry) { return std::ranges::any_of(entry->ElementList, test); });
}

// Counts entries, not elements: an entry with three elements of which two match adds 1. The And
// filters compare the result with the number of chosen entries, so one matching element is enough
// to satisfy an entry.
int EntriesMet(const FilterList& entries, const std::function<bool(const FilterElementOne&)>& test) {
  return static_cast<int>(std::ranges::count_if(
      entries, [&](const Shared<CharaFilterData>& entry) { return std::ranges::any_of(entry->ElementList, test); }));
}

// Takes the test for staying and negates it for the erase; the characters that stay keep their
// relative order.
void KeepWhere(CharaList& list, const std::function<bool(const Shared<CharaPackData>&)>& keep) {
  std::erase_if(list, [&](const Shared<CharaPackData>& chara) { return !keep(chara); });
}

// Judges one effect at a time, so the HP side and the rate have to come from the same effect.
bool MeetsCondition(const FilterElementOne& element, const CharaBuffParamAbility& effect) {
  using CharaDef::ConditionType;
  switch (element.FilterType) {
    // An UPPER effect at rate 0 and a LOWER effect at rate 100 do not count as conditions. An
    // element naming LOWER is met by an UPPER effect at rate 50, but an element naming EQUAL is
    // met by nothing.
    case FilterElementType::Condition:
      // Which of the two the element names makes no difference.
      return element.Condition != ConditionType::EQUAL &&
             ((effect.condition == ConditionType::UPPER && effect.conditionHpRate != 0) ||
              (effect.condition == ConditionType::LOWER && effect.conditionHpRate != 100));
    case FilterElementType::Terrain:
      return effect.traitsTerrain == element.Traits;
    case FilterElementType::Night:
      return effect.traitsTimezone == CharaDef::AbilityTraits2::night;
    default:
      return false;
  }
}

// Merges all chosen entries into one set of bits, so the borders between entries are lost. With
// And a character must then cover the bits of every element, unlike the effect filter, where one
// element for each entry is enough.
std::int64_t WantedMask(const FilterList& entries) {
  std::int64_t wanted = 0;
  for (const auto& entry : entries) {
    for (const FilterElementOne& element : entry->ElementList) {
      wanted |= CharaDef::AbnormalMask(element.AbnormalMask, element.AbnormalMask2);
    }
  }
  return wanted;
}

}  // namespace

// Each step only removes characters and judges each one on its own, so the two filters narrow one
// another and their order does not change the result.
void RegisterSaveData::FriendsFileterMiracle(CharaList& list) {
  FriendsMiracleTarget(list);
  FriendsMiracleEffect(list);
}

void RegisterSaveData::FriendsMiracleTarget(CharaList& list) const {
  if (miracleTargetList.empty()) return;
  KeepWhere(list, [&](const auto& chara) {
    const CharaStaticAction* miracle = MiracleOf(chara);
    // The null check comes first because the lambda dereferences the miracle; a character without
    // one is dropped as soon as a target is chosen.
    return miracle && AnyElement(miracleTargetList, [&](const auto& e) { return MiracleTargetMatch(*miracle, e); });
  });
}

// Answers two questions at once: whether ATTACK is among the chosen effects, and whether the
// miracle has damage hits. It is false for a damaging miracle when ATTACK was not chosen, so that
// the And count below gains nothing from an effect nobody asked for.
bool RegisterSaveData::isCharaHaveAttack(const CharaPackData& chara) const {
  const bool attackChosen = AnyElement(miracleEffectList, [](const FilterElementOne& element) {
    return element.BuffType == CharaDef::ActionBuffType::ATTACK;
  });
  return attackChosen && chara.staticData && chara.staticData->artsData &&
         !chara.staticData->artsData->damageList.empty();
}

void RegisterSaveData::FriendsMiracleEffect(CharaList& list) const {
  // An Invalid state switches the filter off even when effects are chosen.
  if (miracleEffectList.empty() || miracleEffectAndOrStatus == AndOrState::Invalid) return;
  const bool all = miracleEffectAndOrStatus == AndOrState::And;
  KeepWhere(list, [&](const auto& chara) {
    const CharaStaticAction* miracle = MiracleOf(chara);
    const bool attack = chara && isCharaHaveAttack(*chara);
    const auto match = [&](const FilterElementOne& e) { return miracle && MiracleEffectMatch(*miracle, e); };
    if (!all) return attack || AnyElement(miracleEffectList, match);
    // The attack stands for the ATTACK entry, which is judged by damage hits and not by buffs.
    // With ATTACK and one buff type chosen, a miracle that has hits and that one buff gives 1 + 1
    // = 2, equal to the two entries, and stays; without the hits it gives 1 and goes.
    return (attack ? 1 : 0) + EntriesMet(miracleEffectList, match) == Count(miracleEffectList);
  });
}

// The four filters narrow one another, and all of them read a character's effects through
// GetCharaAbilityList, so the effects are gathered once for each id and reused.
void RegisterSaveData::FriendsFitlerCharacteristic(CharaList& list) {
  FriendsCharacteristicCondition(list);
  FriendsCharacteristicTarget(list);
  FriendsCharacteristicEffect(list);
  FriendsCharacteristicResist(list);
}

// The memo is keyed by id alone: a later call with the same id returns the stored effects without
// looking at the static data again. The reference points into the memo, so it must not be kept
// across anything that clears or erases from it.
const AbilityList& RegisterSaveData::GetCharaAbilityList(const CharaPackData& chara) {
  if (const auto found = charaAbilityMemoData.find(chara.id); found != charaAbilityMemoData.end()) return found->second;
  AbilityList effects;
  if (chara.staticData) {
    const CharaStaticData& data = *chara.staticData;
    for (const Shared<CharaStaticAbility>& ability : data.abilityData) {
      if (ability) Append(effects, ability->buffList);
    }
    // The special ability may already be among the ordinary ones; the check keeps its effects from
    // being listed twice.
    if (data.spAbilityData && !Contains(data.abilityData, data.spAbilityData)) {
      Append(effects, data.spAbilityData->buffList);
    }
  }
  // The assignment yields the stored map entry, not the local list, which is why a reference can
  // be returned here.
  return charaAbilityMemoData[chara.id] = std::move(effects);
}

RegisterSaveData::CharaList RegisterSaveData::GetConditionRegistration(const Shared<FilterList>& conditionList) {
  // A changed asset URL makes the remembered results stale. The memo is emptied before the search,
  // so a result from the former assets is not handed out.
  if (beforeAssetNum != ORVFW::Login::LoginManager::AssetBundleURL()) {
    conditionRegistMemoData.clear();
    beforeAssetNum = ORVFW::Login::LoginManager::AssetBundleURL();
  }
  for (const ConditionMemo& memo : conditionRegistMemoData) {
    if (memo.conditionList == conditionList) return memo.charas;
  }
  // An empty result can mean "not remembered" or "remembered, but nobody qualifies". The caller
  // works the list out again in both cases.
  return {};
}

void RegisterSaveData::registCondition(const Shared<FilterList>& conditionList,
                                       const CharaList& filterCharaPackdataList) {
  // The first result for a condition list stands. A condition that nobody meets is worked out anew
  // on each call and arrives here again, and this check keeps it from adding another memo each
  // time.
  if (std::ranges::any_of(conditionRegistMemoData,
                          [&](const auto& memo) { return memo.conditionList == conditionList; })) {
    return;
  }
  conditionRegistMemoData.push_back({conditionList, filterCharaPackdataList});
}

void RegisterSaveData::FriendsCharacteristicCondition(CharaList& list) {
  // The pointer is dereferenced unchecked, so it must point to a list even when no condition is
  // chosen.
  if (characteristicConditionList->empty()) return;
  CharaList qualified = GetConditionRegistration(characteristicConditionList);
  if (qualified.empty()) {
    // Goes through the user's whole character map and not the list being filtered, so the
    // remembered result can serve other lists as well. It follows that a character whose id is not
    // in that map is dropped.
    for (const Shared<CharaPackData>& chara : ValuesOf(DataManager::DmChara().GetUserCharaMap())) {
      const AbilityList& effects = GetCharaAbilityList(*chara);
      const bool meets = AnyElement(*characteristicConditionList, [&](const FilterElementOne& element) {
        return std::ranges::any_of(effects, [&](const auto& effect) { return MeetsCondition(element, effect); });
      });
      if (meets) qualified.push_back(chara);
    }
    registCondition(characteristicConditionList, qualified);
  }
  KeepWhere(list, [&](const auto& chara) {
    // Compared by id, so another pack of the same character passes too.
    return chara && std::ranges::any_of(qualified, [&](const auto& one) { return one->id == chara->id; });
  });
}

void RegisterSaveData::FriendsCharacteristicTarget(CharaList& list) {
  if (characteristicTargetList.empty()) return;
  KeepWhere(list, [&](const auto& chara) {
    if (!chara) return false;
    // Both this list and the reference to it are used within one call of the lambda, before the
    // next character can add to the memo.
    const AbilityList& effects = GetCharaAbilityList(*chara);
    return AnyElement(characteristicTargetList, [&](const FilterElementOne& element) {
      return std::ranges::any_of(effects, [&](const auto& effect) { return effect.targetType == element.TargetType; });
    });
  });
}

void RegisterSaveData::FriendsCharacteristicEffect(CharaList& list) {
  if (characteristicEffectList.empty() || characteristicEffectAndOrStatus == AndOrState::Invalid) return;
  const bool all = characteristicEffectAndOrStatus == AndOrState::And;
  KeepWhere(list, [&](const auto& chara) {
    if (!chara) return false;
    const AbilityList& effects = GetCharaAbilityList(*chara);
    const auto match = [&](const FilterElementOne& element) {
      return std::ranges::any_of(effects, [&](const auto& effect) { return effect.buffType == element.BuffType; });
    };
    // With three effects chosen, a character who meets two entries gives 2 against 3 and goes
    // under And, but stays under Or. The entries may be met by different abilities.
    return all ? EntriesMet(characteristicEffectList, match) == Count(characteristicEffectList)
               : AnyElement(characteristicEffectList, match);
  });
}

void RegisterSaveData::FriendsCharacteristicResist(CharaList& list) {
  if (characteristicResistList.empty() || characteristicResistAndOrStatus == AndOrState::Invalid) return;
  const std::int64_t wanted = WantedMask(characteristicResistList);
  const bool all = characteristicResistAndOrStatus == AndOrState::And;
  KeepWhere(list, [&](const auto& chara) {
    if (!chara) return false;
    std::int64_t mask = 0;
    for (const CharaBuffParamAbility& effect : GetCharaAbilityList(*chara)) mask |= effect.abTyp();
    // With wanted 0b011 and a character's mask 0b110 the common bits are 0b010: Or keeps the
    // character because they are not zero, And drops her because they are not 0b011. If the chosen
    // entries carry no bits at all, And keeps every character that is not null and Or keeps none.
    return all ? (mask & wanted) == wanted : (mask & wanted) != 0;
  });
}
