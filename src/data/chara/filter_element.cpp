/*
 * Turns the text of one filter row into a typed value by trying the enumerations that the row's
 * category allows. The constructor sets FilterType only when a parse succeeds, so a text that
 * nothing accepts leaves it at its initial value.
 */
#include "data/chara/filter_element.h"

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace {

// Leaves `value` alone when the text is neither a member's name nor a number.
template <NamedEnum E>
bool TryParse(std::string_view text, E& value) {
  std::optional<E> parsed = ParseEnum<E>(Trim(text));
  // A number wins over a name and is cast without a check against the members, so any integer
  // counts as parsed.
  if (const auto number = ParseInt(text)) parsed = static_cast<E>(*number);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

}  // namespace

FilterElementOne::FilterElementOne(SortFilterDefine::CharacteristicFilterCategory category, std::string filterName,
                                   DateTime startTime)
    : FilterName(std::move(filterName)), FilteringStartDatetime(startTime) {
  using Category = SortFilterDefine::CharacteristicFilterCategory;
  using Type = SortFilterDefine::FilterElementType;
  switch (category) {
    case Category::Conditions:
      // The order decides: a numeric text is taken as a Condition and never reaches the two trait
      // enumerations.
      if (TryParse(FilterName, Condition)) {
        FilterType = Type::Condition;
      } else if (TryParse(FilterName, Traits)) {
        FilterType = Type::Terrain;
      } else {
        // A night row puts no limit on the terrain, hence the full set in Traits.
        Traits = SortFilterDefine::TerrainAll();
        Traits2 = CharaDef::AbilityTraits2::without;
        if (TryParse(FilterName, Traits2)) FilterType = Type::Night;
      }
      break;
    case Category::Target:
      if (TryParse(FilterName, TargetType)) FilterType = Type::Target;
      break;
    case Category::Effect:
      GutsListEnable = FilterName == "GUTS_LIST";
      if (GutsListEnable) FilterType = Type::Guts;
      // Not an else: a text that also parses as a buff ends up as Type::Buff, with GutsListEnable
      // still set.
      if (TryParse(FilterName, BuffType)) FilterType = Type::Buff;
      break;
    case Category::Abnormal:
      if (TryParse(FilterName, AbnormalMask)) FilterType = Type::Abnormal;
      if (TryParse(FilterName, AbnormalMask2)) FilterType = Type::Abnormal;
      break;
    default:
      break;
  }
}
