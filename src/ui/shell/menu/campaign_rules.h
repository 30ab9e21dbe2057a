// What the menu's buttons announce: rules over the data, apart from the pop-ups that show them.
#pragma once

#include <string>

#include "data/gacha/gacha_pack_data.h"

// A bonus in ten-thousandths as a factor of up to two decimals: 5000 gives "1.5".
std::string Ratio2String(int ratio);

// Whether a discount that is on and not used up covers the whole price of some pull.
bool OffersFreePull(const GachaPackData& gacha, DateTime now);
