// The calendar of the periods that a player sees as countdowns: events, banners, draws, offers, campaigns, seasons.
//
// The sample world lets them run for ever, which a countdown would show as tens of thousands of days. A live server
// runs them for a week or a month and then starts the next, so the sandbox lays each open-ended one over the week or
// the month of its clock, and renews it when that ends.
//
// A player keeps the flags of two events only, so the events take turns: the one that began first stands, and each
// of the others ends when the next one, in the order they begin, opens. Their banners show in their turns only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/mst/mst_type.h"

namespace sandbox {

// The table as JSON with its open-ended periods laid over the week or the month that holds `now`, and the events and
// their banners cut to their turns, taken from `eventsJson` (the events as the content has them); nothing for a table
// that has none on the calendar.
std::optional<std::string> RenewPeriods(MstType type, std::string_view json, std::int64_t now,
                                        std::string_view eventsJson = "[]");

bool HasRenewedPeriods(MstType type);

// When the periods that hold `now` end, and the next ones begin: the next week, month or event's turn.
std::int64_t NextRenewal(std::int64_t now, std::string_view eventsJson = "[]");

}  // namespace sandbox
