// The filters and the sort of the character lists.
#include "data/chara/chara_util.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/sort_filter/register_save_data.h"
#include "data/sort_filter/sort_passes.h"

namespace {

using SortFilterDefine::SortType;
using CharaList = RegisterSaveData::CharaList;

bool IsEmptyPack(const Shared<CharaPackData>& chara) { return !chara || chara->IsInvalid() || !chara->dynamicData; }
// Asks for the dynamic data as well as the static, because KeyOf dereferences both after this one
// check.
bool HasStatic(const CharaPackData& chara) { return chara.staticData && chara.dynamicData; }

// Gives a bonus object in every case, so KeyOf can add its fields without asking. Without the
// board bonus only the attribute is set and the other fields keep their defaults.
PelkaBoardBonusParam BonusOf(const CharaPackData& chara, bool withBoardBonus) {
  if (!HasStatic(chara)) return {};
  const CharaDef::AttributeType attribute = chara.staticData->baseData.attribute;
  if (!withBoardBonus) return PelkaBoardBonusParam{.Attribute = attribute};
  return PelkaBoardBonusParam::Of(DataManager::DmPelkaBoard().PelkaBoardBonusParamMap(), attribute);
}

// The number that a key gives a character; NAME is compared apart. An empty pack counts as 0.
std::int64_t KeyOf(const CharaPackData& chara, SortType key, bool withBoardBonus) {
  // Must stay ahead of the reference below, which would otherwise dereference a null pointer.
  if (!HasStatic(chara)) return 0;
  const CharaDynamicData& dynamic = *chara.dynamicData;
  // Kept as lambdas so that the stats and the bonus are worked out only for the keys that use
  // them; sorting by level, for instance, calls neither.
  const auto params = [&] { return PrjUtil::CalcParamByChara(dynamic); };
  const auto bonus = [&] { return BonusOf(chara, withBoardBonus); };
  switch (key) {
    case SortType::LEVEL:
      return dynamic.level;
    case SortType::HP:
      return params().hp + bonus().Hp;
    case SortType::ATK:
      return params().atk + bonus().Attack;
    case SortType::DEF:
      return params().def + bonus().Difence;
    case SortType::RARITY:
      return dynamic.rank;
    case SortType::NEW:
      return dynamic.insertTime.ticks;
    case SortType::PELKA_STATUS:
      return params().totalParam() + bonus().PelkaStatus();
    case SortType::KIZUNA:
      return dynamic.kizunaLevel;
    case SortType::PHOTO_POCKET:
      return dynamic.PhotoFrameTotalStep();
    case SortType::WILD_RELEASE:
      return dynamic.promoteNum;
    case SortType::AVOIDANCE:
      return params().avoid + bonus().Avoid;
    case SortType::PLASM_POINT:
      return chara.staticData->baseData.plasmPoint;
    default:
      return 0;
  }
}

// A character without static data counts as lower than one with it: for a missing and b present
// the result is 0 - 1 = -1. Two without it are equal.
int CompareNames(const CharaPackData& a, const CharaPackData& b) {
  if (!a.staticData || !b.staticData)
    return static_cast<int>(bool(a.staticData)) - static_cast<int>(bool(b.staticData));
  return CharaUtil::SortCharaName(*a.staticData, *b.staticData);
}

// Reduces the difference to a sign before it becomes an int. Keys such as NEW are tick counts, and
// a difference of 3,000,000,000 cut to 32 bits would turn negative and reverse the order.
int Sign(std::int64_t difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

void RemoveWhere(CharaList& list, const std::function<bool(const Shared<CharaPackData>&)>& test) {
  std::erase_if(list, test);
}

}  // namespace

// Compares in ascending order whatever SortOrder says; a caller that wants the highest first has
// to turn the result round.
int RegisterSaveData::CalcSortCharaList(const CharaPackData& a, const CharaPackData& b, bool withBoardBonus) const {
  if (sortType == SortType::NAME) return CompareNames(a, b);
  return Sign(KeyOf(a, sortType, withBoardBonus) - KeyOf(b, sortType, withBoardBonus));
}

int RegisterSaveData::SortIncludePelkaBoardBonusParamCharaList(const CharaPackData& a, const CharaPackData& b) const {
  return CalcSortCharaList(a, b, true);
}

int RegisterSaveData::SortCharaList(const CharaPackData& a, const CharaPackData& b) const {
  return CalcSortCharaList(a, b, false);
}

// Works in place: the filters run first, then the sort, then the move of the disabled characters.
// Those in ignoreList are exempt from the attribute filter alone, and every later filter can still
// remove them.
void RegisterSaveData::SortTargetCharaList(CharaList& charaPackList, const CharaList& ignoreList,
                                           const CharaList& disableListAfter) {
  CharaList& list = charaPackList;
  if (!includeCharaAttribute.empty()) {
    // Empty packs and characters without static data survive this step, since their attribute
    // cannot be judged.
    RemoveWhere(list, [&](const Shared<CharaPackData>& chara) {
      return !IsEmptyPack(chara) && !Contains(ignoreList, chara) && chara->staticData &&
             !Contains(includeCharaAttribute, chara->staticData->baseData.attribute);
    });
  }
  const auto nickName = [](const Shared<CharaPackData>& chara) {
    return chara && chara->staticData ? chara->staticData->baseData.NickName : std::string();
  };
  // The first flag keeps characters with a nickname, the second those without, so both together
  // leave nothing. An entry without static data counts as having no nickname.
  if (isFilterRorevida[0]) RemoveWhere(list, [&](const auto& chara) { return nickName(chara).empty(); });
  if (isFilterRorevida[1]) RemoveWhere(list, [&](const auto& chara) { return !nickName(chara).empty(); });
  const auto favourite = [](const Shared<CharaPackData>& chara) {
    return !IsEmptyPack(chara) && chara->dynamicData->favoriteFlag;
  };
  if (isFilterFavoriteList[0]) RemoveWhere(list, [&](const auto& chara) { return !favourite(chara); });
  // An empty pack is no favourite: the first flag removes it and this one lets it stay.
  if (isFilterFavoriteList[1]) RemoveWhere(list, favourite);
  // An empty id list means there is no bonus to filter by, so the list is left whole.
  if (const std::vector<int> bonus = GetBonusCharaIdList(); !bonus.empty()) {
    RemoveWhere(list, [&](const auto& chara) { return !chara || !Contains(bonus, chara->id); });
  }
  FriendsFileterMiracle(list);
  FriendsFitlerCharacteristic(list);

  using Pass = SortPass<Shared<CharaPackData>>;
  // In the loan list the stats are compared without the board bonus.
  const bool withBoardBonus = RegisterType != SortFilterDefine::RegisterType::CHARA_HELPER_LOAN;
  const SortType key = sortType;
  // The passes go from the weakest key to the strongest, so a new tie-breaker belongs before the
  // chosen key. The id settles what the later passes leave equal.
  std::vector<Pass> passes{{.key = [](const auto& chara) { return chara ? chara->id : 0; }, .descending = SortOrder}};
  // Breaks ties of the coarse key: two characters at kizuna level 5 with 120 and 300 experience
  // are equal by level and are told apart by the experience.
  if (key == SortType::KIZUNA) {
    passes.push_back({.key = [](const auto& chara) { return IsEmptyPack(chara) ? 0 : chara->dynamicData->kizunaExp; }});
  } else if (key == SortType::RARITY) {
    passes.push_back({.key = [](const auto& chara) {
      return chara && chara->staticData ? chara->staticData->baseData.rankHigh : 0;
    }});
  }
  if (key == SortType::NAME) {
    passes.push_back({.compare = [](const auto& a, const auto& b) {
      if (!a || !b) return static_cast<int>(bool(a)) - static_cast<int>(bool(b));
      return CompareNames(*a, *b);
    }});
  } else {
    passes.push_back(
        {.key = [key, withBoardBonus](const auto& chara) { return chara ? KeyOf(*chara, key, withBoardBonus) : 0; }});
  }
  SortInPasses(list, passes, SortOrder);
  // Has to follow the sort, which would otherwise mix the disabled characters back in among the
  // rest.
  MoveToEnd(list, disableListAfter);
}
