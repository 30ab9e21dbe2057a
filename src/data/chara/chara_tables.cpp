/*
 * Answers look-ups over the character master tables: variants, names, skills, tactics, clothes,
 * contacts, voice pairs, event bonuses, bond rewards and experience. Related records are joined by
 * id, and an unknown id usually ends in an empty result or 0. Master skills and tactics instead
 * fall back to another entry. Skills are handed out as shared records, so a change made through
 * SetMasterSkillMaxLevel is seen by whoever already holds the skill.
 */
#include "data/chara/chara_tables.h"

#include <algorithm>
#include <map>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_levels.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/random.h"

namespace {

// The skill that stands in for an unknown master skill id.
constexpr int kFirstMasterSkillId = 80001;

// For the figures that speak before the master data has a row for them.
const std::map<int, std::string>& FallbackNpcNames() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::map<int, std::string> names = {{1001, "園長"},   {1002, "嚮導"}, {1003, "研究員"}, {1004, "小幫手"},
                                                   {1005, "小幫手"}, {1006, "店長"}, {1007, "巡守員"}, {1013, "飼育員"},
                                                   {1014, "旅人"},   {1018, "嚮導"}};
  return names;
}

// Asks for the level after the current one: nowLevel 10 looks up level 11. The result is 0 both
// for an unknown character and when ExpToReach has no value for that level, so 0 alone doesn't
// tell the two apart.
std::int64_t ExpToNext(const Shared<CharaStaticData>& chara, CharaLevels::Track track, int nowLevel) {
  return chara ? CharaLevels::ExpToReach(chara->baseData, track, nowLevel + 1).value_or(0) : 0;
}

}  // namespace

std::string CharaTables::LevelLimitData::NeedItemName() const {
  const auto item = DataManager::DmItem().GetItemStaticBase(needItemId);
  return item ? item->GetName() : "";
}

std::vector<Shared<CharaStaticData>> CharaTables::CharaStaticDataList() const {
  auto list = ValuesOf(charaStaticMap_);
  // Sorting by id gives callers a fixed order that doesn't depend on how the map is arranged.
  SortBy(list, [](const auto& chara) { return chara->baseData.id; });
  return list;
}

// Joins the character's variants with its group partners; an unknown character can still have
// partners. With variant 5 and partners 12 and 30, character 12 gets 5 and 30, or 5, 12 and 30
// when isInMine is set.
OrderedSet<int> CharaTables::GetSameCharaList(int charaId, bool isInMine) const {
  const auto chara = GetCharaStaticData(charaId);
  OrderedSet<int> same = chara ? chara->baseData.OtherVariantIds() : OrderedSet<int>();
  for (const int partner : ValueOr(groupCharaMapByChara_, charaId)) same.insert(partner);
  if (isInMine) {
    same.insert(charaId);
  } else {
    // The partner list may name the character itself, so leaving out the insert isn't enough.
    same.erase(charaId);
  }
  return same;
}

// A character always matches itself, even when its id is unknown. The relation is read from the
// side of charaIdA, so it holds both ways only if the data names it both ways.
bool CharaTables::CheckSameChara(int charaIdA, int charaIdB) const {
  return GetSameCharaList(charaIdA, true).contains(charaIdB);
}

bool CharaTables::CheckSameChara(int charaIdA, const std::vector<int>& charaIdBList) const {
  // Collected once for the whole list instead of once per id; an empty list gives false.
  const auto same = GetSameCharaList(charaIdA, true);
  return std::ranges::any_of(charaIdBList, [&same](int id) { return same.contains(id); });
}

// A master row wins over the built-in name, and both pass through MakeMessage. No value means that
// neither source knows the id.
std::optional<std::string> CharaTables::NpcNameOf(int charaId) const {
  if (const auto row = ValueOr(npcMap_, charaId)) return PrjUtil::MakeMessage(row->name);
  if (FallbackNpcNames().contains(charaId)) return PrjUtil::MakeMessage(FallbackNpcNames().at(charaId));
  return std::nullopt;
}

// The id is settled before the look-up, so the result is empty only when the first skill has no
// usable entry either.
Shared<MasterStaticSkill> CharaTables::GetMasterSkillStaticData(int id) const {
  return ValueOr(masterSkillStaticMap_, masterSkillStaticMap_.contains(id) ? id : kFirstMasterSkillId);
}

// Unlike the getter, this doesn't fall back: an unknown id changes nothing, rather than altering
// the first skill's limit.
void CharaTables::SetMasterSkillMaxLevel(int id, int maxLevel) {
  if (const auto skill = ValueOr(masterSkillStaticMap_, id)) skill->maxLevel = maxLevel;
}

// An unknown id gets a random known skill, so repeated calls may differ and the result's id may
// not be the one asked for.
Shared<TacticsStaticSkill> CharaTables::GetTacticsSkillStaticData(int id) const {
  if (const auto skill = ValueOr(tacticsSkillStaticMap_, id)) return skill;
  // Must come before the random pick, which needs at least one entry; the record made here has
  // only its id set.
  if (tacticsSkillStaticMap_.empty()) return Share(TacticsStaticSkill{.id = id});
  return GameRandom().Pick(GetTacticsSkillStaticData());
}

// Follows the same steps as the tactics skills: exact match, made-up entry for an empty table,
// then a random one. The random entry may be of another type than typ.
TacticsParam::Tactics CharaTables::GetTacticsParamData(TacticsParam::Tactics::Type typ) const {
  const auto& all = GetTacticsParamData();
  if (const auto* tactics = FindWhere(all, [typ](const auto& entry) { return entry.type == typ; })) return *tactics;
  if (all.empty()) return {.type = typ, .param = {1}};
  return GameRandom().Pick(all);
}

Shared<CharaClothStatic> CharaTables::GetCharaClothesStaticData(int clothesId) const {
  return ValueOr(charaClothesStaticMap_, clothesId);
}

std::vector<Shared<CharaClothStatic>> CharaTables::GetClothListByChara(int charaId) const {
  return ValueOr(clothesByChara_, charaId);
}

int CharaTables::ColothId2ImageId(int clothId) const {
  const auto clothes = GetCharaClothesStaticData(clothId);
  return clothes ? clothes->ImageId : 0;
}

bool CharaTables::ClothLongSkirt(int clothId) const {
  const auto clothes = GetCharaClothesStaticData(clothId);
  return clothes && clothes->LongSkirt;
}

CharaClothStatic::PlayMotionType CharaTables::ClothPlayMotion(int clothId) const {
  const auto clothes = GetCharaClothesStaticData(clothId);
  return clothes ? clothes->PlayMotion : CharaClothStatic::PlayMotionType::Default;
}

// Finds the first of the character's clothes granted at exactly this rank; 0 means that the rank
// grants none.
int CharaTables::GetRankupRewardItem(int charaId, int rank) const {
  const auto reward =
      FirstWhere(GetClothListByChara(charaId), [rank](const auto& clothes) { return clothes->GetRank == rank; });
  return reward ? reward->Id : 0;
}

Shared<CharaContactStatic> CharaTables::GetCharaContactStaticData(int contactId) const {
  return ValueOr(charaContactStaticMap_, contactId);
}

std::vector<Shared<CharaContactStatic>> CharaTables::GetContactByChara(int charaId) const {
  return ValueOr(charaContactStaticMapByChara_, charaId);
}

// Matches only the first character of a pair; combinations in which this character comes second
// are left out.
std::vector<CharaVoiceCombi> CharaTables::GetCharaVoiceCombiList(CharaVoiceCombi::SitType type,
                                                                 int firstCharaId) const {
  return Where(charaVoiceCombiList_, [&](const CharaVoiceCombi& combi) {
    return combi.firstCharaId() == firstCharaId && combi.situationType() == type;
  });
}

std::vector<BonusCharaData> CharaTables::GetBonusCharaDataList() const {
  // With returnAll set the event id isn't looked at, so the 0 passed here has no effect; the
  // period still applies.
  return GetBonusCharaDataListInternal(0, TimeManager::Now(), true);
}

std::vector<BonusCharaData> CharaTables::GetBonusCharaDataList(int evID) const {
  return GetBonusCharaDataList(evID, TimeManager::Now());
}

std::vector<BonusCharaData> CharaTables::GetBonusCharaDataList(int evID, DateTime dateTime) const {
  return GetBonusCharaDataListInternal(evID, dateTime, false);
}

std::vector<BonusCharaData> CharaTables::GetBonusCharaDataListInternal(int evID, DateTime dateTime,
                                                                       bool returnAll) const {
  return Where(bonusCharaDataList_, [&](const BonusCharaData& bonus) {
    // Event 0 marks a bonus that holds for every event: asking for event 7 takes entries of 7 and
    // 0 and leaves those of 8.
    const bool wanted = returnAll || bonus.eventId == 0 || bonus.eventId == evID;
    // Both ends are exclusive here, unlike in CharaStaticBase::notOpenDispFlg: a bonus isn't yet
    // returned at its exact start.
    return wanted && bonus.startDatetime < dateTime && dateTime < bonus.endDatetime;
  });
}

// Only the start is compared, so a filter stays listed once its time has passed.
std::vector<Shared<CharaFilterData>> CharaTables::GetFriendFilterDataList(bool filterMiracle) const {
  return Where(filterMiracle ? filterDataListMiracle_ : filterDataListCharacteristic_,
               [](const auto& filter) { return filter->StartDatetime < TimeManager::Now(); });
}

// Combines the row shared by all characters at this level with the character's own item.
CharaTables::KiznaRewardData CharaTables::GetKizunaRewardData(int kizunaLv, int charaId) const {
  const auto common = FirstWhere(mstKizunaRewardList_, [&](const auto& row) { return row->level == kizunaLv; });
  // Without the common row only the level is filled in, and the character's own reward isn't
  // looked up at all.
  if (!common) return {.level = kizunaLv};
  const auto own = FirstWhere(mstCharaKizunaRewardList_,
                              [&](const auto& row) { return row->charaId == charaId && row->kizunaLevel == kizunaLv; });
  return {.level = kizunaLv,
          .artsMax = common->artsMax,
          .charaquest = common->charaquest,
          .itemId = own ? own->rewardItemId : 0,
          .itemNum = own ? own->rewardItemNum : 0};
}

// Returns a copy, so callers don't hold a pointer into the table's list.
std::optional<CharaTables::LevelLimitData> CharaTables::GetLevelLimitData(int limitId) const {
  const auto* found =
      FindWhere(levelLimitDataList_, [limitId](const auto& data) { return data.levelLimitId == limitId; });
  return found ? std::optional(*found) : std::nullopt;
}

std::int64_t CharaTables::GetExpByNextLevel(int charaId, int nowLevel) const {
  return ExpToNext(GetCharaStaticData(charaId), CharaLevels::Track::kLevel, nowLevel);
}

// Same calculation as GetExpByNextLevel, but on the bond track; nowLevel must be a bond level
// here.
std::int64_t CharaTables::GetKizunaExpForNextLevel(int charaId, int nowLevel) const {
  return ExpToNext(GetCharaStaticData(charaId), CharaLevels::Track::kBond, nowLevel);
}
