// MasterData: the packed master tables, as records for the sandbox's rules and as units for the client to download.
//
//   for (const MstShopItemData& goods : call.server.master.Rows<MstShopItemData>()) ...
//   const MstItemCommon& item = call.server.master.At(&MstItemCommon::id, request.item_id);
#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "sandbox/frame/refusal.h"

namespace sandbox {

// A table is read at its first use and then stays as it is within a call, so its rows can be kept there; the tables
// whose periods the calendar renews are read again when the calendar moves on. A missing file throws.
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

  // Renews the periods on the calendar, when `now` has left those that the tables hold. Call it as a call begins.
  void MoveTo(std::int64_t now);

 private:
  const std::string& Json(MstType type);
  // A table as the content has it.
  std::string ContentJson(MstType type) const;

  std::filesystem::path folder_;
  std::map<MstType, std::string> json_;
  std::map<MstType, std::any> rows_;
  std::map<MstType, Unit> units_;
  std::optional<std::size_t> rowCount_;
  // The time that the renewed periods are laid out for, and when they end.
  std::int64_t calendarTime_ = 0;
  std::int64_t renewal_ = 0;
};

}  // namespace sandbox
