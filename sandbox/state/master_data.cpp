#include "sandbox/state/master_data.h"

#include <simdjson.h>

#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "sandbox/state/renewed_periods.h"

namespace sandbox {

const MasterData::Unit& MasterData::UnitOf(MstType type) {
  {
    const std::shared_lock reading(tables_);
    if (const auto unit = units_.find(type); unit != units_.end()) return unit->second;
  }
  const std::scoped_lock writing(tables_);
  if (!units_.contains(type)) {
    const std::string gzip = Gzip(Json(type));
    units_[type] = {gzip, Md5Hex(gzip)};
  }
  return units_.at(type);
}

std::size_t MasterData::RowCount() {
  // Every request's bounds ask for it: once counted, it is read beside the other readers of the tables.
  {
    const std::shared_lock reading(tables_);
    if (rowCount_) return *rowCount_;
  }
  const std::scoped_lock writing(tables_);
  if (!rowCount_) {
    simdjson::dom::parser parser;
    std::size_t count = 0;
    for (const MstType type : EnumValues<MstType>()) {
      const std::optional<std::string> text = ReadFile(folder_ / (EnumName(type) + ".json"));
      simdjson::dom::array rows;
      if (text && parser.parse(*text).get_array().get(rows) == simdjson::SUCCESS) count += rows.size();
    }
    rowCount_ = count;
  }
  return *rowCount_;
}

std::shared_lock<std::shared_mutex> MasterData::Use(std::int64_t now) {
  {
    const std::scoped_lock gate(gate_);
    std::shared_lock inUse(inUse_);
    const std::shared_lock reading(tables_);
    if (HoldsPeriodsOf(now)) return inUse;
  }
  {
    // No lock of the tables is held while the gate is waited for, since a renewal takes them after the gate.
    const std::scoped_lock gate(gate_);
    const std::scoped_lock alone(inUse_);
    const std::scoped_lock writing(tables_);
    if (!HoldsPeriodsOf(now)) Renew(now);
  }
  const std::scoped_lock gate(gate_);
  return std::shared_lock(inUse_);
}

void MasterData::Renew(std::int64_t now) {
  calendarTime_ = now;
  // A folder without the events (one that serves assets only) has no turns.
  renewal_ = NextRenewal(now, ReadFile(folder_ / "EVENT_DATA.json").value_or("[]"));
  for (const MstType type : EnumValues<MstType>()) {
    if (!HasRenewedPeriods(type)) continue;
    json_.erase(type);
    rows_.erase(type);
    units_.erase(type);
  }
}

std::string MasterData::ContentJson(MstType type) const {
  const std::filesystem::path file = folder_ / (EnumName(type) + ".json");
  auto text = ReadFile(file);
  if (!text) Fail("cannot read {}: has the content been packed?", file.string());
  return std::move(*text);
}

const std::string& MasterData::Json(MstType type) {
  if (!json_.contains(type)) {
    std::string text = ContentJson(type);
    std::optional<std::string> renewed;
    if (HasRenewedPeriods(type)) {
      // The events' turns come from their periods as the content has them.
      const std::string events = type == MstType::EVENT_DATA ? text : ContentJson(MstType::EVENT_DATA);
      renewed = RenewPeriods(type, text, calendarTime_, events);
    }
    json_[type] = std::move(renewed ? *renewed : text);
  }
  return json_.at(type);
}

}  // namespace sandbox
