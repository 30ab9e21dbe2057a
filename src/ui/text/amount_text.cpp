/*
 * Writes amounts with one shared grouping pattern; a price is the same text behind a dollar sign.
 */
#include "ui/text/amount_text.h"

#include "engine/base/numbers.h"

namespace {

constexpr std::string_view kGrouped = "#,0";

}  // namespace

std::string AmountText(std::int64_t amount) { return FormatNumber(amount, kGrouped); }

std::string PriceText(std::int64_t price) { return "$" + AmountText(price); }
