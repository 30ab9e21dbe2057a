// The PvP manager's tables, look-ups and special effects.
#include "data/pvp/data_manager_pvp.h"

#include <algorithm>
#include <utility>

#include "core/prj_util.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_manager.h"

namespace {

// A table's rows by PvP definition, each list ascending by one column.
template <class Row>
RowGroups<MstRow<Row>> ByDefinition(const MstManager& mst, int Row::* order) {
  // The sort runs on this local list before the grouping, so the groups come out ascending. The
  // tier look-ups in PvPEndResult and PvpDynamicData, and the rank chain of BuildRanks, build on
  // that order.
  MstRows<Row> rows = mst.GetMst<Row>();
  SortBy(rows, order);
  return {rows, &Row::pvpId};
}

}  // namespace

// Must run before the first answer to RequestGetPvpInfo, because CbPvPCmd drops each pack whose
// season is not in pvpStaticDataList_. Seasons that share a pvpId get equal bonus tables but keep
// their own period, type and event.
void DataManagerPvp::InitializeMstData(const MstManager& mstManager) {
  const auto definitions = IndexRows(mstManager.GetMst<MstPvpData>(), &MstPvpData::pvpId);
  const auto ranks = ByDefinition(mstManager, &MstPvpRankData::pvpRankId);
  const auto streaks = ByDefinition(mstManager, &MstPvpWinningBonusData::winningNum);
  const auto turns = ByDefinition(mstManager, &MstPvpTurnBonusData::turnNum);
  const auto opponents = ByDefinition(mstManager, &MstPvpOppBonusData::strength);
  const auto defences = ByDefinition(mstManager, &MstPvpDefenseData::winNum);

  pvpStaticDataList_.clear();
  for (const auto& row : mstManager.GetMst<MstPvpSeasonData>()) {
    const auto base = ValueOr(definitions, row->pvpId);
    // The definition is dereferenced below for the reward item and the turn limit, so a season
    // without one is left out of the list and of the type map.
    if (!base) continue;
    const auto season = Share(PvpStaticData{.type = static_cast<PvpStaticData::Type>(row->typeId),
                                            .seasonId = row->seasonId,
                                            .baseData = base,
                                            .rankMstList = ranks[row->pvpId],
                                            .winningBonusList = streaks[row->pvpId],
                                            .turnBonusList = turns[row->pvpId],
                                            .oppBonusList = opponents[row->pvpId],
                                            .pvpDefenseList = defences[row->pvpId],
                                            .seasonStartTime = PrjUtil::ConvertTimeToDateTime(row->seasonStartDatetime),
                                            .seasonEndTime = PrjUtil::ConvertTimeToDateTime(row->seasonEndDatetime),
                                            .pvpServerId = row->pvpId,
                                            .rewardItemId = base->rewardItemId,
                                            .spBattleTurnNum = base->specialMaxTurn,
                                            .spEventId = row->eventId});
    // Needs the filled rankMstList, so it comes after the season is made.
    season->BuildRanks();
    pvpStaticDataList_.push_back(season);
    seasonId2Type_[season->seasonId] = season->type;
  }
  // GetSeasonIdByNow takes the first match and relies on this order to return the earliest season.
  SortBy(pvpStaticDataList_, &PvpStaticData::seasonStartTime);

  allPvpSpecialEffectMap_.clear();
  for (const auto& row : mstManager.GetMst<MstPvpspecialData>()) {
    // On a repeated id try_emplace keeps the first row.
    allPvpSpecialEffectMap_.try_emplace(row->id, Share(PvpSpecialEffectData{row}));
  }
}

Shared<PvpPackData> DataManagerPvp::GetPvpPackDataBySeasonID(int seasonID) const {
  return FirstWhere(pvpPackDataList_, [seasonID](const auto& pack) { return pack->seasonId == seasonID; });
}

Shared<PvpStaticData> DataManagerPvp::GetPvpStaticDataBySeasonID(int seasonID) const {
  return FirstWhere(pvpStaticDataList_, [seasonID](const auto& season) { return season->seasonId == seasonID; });
}

// The end time itself still counts as running. With one season ending on day 10 and the next
// lasting from day 15 to day 20, day 12 already gives the second one; a caller that needs an open
// season must also ask IsOpenAt.
int DataManagerPvp::GetSeasonIdByNow(DateTime now, PvpStaticData::Type pvpType) const {
  const auto season = FirstWhere(pvpStaticDataList_,
                                 [&](const auto& held) { return held->type == pvpType && now <= held->seasonEndTime; });
  return season ? season->seasonId : 0;
}

int DataManagerPvp::ServerIdOf(int seasonId) const {
  const auto season = GetPvpStaticDataBySeasonID(seasonId);
  return season ? season->pvpServerId : 0;
}

Shared<PvpSpecialEffectData> DataManagerPvp::GetCurrentPvpSpecialEffectList() const {
  // std::ranges::max must not be given an empty range.
  if (releasePvpSpecialEffectList_.empty()) return nullptr;
  return std::ranges::max(releasePvpSpecialEffectList_,
                          [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

DataManagerPvp::InformationPvpSpecialEffect DataManagerPvp::GetInformationPvpSpecialEffect(bool isClear) {
  // Clearing hands the gathered news over and leaves a default value behind, so the next call
  // reports only what later battles bring. Without it the caller gets a copy and the news stays
  // pending.
  return isClear ? std::exchange(informationPvpSpecialEffect_, {}) : informationPvpSpecialEffect_;
}

void DataManagerPvp::UpdateReleasePvpSpecialEffectList(const std::vector<int>& pvpspecialReleaseIdList, bool isInit,
                                                       bool isWin) {
  using BattleResult = InformationPvpSpecialEffect::BattleResult;
  // The result is overwritten by each battle, while releaseEffectList grows until
  // GetInformationPvpSpecialEffect clears it.
  if (!isInit) informationPvpSpecialEffect_.battleResult = isWin ? BattleResult::WIN : BattleResult::LOSE;
  for (const int id : pvpspecialReleaseIdList) {
    const auto effect = ValueOr(allPvpSpecialEffectMap_, id);
    // Ids without a master row are skipped. The held ids are gathered anew on each pass, so an id
    // that occurs twice in one answer, or again in a later one, is added and announced once.
    if (!effect || Contains(Select(releasePvpSpecialEffectList_, &PvpSpecialEffectData::Id), id)) continue;
    releasePvpSpecialEffectList_.push_back(effect);
    if (!isInit) informationPvpSpecialEffect_.releaseEffectList.push_back(effect);
  }
}
