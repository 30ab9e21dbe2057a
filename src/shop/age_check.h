// The age check, which a purchase window runs in place of a paid purchase while the player's birth month is unknown.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/routine.h"

// The first day of the month that was typed; nothing for text that is no month between 1900 and now.
std::optional<DateTime> ParseBirthMonth(std::string_view year, std::string_view month, DateTime now);

Routine RequestSolutionAgeAuthentic();
