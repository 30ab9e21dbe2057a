/*
 * Builds the two-way table between the names and values of an enumeration. The constructor runs
 * the slot declarations, which leave their values in `noted` in order, then splits the
 * declaration's text and pairs names with values by position.
 */
#include "engine/base/enums.h"

#include "engine/base/text.h"

namespace {

// The values that the slots of the table under construction have noted so far.
thread_local std::vector<std::int64_t> noted;

}  // namespace

EnumTable::Slot::Slot() : Slot(noted.empty() ? 0 : noted.back() + 1) {}

EnumTable::Slot::Slot(std::int64_t value) : value(value) { noted.push_back(value); }

EnumTable::EnumTable(std::string_view declaration, void (*declareSlots)()) {
  // Values left by an earlier table on this thread would shift the pairing.
  noted.clear();
  declareSlots();
  for (const std::string_view entry : SplitViews(declaration, ",")) {
    // The names are views into the declaration, so its text must outlive the table; the macro
    // passes a string literal.
    const Member member{Trim(entry.substr(0, entry.find('='))), noted.at(members_.size())};
    members_.push_back(member);
    values_.emplace(member.name, member.value);
    // An existing entry stays: in "A = 1, B, C = A" the value 1 keeps the name A.
    names_.emplace(member.value, member.name);
  }
}

std::string_view EnumTable::NameOf(std::int64_t value) const {
  const auto found = names_.find(value);
  return found == names_.end() ? std::string_view() : found->second;
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}
