// AmountText: how every screen writes an amount that the player holds, pays or gets, with its thousands grouped.
#pragma once

#include <cstdint>
#include <string>

// 1010000 reads "1,010,000", as the header, the shop and the item windows show coins and stones.
std::string AmountText(std::int64_t amount);

// A paid product's price in money, as its plate and its buy button show it: 1200 reads "$1,200".
std::string PriceText(std::int64_t price);
