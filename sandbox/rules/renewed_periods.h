// The calendar of the periods that a player sees as countdowns: events, banners, draws, offers, campaigns, seasons.
//
// The sample world lets them run for ever, which a countdown would show as tens of thousands of days. A live server
// runs them for a week or a month and then starts the next, so the sandbox lays each open-ended one over the week or
// the month of its clock, and renews it when that ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/mst/mst_type.h"

namespace sandbox {

// The table as JSON with its open-ended periods laid over the week or the month that holds `now`; nothing for a
// table that has none on the calendar.
std::optional<std::string> RenewPeriods(MstType type, std::string_view json, std::int64_t now);

bool HasRenewedPeriods(MstType type);

// When the periods that hold `now` end, and the next ones begin.
std::int64_t NextRenewal(std::int64_t now);

}  // namespace sandbox
