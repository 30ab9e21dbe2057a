// MemoryFigures: what the `memory` step tells of the game's resident memory, now and at its most over the run.
#pragma once

#include <optional>
#include <string_view>

namespace drive {

// The system's own figure of the most that a program has held is kept up to date only now and then, and is summed
// anew at each look, so one look may tell less than the look before it: the run keeps its own peak, which never goes
// down.
class MemoryFigures {
 public:
  // Takes the figures of a status in the form of /proc/self/status, whose lines read as "VmRSS:   75320 kB".
  void Take(std::string_view status);

  double ResidentMegabytes() const { return resident_; }
  double PeakMegabytes() const { return peak_; }

 private:
  double resident_ = 0;
  double peak_ = 0;
};

// A figure of such a status, in megabytes; nothing when the status lacks it.
std::optional<double> MegabytesOf(std::string_view status, std::string_view figure);

}  // namespace drive
