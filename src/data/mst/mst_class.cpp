/*
 * Leads from a kind known at run time to the code for its record type. The records are split into
 * four runs, and a kind's number is its position across them, which a compile time check holds
 * true. KindOf turns the number into an entry of function pointers, and cnv, Fields and NewRow
 * call through that entry. The tables are constant, so lookups share no changing state.
 */
#include "data/mst/mst_class.h"

#include <span>

#include "data/mst/mst_row_kinds.h"
#include "engine/base/text.h"

namespace ORVFW::Mst::MstClass {
namespace {

template <class... Rows>
constexpr bool Continues(int& next, MstRowList<Rows...>*) {
  // next is a reference, so the count goes on from one run into the following one. The pointer
  // argument just carries the list's type and is never followed.
  return ((ToInt(Rows::kType) == next++) && ...);
}

template <class... Runs>
constexpr bool AreInOrder() {
  int next = 0;
  // The comparison with the total catches records left out at the end, which the step by step
  // check alone would let pass.
  return (Continues(next, static_cast<Runs*>(nullptr)) && ...) && next == kMstTypeCount;
}
static_assert(AreInOrder<MstRecordsRun1, MstRecordsRun2, MstRecordsRun3, MstRecordsRun4>(),
              "the runs of MstRecords list the record of every kind, in the order of MstType");

constexpr std::array<std::span<const MstRowKind>, 4> kRuns = {kRowKindsRun1, kRowKindsRun2, kRowKindsRun3,
                                                              kRowKindsRun4};

// Takes the size of each passed run off the index. If the first run had 30 entries, kind 32 would
// become index 2 of the second. A negative number turns into a huge index, fits no run and ends in
// Fail.
const MstRowKind& KindOf(MstType type) {
  std::size_t index = static_cast<std::size_t>(ToInt(type));
  for (const std::span<const MstRowKind> run : kRuns) {
    if (index < run.size()) return run[index];
    index -= run.size();
  }
  Fail("there is no master table of kind {}", ToInt(type));
}

}  // namespace

// The enumerators are written in capitals, so the name is raised to capitals before it is
// compared.
std::optional<MstType> ParseType(std::string_view name) { return ParseEnum<MstType>(ToUpper(name)); }

// IsDefined comes first because KindOf throws for a number that is no kind, while this function
// answers with an empty table. NewRow has no such test and lets the throw through.
MstTable cnv(MstType type, std::string_view json) { return IsDefined(type) ? KindOf(type).read(json) : MstTable(); }

// Passes the bare pointer and no share in its ownership, so the row has to outlive the use of its
// fields.
Value AnyRow::Fields() const { return {storage.get(), KindOf(type).rowType()}; }

AnyRow NewRow(MstType type) { return {type, KindOf(type).newRow()}; }

}  // namespace ORVFW::Mst::MstClass
