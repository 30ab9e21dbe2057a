// What the home says about a monthly pass that is about to end, or has just ended.
#pragma once

#include <string>

#include "data/game_status/user_flag_data.h"
#include "home/menus/monthly_pass.h"

namespace PassReminder {

// The master's text for this day; empty when there is nothing to say, or the player has turned it off.
std::string TextFor(const MonthlyPass& pass, const UserFlagData::InformationFlag& flags);

// Replaces the text's sample of offers, from "【{ID=1}" to "{count2}", by a line for each pass that the store sells.
std::string WithOffers(const std::string& text, const MonthlyPass& pass);

}  // namespace PassReminder
