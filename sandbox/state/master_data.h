// MasterData: the packed master tables, as records for the sandbox's rules and as units for the client to download.
//
//   for (const MstShopItemData& goods : call.server.master.Rows<MstShopItemData>()) ...
//   const MstItemCommon& item = call.server.master.At(&MstItemCommon::id, request.item_id);
#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "sandbox/state/refusal.h"

namespace sandbox {

// A table is read at its first use and then stays as it is within a call, so its rows can be kept there; the tables
// whose periods the calendar renews are read again when the calendar moves on, once no call holds them. A missing file
// throws. Calls of many threads read it at once.
class MasterData {
 public:
  struct Unit {
    std::string gzip;
    // The MD5 of those bytes.
    std::string version;
  };

  explicit MasterData(std::filesystem::path folder) : folder_(std::move(folder)) {}

  template <class Row>
  const std::vector<Row>& Rows() {
    {
      const std::shared_lock reading(tables_);
      if (const auto read = rows_.find(Row::kType); read != rows_.end() && read->second.has_value()) {
        return std::any_cast<const std::vector<Row>&>(read->second);
      }
    }
    const std::scoped_lock writing(tables_);
    std::any& rows = rows_[Row::kType];
    if (!rows.has_value()) rows = FromJson<std::vector<Row>>(Json(Row::kType));
    return std::any_cast<const std::vector<Row>&>(rows);
  }

  // The first row with that value, or null.
  template <class Row>
  const Row* Find(int Row::* field, int value) {
    return FindWhere(Rows<Row>(), [=](const Row& row) { return row.*field == value; });
  }
  // Refuses the call when there is none.
  template <class Row>
  const Row& At(int Row::* field, int value) {
    const Row* row = Find(field, value);
    if (!row) Refuse(fmt::format("找不到資料\n{} {}", Row::kType, value));
    return *row;
  }
  template <class Row>
  std::vector<Row> All(int Row::* field, int value) {
    return Where(Rows<Row>(), [=](const Row& row) { return row.*field == value; });
  }

  const Unit& UnitOf(MstType type);
  // The rows of every table together: what a player can hold one of for each, such as the flags of what is new.
  std::size_t RowCount();

  // Renews the periods on the calendar, when `now` has left those that the tables hold, and holds the tables for a
  // call until the lock ends: what it has been given stays as it is meanwhile. Take it as a call begins, before
  // anything else that the call holds.
  std::shared_lock<std::shared_mutex> Use(std::int64_t now);

 private:
  // Within the lock of the tables.
  const std::string& Json(MstType type);
  bool HoldsPeriodsOf(std::int64_t now) const { return now >= calendarTime_ && now < renewal_; }
  // With the tables held alone.
  void Renew(std::int64_t now);
  // A table as the content has it.
  std::string ContentJson(MstType type) const;

  std::filesystem::path folder_;
  // Taken by a renewal before it waits for the calls that hold the tables, so that no call begins meanwhile.
  std::mutex gate_;
  // Held shared by each call, and alone by a renewal.
  std::shared_mutex inUse_;
  // Over the tables read so far and the calendar's times.
  mutable std::shared_mutex tables_;
  std::map<MstType, std::string> json_;
  std::map<MstType, std::any> rows_;
  std::map<MstType, Unit> units_;
  std::optional<std::size_t> rowCount_;
  // The time that the renewed periods are laid out for, and when they end.
  std::int64_t calendarTime_ = 0;
  std::int64_t renewal_ = 0;
};

}  // namespace sandbox
