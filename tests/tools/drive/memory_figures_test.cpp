#include "tools/drive/memory_figures.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"

namespace drive {
namespace {

// A status as the system writes it, with its figures in kilobytes; a figure of 0 is left out.
std::string Status(int resident, int highWater) {
  std::string status = "Name:\tquorrel-drive\nVmPeak:\t 2097152 kB\n";
  if (highWater > 0) status += fmt::format("VmHWM:\t {:>8} kB\n", highWater);
  if (resident > 0) status += fmt::format("VmRSS:\t {:>8} kB\nRssAnon:\t 1024 kB\n", resident, resident);
  return status;
}

struct Look {
  int resident;
  int highWater;
  double peak;
};

TEST(MemoryFigures, ThePeakIsTheMostSeenAtAnyLookAndNeverGoesDown) {
  const struct {
    std::string_view name;
    std::vector<Look> looks;
  } kCases[] = {
      // 91.1 MB, then a high-water mark that the system has summed anew at 91.0 MB.
      {"a high-water mark that dips", {{92'160, 93'286, 91.1}, {92'000, 93'184, 91.1}, {94'208, 94'208, 92.0}}},
      {"no mark at all", {{10'240, 0, 10.0}, {5'120, 0, 10.0}}},
  };
  for (const auto& [name, looks] : kCases) {
    MemoryFigures figures;
    for (std::size_t index = 0; index < looks.size(); ++index) {
      const Look& look = looks[index];
      figures.Take(Status(look.resident, look.highWater));
      EXPECT_NEAR(figures.ResidentMegabytes(), look.resident / 1024.0, 1e-9) << name << ", look " << index;
      EXPECT_NEAR(figures.PeakMegabytes(), look.peak, 0.05) << name << ", look " << index;
    }
  }
}

TEST(MemoryFigures, AStatusWithoutTheResidentMemoryIsAFailure) {
  MemoryFigures figures;
  EXPECT_THROW(figures.Take(Status(0, 4'096)), Error);
  EXPECT_EQ(MegabytesOf("VmRSSx:\t 1024 kB\n", "VmRSS"), std::nullopt);
  EXPECT_EQ(MegabytesOf("VmRSS:\t 2048 kB\n", "VmRSS"), 2.0);
}

}  // namespace
}  // namespace drive
