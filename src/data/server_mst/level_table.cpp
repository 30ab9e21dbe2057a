/*
 * Turns rows that hold running totals of experience into one record per level that holds the step
 * from the level below. BuildLevelTable first grows the list to fit all four tables, then fills it
 * table by table. The growing must be finished first, since Fill only writes to levels that exist
 * and refuses the rest. A refused row is reported and skipped, and the others still count.
 */
#include "data/server_mst/level_table.h"

#include <unordered_map>

#include "core/prj_util.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_photo.h"
#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"

namespace {

// Row types without a levelId count as a single table with id 0.
template <class Row>
int TableIdOf(const Row& row) {
  if constexpr (requires { row.levelId; }) return row.levelId;
  return 0;
}

class LevelTableBuilder {
 public:
  LevelTableBuilder(const MstManager& mst, DateTime now) : mst_(mst), now_(now) {}

  // A sound table has a row for every level, so a stray huge level cannot make the list huge.
  template <class Row>
  void GrowFor() {
    // Rows for levels 1, 2 and 900 make three levels, not 900. The count spans all table ids of
    // the row type, so the cap is loose when there are several.
    const MstRows<Row>& rows = mst_.GetMst<Row>();
    for (const MstRow<Row>& row : rows) {
      while (Count(levels) < std::min(row->level, Count(rows))) levels.push_back({.level = Count(levels) + 1});
    }
  }

  template <class Row, class Store>
  void Fill(std::int64_t Row::* total, std::int64_t Row::* released, Store store) {
    // Holds unreleased rows too, so a released row can still subtract the total of a lower level
    // that is not yet out. emplace keeps the first row of a repeated level.
    std::unordered_map<int, std::unordered_map<int, const Row*>> byTableAndLevel;
    for (const MstRow<Row>& row : mst_.GetMst<Row>()) byTableAndLevel[TableIdOf(*row)].emplace(row->level, row.Get());

    for (const MstRow<Row>& handle : mst_.GetMst<Row>()) {
      const Row& row = *handle;
      // Comes before the checks, so that faults in unreleased rows are not reported.
      if (PrjUtil::ConvertTimeToDateTime(row.*released) > now_) continue;
      const auto& table = byTableAndLevel.at(TableIdOf(row));
      const Row* below = row.level > 1 ? ValueOr(table, row.level - 1) : nullptr;
      // The index holds the first row of this level, so another address means that this one is a
      // repeat.
      if (table.at(row.level) != &row) {
        Refuse(row, "is repeated");
      } else if (row.level > 1 && !below) {
        Refuse(row, "lacks the level below");
      } else if (!HasIndex(levels, row.level - 1)) {
        Refuse(row, "lies outside the level table");
      } else {
        // Totals of 0, 100 and 250 for levels 1 to 3 are stored as 0, 100 and 150. Level 1 has
        // nothing below it and keeps its own total.
        store(levels.at(row.level - 1), row, row.*total - (below ? below->*total : 0));
      }
    }
  }

  // For the tables with several ids: the step goes into the given map under the row's levelId, so
  // one level holds a step for each table.
  template <class Row>
  void FillMap(std::int64_t Row::* total, std::int64_t Row::* released,
               GameLevelInfo::ExpByTable GameLevelInfo::* map) {
    Fill(total, released,
         [map](GameLevelInfo& info, const Row& row, std::int64_t exp) { (info.*map)[row.levelId] = exp; });
  }

  std::vector<GameLevelInfo> levels;

 private:
  template <class Row>
  static void Refuse(const Row& row, std::string_view why) {
    Report(Problem::Kind::kException,
           fmt::format("{}: level {} of table {} {}", Row::kType, row.level, TableIdOf(row), why));
  }

  const MstManager& mst_;
  DateTime now_;
};

}  // namespace

std::vector<GameLevelInfo> BuildLevelTable(const MstManager& mst, DateTime now) {
  LevelTableBuilder builder(mst, now);
  builder.GrowFor<MstPhotoLevelData>();
  builder.GrowFor<MstCharaLevelData>();
  builder.GrowFor<MstLevelData>();
  builder.GrowFor<MstCharaKizunaLevelData>();

  builder.Fill(&MstLevelData::playerExp, &MstLevelData::playerReleaseDatetime,
               [](GameLevelInfo& info, const MstLevelData& row, std::int64_t exp) {
                 info.userLevelExp = exp;
                 info.staminaLimit = row.staminaLimit;
               });
  builder.FillMap(&MstCharaLevelData::charaExp, &MstCharaLevelData::charaReleaseDatetime,
                  &GameLevelInfo::charaLevelExp);
  builder.FillMap(&MstCharaKizunaLevelData::kizunaExp, &MstCharaKizunaLevelData::levelReleaseDatetime,
                  &GameLevelInfo::kizunaLevelExp);
  builder.FillMap(&MstPhotoLevelData::photoExp, &MstPhotoLevelData::photoReleaseDatetime,
                  &GameLevelInfo::photoLevelExp);
  // A member of a local object is not moved by a plain return, so without std::move the whole list
  // would be copied.
  return std::move(builder.levels);
}
