/*
 * Answers questions about one character from the shared server tables, using the table ids in its
 * base data. The level and bond tracks share one list of level rows and differ in the column and
 * id they use. A failed lookup yields an empty result, which ExpWithinLevel relies on to stop.
 */
#include "data/chara/chara_levels.h"

#include "data/data_manager.h"

namespace CharaLevels {
namespace {

constexpr int kOrdinaryBondLevelLimit = 6;

const GameLevelInfo* LevelRow(int level) {
  const auto& levels = DataManager::DmServerMst().gameLevelInfoList;
  // Levels count from 1 and the list from 0, so level 0 has no row.
  return HasIndex(levels, level - 1) ? &levels[level - 1] : nullptr;
}

}  // namespace

std::optional<std::int64_t> ExpToReach(const CharaStaticBase& chara, Track track, int level) {
  const GameLevelInfo* row = LevelRow(level);
  if (!row) return std::nullopt;
  const auto& byTable = track == Track::kLevel ? row->charaLevelExp : row->kizunaLevelExp;
  const auto found = byTable.find(track == Track::kLevel ? chara.expTableId : chara.kizunaLevelId);
  return found == byTable.end() ? std::nullopt : std::optional(found->second);
}

std::int64_t ExpWithinLevel(const CharaStaticBase& chara, Track track, std::int64_t accumulated) {
  // With steps of 0, 100 and 200 for levels 1 to 3, 250 pays the first two and leaves 150. Past
  // the last level the whole remainder is returned.
  for (int level = 1;; ++level) {
    const auto step = ExpToReach(chara, track, level);
    if (!step || accumulated < *step) return accumulated;
    accumulated -= *step;
  }
}

int HighestOrdinaryBondLevel() {
  for (int level = kOrdinaryBondLevelLimit; level > 1; --level) {
    const GameLevelInfo* row = LevelRow(level);
    if (row && !row->kizunaLevelExp.empty()) return level;
  }
  return 1;
}

MstRow<MstCharaRankData> RankRow(const CharaStaticBase& chara, int rank) {
  return FirstWhere(DataManager::DmServerMst().mstCharaRankDataList,
                    [&](const auto& row) { return row->rankId == chara.rankId && row->rank == rank; });
}

const DataManagerServerMst::StaticPpData& PocketTable(const CharaStaticBase& chara) {
  // Static, because the function returns a reference that must outlive the call.
  static const DataManagerServerMst::StaticPpData none;
  const auto table = ValueOr(DataManager::DmServerMst().StaticCharaPpDataMap, chara.ppId);
  return table ? *table : none;
}

}  // namespace CharaLevels
