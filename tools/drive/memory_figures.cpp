/*
 * Scans the status text anew for each figure and turns its kilobytes into megabytes; resident
 * memory is required, the system's own peak optional.
 */
#include "tools/drive/memory_figures.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace drive {

std::optional<double> MegabytesOf(std::string_view status, std::string_view figure) {
  constexpr double kKilobytesPerMegabyte = 1024.0;
  for (const std::string_view line : SplitViews(status, "\n")) {
    // The colon must follow at once, or a longer name with the same beginning would match.
    if (!line.starts_with(figure) || !line.substr(figure.size()).starts_with(':')) continue;
    const std::string_view kilobytes = Trim(line.substr(figure.size() + 1));
    // "75320 kB" is cut at its space to 75320, about 73.55 megabytes.
    const std::optional<std::int64_t> count = ParseLong(kilobytes.substr(0, kilobytes.find(' ')));
    if (count) return static_cast<double>(*count) / kKilobytesPerMegabyte;
  }
  return std::nullopt;
}

void MemoryFigures::Take(std::string_view status) {
  const std::optional<double> resident = MegabytesOf(status, "VmRSS");
  if (!resident) Fail("this system does not tell a program's resident memory");
  resident_ = *resident;
  // A missing VmHWM counts as 0, which leaves the peak to the other two.
  peak_ = std::max({peak_, resident_, MegabytesOf(status, "VmHWM").value_or(0)});
}

}  // namespace drive
