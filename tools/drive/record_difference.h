// What changed between an approved record of a shot and the one that a run made, in a few lines that a reader takes in
// at a glance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

// Both are records as written (record.h). A line for each change, in the order of the records: "PATH: BEFORE -> AFTER"
// for a line whose node stayed and whose words changed, "PATH: gone: WORDS" and "PATH: new: WORDS" for the others.
// Empty when the records are the same.
std::vector<std::string> RecordDifference(std::string_view approved, std::string_view made);

}  // namespace drive
